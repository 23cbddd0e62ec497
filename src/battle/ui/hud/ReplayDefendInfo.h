// The defender's block on a replay: the loot its buildings still hold.
#pragma once

#include "battle/ui/hud/ReplayPlayerInfo.h"

namespace wendle {

/// Registered as "ReplayDefendInfo".
class ReplayDefendInfo : public ReplayPlayerInfo {
public:
    static constexpr const char* kTypeName = "ReplayDefendInfo";  ///< its name in the type table
    static constexpr float kPulseScale = 1.2f;                    ///< icon pulse

protected:
    void Init() override;
    void OnResChangeEventHandler() override;
    /// `BattleMgr.GetEnemyTotalRes()`.
    [[nodiscard]] eng::Vector3 EndValues() const override;
};

}  // namespace wendle
