// The texts of floating damage and healing numbers.
#pragma once

#include <cstdint>
#include <string>

namespace wendle {

/// "-" and the amount for damage, "+" and the amount for healing.
class NumberTipUtils {
public:
    NumberTipUtils() = delete;

    /// The text of `value` with its sign.
    [[nodiscard]] static std::string GetValueStr(bool isDamage, int32_t value);
    /// Writes that text into `out`, reusing its storage: a label formats into its own buffer, so no text is kept
    /// per amount and a fight with many distinct amounts takes no memory beyond its labels.
    static void WriteValueStr(bool isDamage, int32_t value, std::string& out);
};

}  // namespace wendle
