// The default text of numbers: shortest digits, where fixed notation ends, exponents and non-finite values.
#include <charconv>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "foundation/text/NumberText.h"

namespace {

using wendle::NumberText;

TEST(NumberTextTest, DoublesAreFixedFromTheFifthDecimalPlaceUpToFifteenDigits) {
    struct Case {
        double value;
        const char* text;
    };
    // With a decimal exponent of -4 to 14 the number is written in fixed form, outside that range
    // with E, a sign and at least two exponent digits. So 999999999999999 (exponent 14) stays
    // fixed and 1e15 does not. Negative zero loses its sign.
    const Case cases[] = {
        {0.1, "0.1"},
        {1.0, "1"},
        {-2.5, "-2.5"},
        {0.0001, "0.0001"},
        {0.00001, "1E-05"},  // the first exponent below -4 is written in scientific form
        {-1.5e-7, "-1.5E-07"},
        {123456789012345.0, "123456789012345"},
        {999999999999999.0, "999999999999999"},
        {1e15, "1E+15"},
        {1234567890123456.8, "1.2345678901234568E+15"},  // seventeen digits, exponent 15
        {1.5e100, "1.5E+100"},
        {5e-324, "5E-324"},
        {std::numeric_limits<double>::max(), "1.7976931348623157E+308"},
        {-0.0, "0"},
        {0.0, "0"},
        {std::numeric_limits<double>::quiet_NaN(), "NaN"},
        {std::numeric_limits<double>::infinity(), "Infinity"},
        {-std::numeric_limits<double>::infinity(), "-Infinity"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NumberText(c.value), c.text);
    }
}

TEST(NumberTextTest, FloatsUseTheirOwnDigitsAndSevenAsTheLimit) {
    struct Case {
        float value;
        const char* text;
    };
    // The upper limit is 7 here: 1234567 has exponent 6 and stays fixed, 12345678 has exponent 7
    // and does not.
    const Case cases[] = {
        {0.1f, "0.1"},  // the float's shortest digits, not those of the double it widens to
        {1234567.0f, "1234567"},
        {12345678.0f, "1.2345678E+07"},
        {1e7f, "1E+07"},
        {0.00001f, "1E-05"},
        {-3.25f, "-3.25"},
        {std::numeric_limits<float>::max(), "3.4028235E+38"},
        {-std::numeric_limits<float>::infinity(), "-Infinity"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NumberText(c.value), c.text);
    }
}

TEST(NumberTextTest, EveryTextReadsBackAsItsValue) {
    for (double v : {0.1, 1234567890123456.8, 1e-5, 2.2250738585072014e-308, 123.456, -98765.4321e10}) {
        const std::string text = NumberText(v);
        double back = 0;
        auto r = std::from_chars(text.data(), text.data() + text.size(), back);
        // `from_chars` stops at the first character it cannot use, so a pointer at the end proves
        // that the whole text was read as a number. The value is then compared exactly, without a
        // tolerance.
        ASSERT_EQ(r.ptr, text.data() + text.size()) << text;
        EXPECT_EQ(back, v) << text;
    }
}

TEST(NumberTextTest, GeneralFormTakesTheLimitAndLetterGiven) {
    struct Case {
        const char* digits;
        int exp10;
        int limit;
        char letter;
        bool negative;
        const char* text;
    };
    // The digits are read with the point after the first one, times ten to `exp10`: "123" with 2
    // is 123. An exponent that reaches `limit` switches to the exponent form, hence 1.23E+02 for
    // limit 2 and 123 for limit 3. Trailing zeros after the point are dropped ("1230" with 1 gives
    // 12.3), and missing places before it are filled ("1" with 3 gives 1000).
    const Case cases[] = {
        {"123", 2, 2, 'E', false, "1.23E+02"},
        {"123", 2, 3, 'E', false, "123"},
        {"1230", 1, 4, 'e', true, "-12.3"},
        {"5", -5, 15, 'e', false, "5e-05"},
        {"000", 0, 15, 'E', true, "0"},  // a negative value rounded to zero
                                         // shows no sign
        {"1", 3, 15, 'E', false, "1000"},
    };
    for (const Case& c : cases) {
        // Starts with one character to show that the function appends and leaves earlier text
        // alone.
        std::string out = "x";
        wendle::AppendGeneralNumber(out, c.negative, c.digits, c.exp10, c.limit, c.letter);
        EXPECT_EQ(out, std::string("x") + c.text) << c.digits << " e" << c.exp10;
    }
}

}  // namespace
