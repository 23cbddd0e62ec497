// The bandits card: the lock outside an alliance and whether the alliance has bandits to fight.
#pragma once

#include <cstdint>
#include <string>

#include "battle/ui/modes/BattleCenterBase.h"

namespace wendle {

/// Function 10017: outside an alliance its click offers the alliance dialog instead of the jump.
class BattleCenterBandit final : public BattleCenterBase {
public:
    void Show(int32_t funcID) override;
    void OnClickJump() override;

    bool _isInUnion = false;  ///< the player is in an alliance
};

}  // namespace wendle
