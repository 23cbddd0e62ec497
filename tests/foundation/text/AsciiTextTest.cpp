// Trimming and case-blind comparison by ASCII characters.
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "foundation/text/AsciiText.h"

namespace {

using wendle::EqualsIgnoreAsciiCase;
using wendle::SplitAt;
using wendle::TrimAscii;

TEST(AsciiTextTest, TrimTakesOnlyTheGivenCharactersFromBothEnds) {
    struct Case {
        std::string_view in;
        std::string_view chars;
        std::string_view out;
    };
    // Trimming stops at the first character outside the set, seen from each end. In the last case
    // the text ends in a line feed, which is not in " \t", so the space before "\r\n" stays as
    // well.
    const Case cases[] = {
        {" \t\r\n\v\fa b\f\v\n\r\t ", wendle::kAsciiSpace, "a b"},
        {"", wendle::kAsciiSpace, ""},
        {" \t\r\n", wendle::kAsciiSpace, ""},
        {"x", wendle::kAsciiSpace, "x"},
        {"\xc2\xa0x\xc2\xa0", wendle::kAsciiSpace, "\xc2\xa0x\xc2\xa0"},  // UTF-8 no-break space stays
        {" \tvalue \r\n", " \t", "value \r\n"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TrimAscii(c.in, c.chars), c.out) << '[' << c.in << ']';
    }
}

TEST(AsciiTextTest, SplitKeepsEmptyPiecesAndTakesMultiCharacterSeparators) {
    struct Case {
        std::string_view text, separator;
        std::vector<std::string_view> parts;
    };
    // A text with n separators gives n + 1 pieces, so the empty text gives one empty piece. With
    // quote, comma, quote as the separator, the outermost quotes stay on the first and last piece.
    const Case cases[] = {
        {"a,,b", ",", {"a", "", "b"}},
        {"", ",", {""}},
        {",", ",", {"", ""}},
        {"ab", ",", {"ab"}},
        {R"("x","y","z")", R"(",")", {R"("x)", "y", R"(z")"}},
        {"a\",\"", R"(",")", {"a", ""}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SplitAt(c.text, c.separator), c.parts) << c.text;
    }
}

TEST(AsciiTextTest, CaseBlindEqualityFoldsOnlyAsciiLetters) {
    EXPECT_TRUE(EqualsIgnoreAsciiCase("True", "tRUE"));
    EXPECT_TRUE(EqualsIgnoreAsciiCase("", ""));
    EXPECT_FALSE(EqualsIgnoreAsciiCase("true", "true "));
    // '[' and '{' are 32 apart, just like 'A' and 'a', and so are the last bytes of É and é in
    // UTF-8. Folding by that bit alone would make both pairs equal.
    EXPECT_FALSE(EqualsIgnoreAsciiCase("[", "{"));                // '[' is 'Z' + 1, not a letter
    EXPECT_FALSE(EqualsIgnoreAsciiCase("\xc3\x89", "\xc3\xa9"));  // É and é are not ASCII
}

}  // namespace
