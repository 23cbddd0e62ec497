// Integers written in Chinese numerals, in everyday or in formal (cheque) characters.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace wendle {

/// A converter with one set of digit and unit characters. Immutable, so `General` is shared.
class CIntegerToChinese {
public:
    /// Everyday digits 0-9.
    static constexpr std::string_view NUM_1 = "零一二三四五六七八九";
    /// Formal digits 0-9.
    static constexpr std::string_view NUM_2 = "零壹贰叁肆伍陆柒捌玖";
    /// Everyday units: index k names the place 10^(k+1) (万 at 3, 亿 at 7).
    static constexpr std::string_view UNIT_1 = "十百千万十百千亿十百";
    /// Formal units, indexed like UNIT_1.
    static constexpr std::string_view UNIT_2 = "拾佰仟万拾佰仟亿拾佰";

    /// `upper` picks the formal characters; `adjustTen` drops the leading "一" of "一十…".
    constexpr CIntegerToChinese(bool upper, bool adjustTen)
        : numbers_(upper ? NUM_2 : NUM_1), units_(upper ? UNIT_2 : UNIT_1), adjustTen_(adjustTen) {}

    /// The shared converter: everyday characters with the tens adjustment.
    static const CIntegerToChinese General;

    /// `value` in numerals: runs of zeros give one "零" before the next non-zero digit, the
    /// 万 and 亿 units are written even when their own digit is 0 (万 not right after 亿), and
    /// trailing zeros give nothing. The most negative value is negated in 64 bits.
    [[nodiscard]] std::string Execute(int32_t value) const;

    /// The decimal digits of `value`, least significant first (negative digits for a negative
    /// value); empty for 0.
    [[nodiscard]] static std::vector<int32_t> Split(int32_t value);

private:
    std::string_view numbers_;  ///< the digit table in use
    std::string_view units_;    ///< the unit table in use
    bool adjustTen_;            ///< "一十" at the start becomes "十"
};

inline constexpr CIntegerToChinese CIntegerToChinese::General{false, true};

}  // namespace wendle
