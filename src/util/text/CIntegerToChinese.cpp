// Integers in Chinese numerals.
#include "util/text/CIntegerToChinese.h"

namespace wendle {
namespace {

// Every character of the tables is one CJK ideograph: three bytes of UTF-8.
constexpr size_t kCharBytes = 3;

std::string_view CharAt(std::string_view table, size_t i) { return table.substr(i * kCharBytes, kCharBytes); }

constexpr std::string_view kMinus = "负";
constexpr std::string_view kZero = "零";
constexpr std::string_view kHundredMillion = "亿";
constexpr std::string_view kOneTen = "一十";

}  // namespace

// Division truncates toward zero, so -12 gives -2, then -1.
std::vector<int32_t> CIntegerToChinese::Split(int32_t value) {
    std::vector<int32_t> digits;
    digits.reserve(12);
    while (value != 0) {
        digits.push_back(value % 10);
        value /= 10;
    }
    return digits;
}

std::string CIntegerToChinese::Execute(int32_t value) const {
    std::string text;
    text.reserve(64);
    int64_t v = value;
    if (v < 0) {
        text += kMinus;
        v = -v;
    }
    // Zero has to be handled here, as the digit loop below would produce no digits for it.
    if (v < 10) {
        text += CharAt(numbers_, static_cast<size_t>(v));
        return text;
    }
    // Most significant digit first; at most ten digits, so the unit index stays within 0..8.
    int digits[12];
    int count = 0;
    for (int64_t rest = v; rest != 0; rest /= 10) {
        digits[count++] = static_cast<int>(rest % 10);
    }
    bool pendingZero = false;
    // k is the unit index of digit i, and -1 at the ones place, which has no unit. For 10005, the
    // 1 at k = 3 gives "一万", three zeros only set pendingZero, and the 5 gives "零五".
    for (int i = count - 1, k = count - 2; i >= 0; --i, --k) {
        const int d = digits[i];
        if (d != 0) {
            if (pendingZero) {
                text += kZero;
            }
            text += CharAt(numbers_, static_cast<size_t>(d));
            if (k >= 0) {
                text += CharAt(units_, static_cast<size_t>(k));
            }
            pendingZero = false;
        } else {
            // A zero in these places still closes its group: 100000 gives "一十", then "万" at k = 3.
            // For 1000000000 "亿" is written at k = 7, and no "万" follows it.
            if (k == 7) {
                text += CharAt(units_, 7);
            } else if (k == 3 && !text.ends_with(kHundredMillion)) {
                text += CharAt(units_, 3);
            }
            pendingZero = true;
        }
    }
    // 10 becomes "十", while 110 keeps "一百一十" because only the start is tested. The formal "壹拾"
    // never matches.
    if (adjustTen_ && text.starts_with(kOneTen)) {
        text.erase(0, kCharBytes);
    }
    return text;
}

}  // namespace wendle
