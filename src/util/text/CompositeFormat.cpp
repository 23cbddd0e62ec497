// Our composite formatter and the number formats it applies.
#include "util/text/CompositeFormat.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

#include "engine/core/Result.h"
#include "foundation/text/NumberText.h"
#include "util/text/Utf8.h"

namespace wendle::text {

namespace {

// These three texts become the error of a failed Status, and Format and ToText throw the same text
// in a FormatError. The first reports broken brace syntax, the second an index past the arguments,
// the third a number format that the value cannot take.
constexpr const char* kBadFormat = "Input string was not in a correct format.";
constexpr const char* kBadIndex =
    "Index (zero based) must be greater than or equal to zero and less than the size of the argument list.";
constexpr const char* kBadSpecifier = "Format specifier was invalid.";
constexpr int kMaxPrecision = 100;  // longer precisions are refused rather than allocated
// Bounds both the index and the alignment of a placeholder, so one item is padded to fewer than a
// million units.
constexpr size_t kMaxWidth = 1000000;

eng::Status Refuse(const char* why) { return eng::Status::Fail(why); }

// Bool and Char also keep their value in the unsigned slot but do not count as numbers, so
// TryFormatValue ignores any format given for them.
bool IsNumber(const FormatArg& v) {
    using K = FormatArg::Kind;
    return v.kind() == K::Int || v.kind() == K::UInt || v.kind() == K::Double || v.kind() == K::Float;
}
bool IsInteger(const FormatArg& v) { return v.kind() == FormatArg::Kind::Int || v.kind() == FormatArg::Kind::UInt; }

/// The decimal digits of an integer's magnitude, and its sign.
std::string IntDigits(const FormatArg& v, bool& negative) {
    uint64_t mag;
    if (v.kind() == FormatArg::Kind::Int && v.i() < 0) {
        negative = true;
        // Negating in unsigned arithmetic keeps the most negative value defined: -2^63 has no
        // positive int64_t, while here it becomes 2^63. For -5 the subtraction wraps to 5.
        mag = 0 - static_cast<uint64_t>(v.i());
    } else {
        negative = false;
        mag = v.kind() == FormatArg::Kind::Int ? static_cast<uint64_t>(v.i()) : v.u();
    }
    // A 64-bit magnitude has at most 20 decimal digits, so the conversion cannot run out of room.
    char buf[24];
    auto r = std::to_chars(buf, buf + sizeof buf, mag);
    return std::string(buf, r.ptr);
}

// Integers beyond 2^53 may lose their low digits here, so callers convert just when they have to
// scale by a percent or by thousands. The value must be a number: any other kind would be read as
// a double.
double AsDouble(const FormatArg& v) {
    switch (v.kind()) {
        case FormatArg::Kind::Int:
            return static_cast<double>(v.i());
        case FormatArg::Kind::UInt:
            return static_cast<double>(v.u());
        default:
            return v.d();
    }
}

// True for an empty string as well, which lets the sign checks treat a missing integer or fraction
// part as zero.
bool AllZero(std::string_view digits) {
    for (char c : digits) {
        if (c != '0') {
            return false;
        }
    }
    return true;
}

/// The exact decimal expansion of |d|: integer digits (at least "0") and fraction digits
/// without trailing zeros. Every double has a finite expansion, so rounding from it is
/// exact and ties can go away from zero.
void ExactDigits(double d, std::string& intPart, std::string& frac) {
    // One buffer per thread saves an allocation on each call. The view below points into it, so
    // both parts are copied out before returning. The largest double has 309 integer digits, which
    // with the point and 1100 decimals still fits in 2048.
    static thread_local std::string buf(2048, '\0');
    // The smallest double, 2^-1074, needs 1074 decimals, so 1100 writes any finite value without
    // rounding. The sign is dropped here; callers take it from signbit.
    auto r = std::to_chars(buf.data(), buf.data() + buf.size(), std::fabs(d), std::chars_format::fixed, 1100);
    std::string_view s(buf.data(), static_cast<size_t>(r.ptr - buf.data()));
    size_t dot = s.find('.');
    intPart = std::string(s.substr(0, dot));
    frac = dot == std::string_view::npos ? std::string() : std::string(s.substr(dot + 1));
    while (!frac.empty() && frac.back() == '0') {
        frac.pop_back();
    }
}

/// Rounds a digit string to `keep` digits, half away from zero; returns true when the
/// rounding carried into a new leading digit (the string then has `keep` + 1 digits).
bool RoundDigits(std::string& digits, size_t keep) {
    // Too few digits are filled with zeros on the right and nothing is rounded: "5" kept to 3
    // becomes "500".
    if (digits.size() <= keep) {
        digits.append(keep - digits.size(), '0');
        return false;
    }
    // The first dropped digit alone decides, because the digits are exact: 5 or more goes up,
    // whatever follows it.
    bool up = digits[keep] >= '5';
    digits.resize(keep);
    if (!up) {
        return false;
    }
    // The carry moves left through the nines and stops at the first digit that can take it. "1996"
    // kept to 3 ends as "200" and returns false; "995" kept to 2 turns into "00", leaves the loop
    // and gets a leading 1, giving "100" and true.
    for (size_t i = keep; i-- > 0;) {
        if (digits[i] == '9') {
            digits[i] = '0';
        } else {
            ++digits[i];
            return false;
        }
    }
    digits.insert(digits.begin(), '1');
    return true;
}

/// Integer and fraction digits of |value| rounded to `decimals` places.
void FixedParts(const FormatArg& v, int decimals, bool& negative, std::string& intPart, std::string& frac) {
    // Integers never pass through a double, so all 64 bits print exactly, and the decimals are
    // plain zeros: 12 with two decimals gives "12" and "00".
    if (IsInteger(v)) {
        intPart = IntDigits(v, negative);
        frac.assign(static_cast<size_t>(decimals), '0');
        return;
    }
    negative = std::signbit(v.d());
    ExactDigits(v.d(), intPart, frac);
    // Both parts are rounded as one string so that a carry can cross the decimal point. 99.5 with
    // no decimals is "995" kept to 2, which becomes "100"; the carry widens the integer part from
    // 2 to 3 digits. 0.125 with two decimals gives "013", read as 0.13.
    std::string all = intPart + frac;
    const size_t intLen = intPart.size();
    bool carry = RoundDigits(all, intLen + static_cast<size_t>(decimals));
    const size_t newIntLen = intLen + (carry ? 1 : 0);
    intPart = all.substr(0, newIntLen);
    frac = all.substr(newIntLen);
}

/// Significant digits (1 + `decimals` of them) and the decimal exponent of |value|.
void ScientificParts(const FormatArg& v, int decimals, bool& negative, std::string& digits, int& exp10) {
    std::string all;
    if (IsInteger(v)) {
        all = IntDigits(v, negative);
        // The exponent is the power of ten of the first digit: 1234 has four digits and exponent
        // 3.
        exp10 = static_cast<int>(all.size()) - 1;
    } else {
        negative = std::signbit(v.d());
        std::string intPart, frac;
        ExactDigits(v.d(), intPart, frac);
        if (intPart != "0") {
            all = intPart + frac;
            exp10 = static_cast<int>(intPart.size()) - 1;
        } else {
            // Below 1 the zeros after the point set the exponent and are not significant digits.
            // 0.03125 has the fraction "03125", so one zero is skipped, the digits are "3125" and
            // the exponent is -2. No nonzero digit at all means the value is zero.
            size_t lead = frac.find_first_not_of('0');
            if (lead == std::string::npos) {
                all.assign(1, '0');  // not = "0": GCC 12 sees a false overlap in that inlined copy
                exp10 = 0;
            } else {
                all = frac.substr(lead);
                exp10 = -static_cast<int>(lead) - 1;
            }
        }
    }
    if (all == "0") {
        exp10 = 0;
    }
    // A carry leaves one digit too many, and that last digit is a zero, so it is dropped and the
    // exponent grows instead. 9.5 with no decimals rounds to "10", which becomes "1" with exponent
    // 1.
    if (RoundDigits(all, static_cast<size_t>(decimals) + 1)) {
        all.pop_back();
        ++exp10;
    }
    digits = std::move(all);
}

/// Shortest round-trip digits and exponent of a double (or, for Float, a float).
void ShortestParts(const FormatArg& v, bool& negative, std::string& digits, int& exp10) {
    // A Float is stored widened to double, so it is narrowed again before its digits are taken.
    // Otherwise 0.1f would show the digits of its double value, 0.10000000149.
    ShortestDigits d =
        v.kind() == FormatArg::Kind::Float ? ShortestDigitsOf(static_cast<float>(v.d())) : ShortestDigitsOf(v.d());
    negative = d.negative;
    digits = std::move(d.digits);
    exp10 = d.exp10;
}

void AppendGrouped(std::string& out, std::string_view intPart) {
    size_t n = intPart.size();
    for (size_t i = 0; i < n; ++i) {
        // A comma goes in wherever the number of digits still to write is a multiple of three: for
        // "1234567" before the digits at 1 and 4, giving "1,234,567". The test on i keeps "123"
        // from starting with a comma.
        if (i > 0 && (n - i) % 3 == 0) {
            out.push_back(',');
        }
        out.push_back(intPart[i]);
    }
}

void AppendExponent(std::string& out, char letter, int exp10, int minDigits) {
    out.push_back(letter);
    out.push_back(exp10 < 0 ? '-' : '+');
    std::string e = std::to_string(exp10 < 0 ? -exp10 : exp10);
    // The sign is always written and the digits are padded to a minimum, not cut: exponent 5 with
    // a minimum of 3 gives "+005".
    if (static_cast<int>(e.size()) < minDigits) {
        out.append(static_cast<size_t>(minDigits) - e.size(), '0');
    }
    out += e;
}

// Appends the text itself when it returns true, so the caller must then stop. It has to run before
// the digit functions, which expect a finite value. The integer test comes first because an
// integer argument shares storage with the double.
bool NonFinite(const FormatArg& v, std::string& out) {
    if (IsInteger(v) || std::isfinite(v.d())) {
        return false;
    }
    if (std::isnan(v.d())) {
        out += "NaN";
    } else {
        out += v.d() < 0 ? "-Infinity" : "Infinity";
    }
    return true;
}

void AppendDefault(const FormatArg& v, std::string& out) {
    using K = FormatArg::Kind;
    switch (v.kind()) {
        case K::Null:
            return;
        case K::String:
            out += v.str();
            return;
        case K::Bool:
            out += v.u() ? "True" : "False";
            return;
        case K::Char:
            // The stored number is taken as a code point and may become several bytes, so a plain
            // char above 127 is not copied as a raw byte.
            AppendUtf8(out, static_cast<char32_t>(v.u()));
            return;
        case K::Int:
        case K::UInt: {
            bool neg;
            std::string digits = IntDigits(v, neg);
            if (neg) {
                out.push_back('-');
            }
            out += digits;
            return;
        }
        case K::Double:
            AppendNumberText(out, v.d());
            return;
        case K::Float:
            // Narrowing back to float loses nothing, since the value was widened from one, and it
            // asks for the text of a float rather than a double.
            AppendNumberText(out, static_cast<float>(v.d()));
            return;
    }
}

/// Standard formats: one letter and an optional precision of digits.
eng::Status AppendStandard(const FormatArg& v, char letter, int precision, std::string& out) {
    // Clearing bit 0x20 turns an ASCII lower-case letter into upper case ('f' 0x66 to 'F' 0x46),
    // so the switch has one case per format. The original letter is kept, since X, E and G take
    // the case of their output from it. The caller has already checked that it is a letter.
    const char up = static_cast<char>(letter & ~0x20);
    const bool hasPrecision = precision >= 0;
    // This comes before the switch, so NaN and the infinities give their names under any letter,
    // even D and X, which refuse other non-integers.
    if (!IsInteger(v) && NonFinite(v, out)) {
        return eng::Status::Ok();
    }
    bool neg = false;
    switch (up) {
        case 'D': {
            if (!IsInteger(v)) {
                return Refuse(kBadSpecifier);
            }
            std::string digits = IntDigits(v, neg);
            if (neg) {
                out.push_back('-');
            }
            // The precision counts digits without the sign, and the zeros follow the sign: -42
            // under D5 is "-00042".
            if (hasPrecision && static_cast<int>(digits.size()) < precision) {
                out.append(static_cast<size_t>(precision) - digits.size(), '0');
            }
            out += digits;
            return eng::Status::Ok();
        }
        case 'X': {
            if (!IsInteger(v)) {
                return Refuse(kBadSpecifier);
            }
            uint64_t bitsValue = v.kind() == FormatArg::Kind::Int ? static_cast<uint64_t>(v.i()) : v.u();
            // Negative values were widened to 64 bits, so the extra sign bits are cut to the width
            // of the argument's own type: a 32-bit -1 prints as eight f digits, not sixteen. The
            // check on 64 is needed because shifting a 64-bit value by 64 is undefined.
            if (v.bits() < 64) {
                bitsValue &= (uint64_t{1} << v.bits()) - 1;
            }
            char buf[24];
            auto r = std::to_chars(buf, buf + sizeof buf, bitsValue, 16);
            std::string hex(buf, r.ptr);
            // to_chars writes lower-case digits, so just the capital letter needs a conversion.
            if (letter == 'X') {
                for (char& c : hex) {
                    if (c >= 'a' && c <= 'f') {
                        c = static_cast<char>(c - 'a' + 'A');
                    }
                }
            }
            if (hasPrecision && static_cast<int>(hex.size()) < precision) {
                out.append(static_cast<size_t>(precision) - hex.size(), '0');
            }
            out += hex;
            return eng::Status::Ok();
        }
        case 'F':
        case 'N':
        case 'P': {
            int decimals = hasPrecision ? precision : 2;
            FormatArg scaled = v;
            if (up == 'P') {
                // The percentage is computed as a double even for integers: 0.125 becomes 12.5 and
                // prints as "12.50 %" with the default two decimals.
                scaled = FormatArg(AsDouble(v) * 100.0);
            }
            std::string intPart, frac;
            FixedParts(scaled, decimals, neg, intPart, frac);
            // The sign is decided after rounding, so -0.001 under F2 prints "0.00" and not
            // "-0.00".
            if (neg && !(AllZero(intPart) && AllZero(frac))) {
                out.push_back('-');
            }
            if (up == 'F') {
                out += intPart;
            } else {
                AppendGrouped(out, intPart);
            }
            if (!frac.empty()) {
                out.push_back('.');
                out += frac;
            }
            if (up == 'P') {
                out += " %";
            }
            return eng::Status::Ok();
        }
        case 'E': {
            int decimals = hasPrecision ? precision : 6;
            std::string digits;
            int exp10 = 0;
            // The digit string holds one digit before the point and `decimals` after it. 1234.5
            // under E2 gives "123" with exponent 3, written as "1.23E+003".
            ScientificParts(v, decimals, neg, digits, exp10);
            if (neg && !AllZero(digits)) {
                out.push_back('-');
            }
            out.push_back(digits[0]);
            if (digits.size() > 1) {
                out.push_back('.');
                out.append(digits, 1);
            }
            AppendExponent(out, letter == 'e' ? 'e' : 'E', exp10, 3);
            return eng::Status::Ok();
        }
        case 'G': {
            // G0 means the same as G without a precision: the shortest digits that read back as
            // the same value.
            if (!hasPrecision || precision == 0) {
                if (IsInteger(v)) {
                    AppendDefault(v, out);
                    return eng::Status::Ok();
                }
                std::string digits;
                int exp10;
                ShortestParts(v, neg, digits, exp10);
                AppendGeneralNumber(out, neg, std::move(digits), exp10, v.kind() == FormatArg::Kind::Float ? 7 : 15,
                                    letter == 'g' ? 'e' : 'E');
                return eng::Status::Ok();
            }
            std::string digits;
            int exp10 = 0;
            // G counts all significant digits, while ScientificParts counts those after the first,
            // hence the minus one. The branch above has ruled out precision 0, so this never goes
            // negative.
            ScientificParts(v, precision - 1, neg, digits, exp10);
            AppendGeneralNumber(out, neg, std::move(digits), exp10, precision, letter == 'g' ? 'e' : 'E');
            return eng::Status::Ok();
        }
        case 'R': {
            // R is refused for integers; for the other numbers it is the default text, and a
            // precision is ignored.
            if (IsInteger(v)) {
                return Refuse(kBadSpecifier);
            }
            AppendDefault(v, out);
            return eng::Status::Ok();
        }
        default:
            return Refuse(kBadSpecifier);
    }
}

/// Custom patterns ("0.0", "0.#", "#,##0", "0%"): digit placeholders with literal text
/// around them. Literal text inside the run of placeholders is written after the number.
bool AppendCustom(const FormatArg& v, std::string_view pattern, std::string& out) {
    // Pick the section: "positive;negative;zero".
    std::string_view sections[3];
    int count = 0;
    {
        size_t start = 0;
        char quote = 0;
        // Splitting stops after two semicolons, so the third section takes the rest of the
        // pattern, further semicolons included. A semicolon that is quoted or follows a backslash
        // does not split.
        for (size_t i = 0; i < pattern.size() && count < 2; ++i) {
            char c = pattern[i];
            if (quote) {
                if (c == quote) {
                    quote = 0;
                }
            } else if (c == '\\') {
                ++i;
            } else if (c == '\'' || c == '"') {
                quote = c;
            } else if (c == ';') {
                sections[count++] = pattern.substr(start, i - start);
                start = i + 1;
            }
        }
        sections[count++] = pattern.substr(start);
    }
    const bool negative = IsInteger(v) ? (v.kind() == FormatArg::Kind::Int && v.i() < 0) : std::signbit(v.d());
    const bool zeroValue = IsInteger(v) ? (v.kind() == FormatArg::Kind::Int ? v.i() == 0 : v.u() == 0) : v.d() == 0;
    std::string_view section = sections[0];
    bool signInPattern = false;  // the negative section writes its own sign
    // The choice uses the value before rounding: 0.001 under "0.0;;none" is not zero, so it takes
    // the first section and prints "0.0". An empty zero or negative section counts as absent, and
    // the tests below it then apply.
    if (zeroValue && count >= 3 && !sections[2].empty()) {
        section = sections[2];
    } else if (negative && count >= 2 && !sections[1].empty()) {
        section = sections[1];
        signInPattern = true;
    }

    std::string prefix, suffix;
    int intZeros = 0, fracMax = 0, fracMin = 0;
    bool seenPlaceholder = false, afterPoint = false, grouping = false, seenZero = false;
    int percent = 0, scaleCommas = 0, pendingCommas = 0;
    // Literals before the first digit placeholder go in front of the number and all later ones
    // behind it, so the number itself is written in one piece.
    auto literal = [&](std::string_view s) {
        if (seenPlaceholder) {
            suffix += s;
        } else {
            prefix += s;
        }
    };
    for (size_t i = 0; i < section.size(); ++i) {
        char c = section[i];
        switch (c) {
            case '0':
            case '#':
                // What a comma means depends on what follows it, so commas are held as pending. In
                // "#,##0" the next placeholder turns the comma into grouping; in "0,," none
                // follows, and both commas end up dividing by 1000.
                if (!afterPoint && pendingCommas > 0) {
                    grouping = true;  // a comma between integer placeholders groups
                    pendingCommas = 0;
                }
                seenPlaceholder = true;
                if (afterPoint) {
                    ++fracMax;
                    // The last '0' after the point sets how many decimals must show, and later '#'
                    // marks only raise the limit: "0.0#" needs one and allows two, while "0.#0"
                    // needs two.
                    if (c == '0') {
                        fracMin = fracMax;
                    }
                } else if (c == '0' || seenZero) {
                    seenZero = true;
                    ++intZeros;
                }
                break;
            case '.':
                if (!afterPoint) {
                    afterPoint = true;
                    scaleCommas += pendingCommas;  // commas right before the point scale
                    pendingCommas = 0;
                }
                break;
            case ',':
                // Commas before the first placeholder or after the point have no effect.
                if (seenPlaceholder && !afterPoint) {
                    ++pendingCommas;
                }
                break;
            case '%':
                // Each percent sign multiplies by 100 and is also written out. An escaped or
                // quoted one goes through the cases below and is just text.
                ++percent;
                literal("%");
                break;
            case '\\':
                if (i + 1 < section.size()) {
                    literal(section.substr(++i, 1));
                }
                break;
            case '\'':
            case '"': {
                size_t end = section.find(c, i + 1);
                // A quote without its partner runs to the end of the section.
                if (end == std::string_view::npos) {
                    end = section.size();
                }
                literal(section.substr(i + 1, end - i - 1));
                i = end;
                break;
            }
            default:
                literal(section.substr(i, 1));
                break;
        }
    }
    scaleCommas += pendingCommas;  // commas at the end of the integer placeholders scale too

    FormatArg scaled = v;
    // The value goes through a double only when something scales it, so plain patterns keep all
    // digits of large integers. 1500 under "0,.0" is divided once and prints "1.5".
    if (percent > 0 || scaleCommas > 0) {
        double d = AsDouble(v);
        for (int k = 0; k < percent; ++k) {
            d *= 100.0;
        }
        for (int k = 0; k < scaleCommas; ++k) {
            d /= 1000.0;
        }
        scaled = FormatArg(d);
    }
    bool neg;
    std::string intPart, frac;
    FixedParts(scaled, fracMax, neg, intPart, frac);
    size_t firstNonZero = intPart.find_first_not_of('0');
    // Leading zeros are removed and then put back just as far as the pattern demands, so 0.5
    // prints ".5" under "#.0" and "0.5" under "0.0".
    intPart = firstNonZero == std::string::npos ? std::string() : intPart.substr(firstNonZero);
    if (static_cast<int>(intPart.size()) < intZeros) {
        intPart.insert(0, static_cast<size_t>(intZeros) - intPart.size(), '0');
    }
    // The fraction was rounded to the most decimals allowed; trailing zeros go until the required
    // count is left. 1.5 under "0.0#" starts as "50" and ends as "5".
    while (static_cast<int>(frac.size()) > fracMin && frac.back() == '0') {
        frac.pop_back();
    }
    // The automatic sign goes in front of the prefix, so -5 under "$0" is "-$5". A negative
    // section replaces it: -1.5 under "0.0;(0.0)" is "(1.5)".
    if (neg && !signInPattern && !(AllZero(intPart) && AllZero(frac))) {
        out.push_back('-');
    }
    out += prefix;
    if (grouping) {
        AppendGrouped(out, intPart);
    } else {
        out += intPart;
    }
    if (!frac.empty()) {
        out.push_back('.');
        out += frac;
    }
    out += suffix;
    return true;
}

}  // namespace

// Appends to `out` and does not clear it; TryFormat relies on this to write values straight after
// the literal text.
eng::Status TryFormatValue(const FormatArg& value, std::string_view format, std::string& out) {
    if (format.empty() || !IsNumber(value)) {
        AppendDefault(value, out);
        return eng::Status::Ok();
    }
    const char letter = format[0];
    const bool isLetter = (letter >= 'A' && letter <= 'Z') || (letter >= 'a' && letter <= 'z');
    // A standard format is a letter with at most two digits. Other texts that start with a letter
    // are custom patterns, such as "kg 0", unless a digit follows the letter: "F100" and "F5x" are
    // refused below. A lone unknown letter is refused by AppendStandard.
    bool standard = isLetter && format.size() <= 3;
    int precision = -1;
    for (size_t i = 1; standard && i < format.size(); ++i) {
        if (format[i] < '0' || format[i] > '9') {
            standard = false;
        }
    }
    if (standard) {
        if (format.size() > 1) {
            // atoi needs a terminated string, which a view does not promise, hence the copy. Its
            // input is one or two checked digits, so it cannot overflow.
            precision = std::atoi(std::string(format.substr(1)).c_str());
        }
        if (precision > kMaxPrecision) {
            return Refuse(kBadSpecifier);
        }
        return AppendStandard(value, letter, precision, out);
    }
    if (isLetter && format.size() > 1 && format[1] >= '0' && format[1] <= '9') {
        return Refuse(kBadSpecifier);  // a letter and a precision too long to be sane
    }
    if (!IsInteger(value) && NonFinite(value, out)) {
        return eng::Status::Ok();
    }
    AppendCustom(value, format, out);
    return eng::Status::Ok();
}

std::string ToText(const FormatArg& value, std::string_view format) {
    std::string out;
    if (eng::Status formatted = TryFormatValue(value, format, out); !formatted) {
        throw FormatError(formatted.error());
    }
    return out;
}

eng::Status TryFormat(std::string_view format, std::span<const FormatArg> args, std::string& out) {
    // Arguments must not view the text in `out`, since it is dropped here before they are read.
    out.clear();
    out.reserve(format.size() + 16 * args.size());
    const size_t n = format.size();
    size_t pos = 0;
    std::string piece;
    auto skipSpaces = [&] {
        while (pos < n && format[pos] == ' ') {
            ++pos;
        }
    };
    // The decimal number at `pos` (index or alignment); false when there is none or it is not
    // below kMaxWidth.
    auto readNumber = [&](size_t& value) {
        // The number is built up in `value`, which the caller must set to 0. The limit is tested
        // after each digit, so a long run of digits is refused well before it could overflow:
        // 999999 passes, 1000000 does not.
        if (pos >= n || format[pos] < '0' || format[pos] > '9') {
            return false;
        }
        while (pos < n && format[pos] >= '0' && format[pos] <= '9') {
            value = value * 10 + static_cast<size_t>(format[pos] - '0');
            if (value >= kMaxWidth) {
                return false;
            }
            ++pos;
        }
        return true;
    };
    while (pos < n) {
        // Copy the literal run up to the next brace.
        size_t brace = format.find_first_of("{}", pos);
        if (brace == std::string_view::npos) {
            out.append(format.substr(pos));
            break;
        }
        out.append(format.substr(pos, brace - pos));
        pos = brace;
        const char c = format[pos];
        // A closing brace outside a placeholder must be doubled. "{{0}}" therefore gives the
        // literal text "{0}" and uses no argument.
        if (c == '}') {
            if (pos + 1 < n && format[pos + 1] == '}') {
                out.push_back('}');
                pos += 2;
                continue;
            }
            return Refuse(kBadFormat);
        }
        if (pos + 1 < n && format[pos + 1] == '{') {
            out.push_back('{');
            pos += 2;
            continue;
        }
        // A placeholder: {index[,alignment][:format]}
        ++pos;
        size_t index = 0;
        if (!readNumber(index)) {
            return Refuse(kBadFormat);
        }
        // Spaces may follow the index and surround the alignment, as in "{0 , -8 }", but not stand
        // before the index or after the minus sign, where readNumber expects a digit.
        skipSpaces();
        bool left = false;
        size_t width = 0;
        if (pos < n && format[pos] == ',') {
            ++pos;
            skipSpaces();
            if (pos < n && format[pos] == '-') {
                left = true;
                ++pos;
            }
            if (!readNumber(width)) {
                return Refuse(kBadFormat);
            }
            skipSpaces();
        }
        std::string_view itemFormat;
        if (pos < n && format[pos] == ':') {
            size_t start = ++pos;
            // The item format ends at the first closing brace and knows no doubled braces: in
            // "{0:0.0}}}" the format is "0.0" and the remaining pair prints one brace.
            while (pos < n && format[pos] != '}') {
                if (format[pos] == '{') {
                    return Refuse(kBadFormat);
                }
                ++pos;
            }
            itemFormat = format.substr(start, pos - start);
        }
        // Also catches a text that ends inside a placeholder.
        if (pos >= n || format[pos] != '}') {
            return Refuse(kBadFormat);
        }
        ++pos;
        // Checked after the whole placeholder is parsed, so a malformed one reports its syntax
        // even if its index is too large as well.
        if (index >= args.size()) {
            return Refuse(kBadIndex);
        }
        // Width 0 stands for no alignment, and "{0,0}" behaves the same. The value is then written
        // directly, without the detour through `piece`.
        if (width == 0) {
            if (eng::Status formatted = TryFormatValue(args[index], itemFormat, out); !formatted) {
                return formatted;
            }
            continue;
        }
        // Padding on the left needs the length first, so the value is formatted aside. The buffer
        // is shared by all placeholders and must be emptied, because TryFormatValue appends.
        piece.clear();
        if (eng::Status formatted = TryFormatValue(args[index], itemFormat, piece); !formatted) {
            return formatted;
        }
        size_t len = Utf16Length(piece);
        // Text longer than the width is kept whole; without the comparison the unsigned
        // subtraction would wrap to a huge padding. A length of 5 in a width of 8 gets 3 spaces.
        size_t pad = len < width ? width - len : 0;
        if (!left) {
            out.append(pad, ' ');
        }
        out += piece;
        if (left) {
            out.append(pad, ' ');
        }
    }
    return eng::Status::Ok();
}

std::string Format(std::string_view format, std::span<const FormatArg> args) {
    std::string out;
    if (eng::Status formatted = TryFormat(format, args, out); !formatted) {
        throw FormatError(formatted.error());
    }
    return out;
}

}  // namespace wendle::text
