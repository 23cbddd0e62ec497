// The composite formatter and the number formats it applies.
#include <limits>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

#include <gtest/gtest.h>

#include "engine/core/Result.h"
#include "foundation/datatype/DataTypeUtil.h"
#include "util/text/CompositeFormat.h"

namespace wendle::text {
namespace {

// Checks text formatting at two levels: Format and TryFormat fill placeholders in a format text,
// and ToText turns a single argument into text. TryFormat reports a malformed format as a failed
// status with a message, where Format throws FormatError. The remaining tests fix the number
// formats, the default text of numbers and its agreement with DataTypeUtil, and the lifetime rule
// for text arguments.
TEST(CompositeFormatTest, PlaceholdersBracesAndAlignment) {
    struct Case {
        const char* format;
        const char* expected;
    };
    // Each format gets the same two arguments, "Ann" and 7. The number format applies before the
    // alignment: {1,4:D2} first makes "07" and then pads it to four places. A negative width pads
    // on the right.
    const Case cases[] = {
        {"Hello {0}", "Hello Ann"},
        {"{1} and {0}", "7 and Ann"},
        {"{0}{0}", "AnnAnn"},
        {"{{0}} {0}", "{0} Ann"},
        {"}}{{", "}{"},
        {"[{0,5}]", "[  Ann]"},
        {"[{0,-5}]", "[Ann  ]"},
        {"[{0, 5}]", "[  Ann]"},
        {"[{1:D3}]", "[007]"},
        {"[{1,4:D2}]", "[  07]"},
        {"no placeholders", "no placeholders"},
        {"", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Format(c.format, "Ann", 7), c.expected) << c.format;
    }
}

// An argument views its text: one made from a temporary text would view freed memory once it sits in an argument
// array that outlives the temporary, so that form does not compile; texts that outlive the call do.
static_assert(!std::is_constructible_v<FormatArg, std::string>, "a temporary text is refused");
// This trait names the source type first, the reverse of is_constructible.
static_assert(!std::is_convertible_v<std::string, FormatArg>, "also where it would convert");
static_assert(std::is_constructible_v<FormatArg, const std::string&>);
static_assert(std::is_constructible_v<FormatArg, std::string&>);
// A view may itself be a temporary, since it does not own the characters it refers to.
static_assert(std::is_constructible_v<FormatArg, std::string_view>);
static_assert(std::is_constructible_v<FormatArg, const char*>);

TEST(CompositeFormatTest, ATextKeptInALocalFormatsThroughAnArgumentArray) {
    const auto name = [] { return std::string(64, 'n'); };  // long enough to live on the heap
    const std::string held = name();
    // The array only views the characters of held, so held must stay alive and unchanged until
    // Format has run.
    const FormatArg args[] = {FormatArg(held), FormatArg(4)};
    EXPECT_EQ(Format("{0} reached {1}", std::span<const FormatArg>(args)), held + " reached 4");
    EXPECT_EQ(Format("{0}!", name()), held + "!") << "a temporary passed straight to the call outlives it";
}

TEST(CompositeFormatTest, AlignmentCountsUtf16Units) {
    // "日本" is two units, the emoji U+1F600 is two units as well.
    EXPECT_EQ(Format("[{0,4}]", "日本"), "[  日本]");
    EXPECT_EQ(Format("[{0,-3}]", "\xF0\x9F\x98\x80"), "[\xF0\x9F\x98\x80 ]");
}

TEST(CompositeFormatTest, MalformedFormatsAndMissingArgumentsFail) {
    // The first format is well formed and fails only because a single argument is passed. A blank
    // is refused before the index, as in "{ 0}", though it is accepted after the comma.
    const char* bad[] = {"{0} and {1}", "{", "}", "{0", "{a}", "{0,}", "{0:x{y}", "{ 0}", "x}y", "{-1}"};
    for (const char* f : bad) {
        std::string out;
        const eng::Status formatted = TryFormat(f, std::vector<FormatArg>{FormatArg("one")}, out);
        EXPECT_FALSE(formatted) << f;
        EXPECT_FALSE(formatted.error().empty()) << f;
        EXPECT_THROW((void)Format(f, "one"), FormatError) << f;
    }
}

TEST(CompositeFormatTest, ExtraArgumentsAreIgnoredAndNullIsEmpty) {
    EXPECT_EQ(Format("{0}", "a", "b", 3), "a");
    EXPECT_EQ(Format("<{0}>", static_cast<const char*>(nullptr)), "<>");
    EXPECT_EQ(Format("{0} {1} {2}", true, 'x', -12), "True x -12");
}

TEST(CompositeFormatTest, NumberFormats) {
    struct Case {
        // The type of the argument counts as well as its value: -1 gives eight hex digits as an
        // int and sixteen as an int64_t.
        FormatArg value;
        const char* format;
        const char* expected;
    };
    // Halves round away from zero, so -3.25 becomes -3.3, and a value that rounds to zero loses
    // its sign. Each comma at the end of the digits divides by a thousand: "0,," turns 1234567
    // into 1.23 and then 1. A percent sign multiplies by 100 first, so 0.256 is 25.6 and becomes
    // 26%. The E format writes three exponent digits, G at least two.
    const Case cases[] = {
        // custom patterns
        {8.5, "0.0", "8.5"},
        {0.85 * 10, "0.0", "8.5"},
        {(1 - 0.85) * 100, "0.#", "15"},
        {12.34, "0.#", "12.3"},
        {0.05, "0.#", "0.1"},
        {1234567, "#,##0", "1,234,567"},
        {0, "#", ""},
        {0.5, "#.##", ".5"},
        {7, "000", "007"},
        {-3.25, "0.0", "-3.3"},
        {-0.01, "0.0", "0.0"},
        {0.256, "0%", "26%"},
        {1234567, "0,,", "1"},
        {5, "'#'0", "#5"},
        {-5, "0;(0)", "(5)"},
        // standard formats
        {1234, "N0", "1,234"},
        {1234.5, "N", "1,234.50"},
        {-1234.5, "N1", "-1,234.5"},
        {2.5, "F", "2.50"},
        {3, "F1", "3.0"},
        {255, "X", "FF"},
        {255, "x4", "00ff"},
        {-1, "X", "FFFFFFFF"},
        {static_cast<int64_t>(-1), "X", "FFFFFFFFFFFFFFFF"},
        {42, "D5", "00042"},
        {-42, "D", "-42"},
        {1234.5678, "E2", "1.23E+003"},
        {0.125, "P1", "12.5 %"},
        {1234.5678, "G3", "1.23E+03"},
        {123.456, "G5", "123.46"},
        {0.5, "R", "0.5"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ToText(c.value, c.format), c.expected) << c.format;
    }
}

TEST(CompositeFormatTest, DefaultTextOfNumbers) {
    struct Case {
        FormatArg value;
        const char* expected;
    };
    // Doubles change to the exponent form at 1E+15 and floats already at 1E+07; 0.0001 is still
    // written out, while 0.00001 is not.
    const Case cases[] = {
        {0.1, "0.1"},
        {1.0, "1"},
        {-2.5, "-2.5"},
        {1e15, "1E+15"},
        {123456789012345.0, "123456789012345"},
        {0.0001, "0.0001"},
        {0.00001, "1E-05"},
        {1e7f, "1E+07"},
        {0.1f, "0.1"},
        {std::numeric_limits<double>::quiet_NaN(), "NaN"},
        {-std::numeric_limits<double>::infinity(), "-Infinity"},
        {std::numeric_limits<uint64_t>::max(), "18446744073709551615"},
        {std::numeric_limits<int64_t>::min(), "-9223372036854775808"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ToText(c.value), c.expected);
    }
}

TEST(CompositeFormatTest, DefaultAndGeneralFormsWriteNumbersAsDataFilesDo) {
    // The expected text comes from DataTypeUtil, so a change to the number text on either side has
    // to be made on both.
    for (double v : {0.00001, 1234567890123456.8, 0.1, -2.5, 1e15, 123456789012345.0}) {
        EXPECT_EQ(ToText(v), DataTypeUtil::FormatDouble(v)) << v;
        EXPECT_EQ(ToText(v, "G"), DataTypeUtil::FormatDouble(v)) << v;
        EXPECT_EQ(Format("{0}", v), DataTypeUtil::FormatDouble(v)) << v;
    }
    // Floats need their own path: widened to double, 0.1f would show the extra digits
    // 0.10000000149011612.
    for (float v : {12345678.0f, 1e7f, 0.1f, 1234567.0f, 0.00001f}) {
        EXPECT_EQ(ToText(v), DataTypeUtil::FormatFloat(v)) << v;
        EXPECT_EQ(ToText(v, "G"), DataTypeUtil::FormatFloat(v)) << v;
    }
    EXPECT_EQ(ToText(12345678.0f), "1.2345678E+07");
    EXPECT_EQ(ToText(1234567890123456.8), "1.2345678901234568E+15");
    // The case of the format letter carries over to the exponent sign.
    EXPECT_EQ(ToText(1e-5, "g"), "1e-05");
}

TEST(CompositeFormatTest, FormatsThatDoNotFitTheArgumentFail) {
    // D and X take integers only, R takes floating-point numbers only, and Q is unknown for any
    // number here.
    EXPECT_THROW((void)ToText(1.5, "D"), FormatError);
    EXPECT_THROW((void)ToText(1.5, "X"), FormatError);
    EXPECT_THROW((void)ToText(3, "R"), FormatError);
    EXPECT_THROW((void)ToText(3, "Q"), FormatError);
    EXPECT_THROW((void)Format("{0:Z}", 3), FormatError);
    // Texts ignore formats.
    EXPECT_EQ(Format("{0:N2}", "abc"), "abc");
}

}  // namespace
}  // namespace wendle::text
