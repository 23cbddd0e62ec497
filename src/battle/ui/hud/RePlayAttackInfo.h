// The attacker's block on a replay: the loot taken so far.
#pragma once

#include "battle/ui/hud/ReplayPlayerInfo.h"

namespace wendle {

/// Registered as "RePlayAttackInfo" (sic: the design's capital P).
class RePlayAttackInfo : public ReplayPlayerInfo {
public:
    static constexpr const char* kTypeName = "RePlayAttackInfo";  ///< its name in the type table
    static constexpr float kPulseScale = 1.1f;                    ///< icon pulse

protected:
    void Init() override;
    void OnResChangeEventHandler() override;
    /// `BattleMgr.PillageRes`.
    [[nodiscard]] eng::Vector3 EndValues() const override;
};

}  // namespace wendle
