// The PvE chapters card: the first chapter not yet complete, or that all are passed.
#pragma once

#include <cstdint>
#include <string>

#include "battle/ui/modes/BattleCenterBase.h"

namespace wendle {

/// Functions 10005 and 10068: the chapter and level reached in the PvE group of the function's open parameter.
class BattleCenterPvE final : public BattleCenterBase {
public:
    void Show(int32_t funcID) override;
    void OnClickJump() override;
};

}  // namespace wendle
