// The revenge-war card: the ladder step reached and the unit groups the current step allows.
#pragma once

#include <cstdint>
#include <string>

#include "battle/ui/modes/BattleCenterBase.h"

namespace wendle {

/// Functions 10006, 10007 and 10008: the step of the function's revenge ladder and its unit-group limit.
class BattleCenterRevengeWar final : public BattleCenterBase {
public:
    void Show(int32_t funcID) override;
};

}  // namespace wendle
