// One floating damage or healing number waiting to be shown over a unit.
#pragma once

#include <cstdint>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

namespace wendle {

/// A number's request: where, how much, which colour and over which unit. All zero until first set.
struct NumberTipData {
    eng::Vector2 pos;                           ///< world position of the hit
    int32_t value = 0;                          ///< the amount
    eng::Color color = eng::Color(0, 0, 0, 0);  ///< red for damage, green for healing
    bool isDamage = false;                      ///< damage (true) or healing
    int64_t instanceId = 0;                     ///< the unit hit

    /// Two requests are equal when they show the same kind and the same amount.
    [[nodiscard]] bool operator==(const NumberTipData& other) const {
        return isDamage == other.isDamage && value == other.value;
    }
};

}  // namespace wendle
