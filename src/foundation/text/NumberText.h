// The default text of a number: its shortest round-trip digits in the general form ("0.1",
// "1E-05", "1.2345678E+07"), the one rule for data files and composite formats alike.
#pragma once

#include <string>

namespace wendle {

/// The fewest decimal digits that read back as a value, and where the decimal point goes.
struct ShortestDigits {
    bool negative = false;  ///< the sign bit is set (also for -0)
    std::string digits;     ///< significant digits of the magnitude, "0" for zero
    int exp10 = 0;          ///< decimal exponent of the first digit
};

/// Shortest round-trip digits of a finite double.
[[nodiscard]] ShortestDigits ShortestDigitsOf(double v);
/// Shortest round-trip digits of a finite float, in single precision (0.1f: digits "1",
/// exponent -1, where the double 0.1f holds needs nine digits).
[[nodiscard]] ShortestDigits ShortestDigitsOf(float v);

/// Appends significant digits in the general form: fixed notation while -5 < exponent <
/// `limit`, else the first digit, a point and the others, then `letter` and a signed exponent
/// of at least two digits. Trailing zeros are dropped; digits that are all zero get no sign.
void AppendGeneralNumber(std::string& out, bool negative, std::string digits, int exp10, int limit, char letter = 'E');

/// Appends the default text of a double: "NaN", "Infinity", "-Infinity", or the general form
/// of its shortest digits with 15 as the limit (1E+15, 123456789012345, 1E-05, 0.0001).
void AppendNumberText(std::string& out, double v);
/// The same for a float, with its own shortest digits and 7 as the limit (1E+07, 1234567).
void AppendNumberText(std::string& out, float v);
[[nodiscard]] std::string NumberText(double v);
[[nodiscard]] std::string NumberText(float v);

}  // namespace wendle
