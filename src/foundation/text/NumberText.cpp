// Shortest digits and the general form of numbers.
#include "foundation/text/NumberText.h"

#include <charconv>
#include <cmath>
#include <string_view>

namespace wendle {
namespace {

// Digits and exponent from the scientific text of a magnitude ("1.2345e+07").
template <class T>
ShortestDigits FromScientific(T v) {
    ShortestDigits out;
    // The sign bit is read instead of comparing with zero, so -0 is recorded as negative here;
    // AppendGeneralNumber later drops that sign.
    out.negative = std::signbit(v);
    char buf[64];
    // Without a precision argument, to_chars writes the fewest digits that read back as the same
    // T, so float and double each get their own digits. Taking the magnitude keeps a minus sign
    // out of the digit loop below.
    const auto r = std::to_chars(buf, buf + sizeof buf, std::fabs(v), std::chars_format::scientific);
    const std::string_view s(buf, static_cast<size_t>(r.ptr - buf));
    const size_t e = s.find('e');
    // For "1.2345e+07" this collects "12345", and the part after the 'e' gives exp10 = 7.
    for (char c : s.substr(0, e)) {
        if (c != '.') {
            out.digits.push_back(c);
        }
    }
    std::string_view exp = s.substr(e + 1);
    if (!exp.empty() && exp.front() == '+') {
        exp.remove_prefix(1);  // from_chars takes a minus sign only
    }
    std::from_chars(exp.data(), exp.data() + exp.size(), out.exp10);
    return out;
}

// "NaN", "Infinity" or "-Infinity" for a value that is not finite; false otherwise.
bool AppendNonFinite(std::string& out, double v) {
    // Both AppendNumberText overloads call this first, because the text of a NaN or an infinity
    // has no exponent for FromScientific to split at.
    if (std::isnan(v)) {
        out += "NaN";
        return true;
    }
    if (std::isinf(v)) {
        out += v < 0 ? "-Infinity" : "Infinity";
        return true;
    }
    return false;
}

}  // namespace

ShortestDigits ShortestDigitsOf(double v) { return FromScientific(v); }

ShortestDigits ShortestDigitsOf(float v) { return FromScientific(v); }

void AppendGeneralNumber(std::string& out, bool negative, std::string digits, int exp10, int limit, char letter) {
    // At least one digit stays, so zero remains "0" and digits[0] below is valid.
    while (digits.size() > 1 && digits.back() == '0') {
        digits.pop_back();
    }
    if (negative && digits.find_first_not_of('0') != std::string::npos) {
        out.push_back('-');
    }
    // With a limit of 15, exponent 14 is still written out in full and 15 becomes "1E+15"; at the
    // small end -4 gives "0.0001" and -5 gives "1E-05".
    if (exp10 >= limit || exp10 < -4) {
        out.push_back(digits[0]);
        if (digits.size() > 1) {
            out.push_back('.');
            out.append(digits, 1);
        }
        out.push_back(letter);
        out.push_back(exp10 < 0 ? '-' : '+');
        const int a = exp10 < 0 ? -exp10 : exp10;
        if (a < 10) {
            out.push_back('0');
        }
        out += std::to_string(a);
        return;
    }
    if (exp10 < 0) {
        out += "0.";
        // Digits "12" with exponent -3 get two zeros after the point: "0.0012".
        out.append(static_cast<size_t>(-exp10 - 1), '0');
        out += digits;
        return;
    }
    // The integer part has exp10 + 1 digits. Digits "12345" with exponent 2 split after three,
    // giving "123.45"; with exponent 6 they are padded with two zeros to "1234500".
    const size_t intLen = static_cast<size_t>(exp10) + 1;
    if (digits.size() <= intLen) {
        out += digits;
        out.append(intLen - digits.size(), '0');
    } else {
        out.append(digits, 0, intLen);
        out.push_back('.');
        out.append(digits, intLen);
    }
}

void AppendNumberText(std::string& out, double v) {
    if (AppendNonFinite(out, v)) {
        return;
    }
    ShortestDigits d = ShortestDigitsOf(v);
    AppendGeneralNumber(out, d.negative, std::move(d.digits), d.exp10, 15);
}

void AppendNumberText(std::string& out, float v) {
    // Widening to double preserves NaN and infinity, so one helper serves both overloads; the
    // digits below are still taken from the float.
    if (AppendNonFinite(out, v)) {
        return;
    }
    ShortestDigits d = ShortestDigitsOf(v);
    AppendGeneralNumber(out, d.negative, std::move(d.digits), d.exp10, 7);
}

std::string NumberText(double v) {
    std::string out;
    AppendNumberText(out, v);
    return out;
}

std::string NumberText(float v) {
    std::string out;
    AppendNumberText(out, v);
    return out;
}

}  // namespace wendle
