// The PvE defence card: the defence level reached.
#pragma once

#include <cstdint>
#include <string>

#include "battle/ui/modes/BattleCenterBase.h"

namespace wendle {

/// Function 10009: the level reached of the PvE defence.
class BattleCenterOresDefense final : public BattleCenterBase {
public:
    void Show(int32_t funcID) override;
};

}  // namespace wendle
