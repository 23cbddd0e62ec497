// The alliance boss card: the lock outside an alliance, the level the boss needs, or the boss itself.
#pragma once

#include <cstdint>
#include <string>

#include "battle/ui/modes/BattleCenterBase.h"

namespace wendle {

struct CJsonAllianceBossState;

/// Function 10018: outside an alliance its click offers the alliance dialog instead of the jump.
class BattleCenterAllianceWar final : public BattleCenterBase {
public:
    void Show(int32_t funcID) override;
    void OnClickJump() override;

    bool _isInUnion = false;  ///< the player is in an alliance

private:
    /// The boss line: its level and name.
    void SetBossInfo(const CJsonAllianceBossState& state);
};

}  // namespace wendle
