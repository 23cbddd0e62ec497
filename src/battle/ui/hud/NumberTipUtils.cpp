// The texts of floating damage and healing numbers.
#include "battle/ui/hud/NumberTipUtils.h"

#include <charconv>

namespace wendle {

std::string NumberTipUtils::GetValueStr(bool isDamage, int32_t value) {
    std::string out;
    WriteValueStr(isDamage, value, out);
    return out;
}

// The design kept every text built in two maps by amount, which only grow with each distinct amount a fight deals;
// here the same texts are written into the caller's buffer instead, with no cache.
void NumberTipUtils::WriteValueStr(bool isDamage, int32_t value, std::string& out) {
    char digits[16];
    const auto [end, ec] = std::to_chars(digits, digits + sizeof digits, value);
    (void)ec;  // an int32_t always fits in 16 characters
    out.assign(1, isDamage ? '-' : '+');
    out.append(digits, end);
}

}  // namespace wendle
