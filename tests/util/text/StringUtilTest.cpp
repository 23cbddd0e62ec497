// Shared-buffer formatting and concatenation, display widths and padding.
#include <string>

#include <gtest/gtest.h>

#include "util/text/StringUtil.h"

namespace wendle {
namespace {

// Checks the StringUtil helpers: Format and Concat, which share one buffer between calls, and the
// functions that measure, cut and pad text by display width. Width is counted per UTF-16 unit, one
// for ASCII and two for the other characters tested, so an emoji of two units is 4 wide.
TEST(StringUtilTest, FormatAndConcatBuildInTheSharedBuffer) {
    EXPECT_EQ(StringUtil::Format("", 1), "");
    EXPECT_EQ(StringUtil::Format("keep {0}"), "keep {0}") << "no arguments: the format unchanged";
    EXPECT_EQ(StringUtil::Format("{0}-{1:D3}", "a", 7), "a-007");
    // Both results are held before either is compared, so that the second call has had its chance
    // to overwrite the first.
    const std::string first = StringUtil::Format("{0}", "first");
    const std::string second = StringUtil::Format("{0}", "second");
    EXPECT_EQ(first, "first") << "results are copies, not views of the buffer";
    EXPECT_EQ(second, "second");
    EXPECT_THROW((void)StringUtil::Format("{1}", "only one"), text::FormatError);
    // A format that throws must leave nothing behind in the buffer for the next call.
    EXPECT_EQ(StringUtil::Format("{0}", "after a failure"), "after a failure");

    EXPECT_EQ(StringUtil::Concat(), "");
    // A null text adds nothing, and the arguments after it still follow.
    EXPECT_EQ(StringUtil::Concat("a", nullptr, 3, "中", true), "a3中True");
    StringUtil::InitCache();
    EXPECT_EQ(StringUtil::Concat("x"), "x");
}

TEST(StringUtilTest, WidthsCountWideUnitsDouble) {
    struct Case {
        const char* text;
        int width;
    };
    const Case cases[] = {
        {"", 0},
        {"ab", 2},
        {"ab中文", 6},
        {"é", 2},
        {"\xF0\x9F\x98\x80", 4},
        {"a\xF0\x9F\x98\x80"
         "b",
         6},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(StringUtil::ANSICharCount(c.text), c.width) << c.text;
    }
    struct Prefix {
        const char* text;
        int n;
        const char* prefix;
    };
    // A character that would pass the limit is left out whole: "ab" is 2 wide and 中 needs 2 more,
    // so a limit of 3 gives "ab" and 4 gives "ab中". A limit above the full width gives the whole
    // text, and zero or less gives nothing.
    const Prefix prefixes[] = {
        {"ab中文", 3, "ab"},
        {"ab中文", 4, "ab中"},
        {"ab中文", 6, "ab中文"},
        {"ab中文", 100, "ab中文"},
        {"ab中文", 0, ""},
        {"ab中文", -1, ""},
        {"a\xF0\x9F\x98\x80", 4, "a"},
        {"a\xF0\x9F\x98\x80", 5, "a\xF0\x9F\x98\x80"},
    };
    for (const Prefix& p : prefixes) {
        EXPECT_EQ(StringUtil::ANSIStringPrefix(p.text, p.n), p.prefix) << p.text << " " << p.n;
    }
}

TEST(StringUtilTest, PaddingReachesTheWidthAndNeverShortens) {
    struct Case {
        const char* text;
        int width;
        const char* right;
        const char* left;
    };
    // For the right column, 中 is 2 wide, so a width of 4 adds two dots. A text that already
    // reaches the width, or a negative width, leaves it unchanged.
    const Case cases[] = {
        {"中", 4, "中..", "中."},          {"ab", 5, "ab...", "ab..."}, {"中文", 4, "中文", "中文"},
        {"中文字", 4, "中文字", "中文字"}, {"abc", -2, "abc", "abc"},   {"", 2, "..", ".."},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(StringUtil::PadRightEx(c.text, c.width, U'.'), c.right) << c.text << " " << c.width;
        EXPECT_EQ(StringUtil::PadLeftEx(c.text, c.width, U'.'), c.left) << c.text << " " << c.width;
    }
    // Two characters are added, 3 - 1, although the result is then 5 wide on display.
    EXPECT_EQ(StringUtil::PadRightEx("a", 3, U'　'), "a　　") << "a wide padding character is one unit";
    EXPECT_EQ(StringUtil::PadRightEx("a", 3, U'\U0001F600'), "a") << "a character of two units pads nothing";
}

}  // namespace
}  // namespace wendle
