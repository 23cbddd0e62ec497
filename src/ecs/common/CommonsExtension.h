// Small conversions of config triples, unit AI output and buff flags.
#pragma once

#include <cstdint>
#include <type_traits>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3Int.h"

namespace wendle {

/// Static conversion helpers.
struct CommonsExtension {
    /// Component `index` - 1 of `data` for `index` 1 to 3, else 0.
    [[nodiscard]] static constexpr int32_t GetValue(eng::Vector3Int data, int32_t index) {
        switch (index) {
            case 1:
                return data.x;
            case 2:
                return data.y;
            case 3:
                return data.z;
            default:
                return 0;
        }
    }
    /// Each component cut toward zero to three decimals, trunc(v x 1000) x 0.001, so the battle's
    /// AI output is the same on every build.
    [[nodiscard]] static eng::Vector2 ToFFloat(eng::Vector2 value);
    /// `buffFlag` is positive and shares a bit with `type`.
    [[nodiscard]] static constexpr bool BitBuff(int64_t buffFlag, int64_t type) {
        return buffFlag > 0 && (buffFlag & type) > 0;
    }
    /// The same for a buff-type value of any enumeration.
    template <class E>
    requires std::is_enum_v<E>
    [[nodiscard]] static constexpr bool BitBuff(int64_t buffFlag, E type) {
        return BitBuff(buffFlag, static_cast<int64_t>(type));
    }
};

}  // namespace wendle
