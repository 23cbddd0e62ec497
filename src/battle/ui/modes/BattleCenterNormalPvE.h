// The hero-equipment PvE card: the stage reached and the attempts left, or that all are passed.
#pragma once

#include <cstdint>
#include <string>

#include "battle/ui/modes/BattleCenterBase.h"

namespace wendle {

/// Function 10066: the stage reached in the PvE group of the function's open parameter and its attempts.
class BattleCenterNormalPvE final : public BattleCenterBase {
public:
    void Show(int32_t funcID) override;

private:
    /// The level and attempt lines, when the constant the function names holds the attempt cap.
    void InitValues(int32_t level);

    int32_t _showgroupID = 0;  ///< the PvE group
};

}  // namespace wendle
