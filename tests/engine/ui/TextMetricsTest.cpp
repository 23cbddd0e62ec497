// The fixed text model: sizes, wrapping, tags, wide characters and quads.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/ui/TextMetrics.h"

namespace eng {
namespace {

TEST(TextMetricsTest, SizesFollowTheModel) {
    struct Case {
        const char* what;
        std::string text;
        float fontSize;
        bool wrap;
        float width;
        float wantWidth, wantHeight;
        size_t lines;
    };
    const std::vector<Case> cases = {
        {"four units", "abcd", 20, false, 0, 40, 24, 1},
        {"wraps at the space", "ab cd", 20, true, 30, 20, 48, 2},
        {"fits without wrapping", "ab cd", 20, true, 50, 50, 24, 1},
        {"tags take no space", "<color=#f00>ab</color>", 20, false, 0, 20, 24, 1},
        {"nested tags", "<b><i>a</i></b><size=40>b</size>", 20, false, 0, 30, 24, 1},
        {"an unknown tag is text", "<x>", 20, false, 0, 30, 24, 1},
        {"an unclosed bracket is text", "a<b", 20, false, 0, 30, 24, 1},
        {"wide characters take a full size", "\xE4\xBD\xA0\xE5\xA5\xBD", 20, false, 0, 40, 24, 1},
        {"two units outside the 16-bit range", "\xF0\x9F\x98\x80", 20, false, 0, 20, 24, 1},
        {"line feeds break", "ab\ncd\n", 10, false, 0, 10, 36, 3},
        {"a long word breaks inside", "abcdef", 10, true, 12, 10, 36, 3},
        {"zero font size", "abcd", 0, true, 30, 0, 0, 0},
        {"empty text", "", 20, false, 0, 0, 0, 0},
        {"zero wrap width does not wrap", "ab cd", 20, true, 0, 50, 24, 1},
    };
    for (const auto& c : cases) {
        TextSettings s;
        s.fontSize = c.fontSize;
        s.wrap = c.wrap;
        s.width = c.width;
        const TextLayout lay = LayoutText(c.text, s);
        EXPECT_FLOAT_EQ(lay.width, c.wantWidth) << c.what;
        EXPECT_FLOAT_EQ(lay.height, c.wantHeight) << c.what;
        EXPECT_EQ(lay.lines.size(), c.lines) << c.what;
    }
}

TEST(TextMetricsTest, ColourTagsColourTheirCharactersAndRichTextCanBeOff) {
    TextSettings s;
    s.fontSize = 10;
    s.color = {0, 0, 1, 1};
    // The tag's last two digits are alpha, hex 80 = 128 out of 255. The closing tag brings back
    // the colour from the settings, so the third glyph is blue again.
    const TextLayout lay = LayoutText("a<color=#ff000080>b</color>c", s);
    ASSERT_EQ(lay.glyphs.size(), 3u);
    EXPECT_EQ(lay.glyphs[0].color, (Color{0, 0, 1, 1}));
    EXPECT_FLOAT_EQ(lay.glyphs[1].color.r, 1);
    EXPECT_NEAR(lay.glyphs[1].color.a, 128 / 255.0f, 1e-6);
    EXPECT_EQ(lay.glyphs[2].color, (Color{0, 0, 1, 1}));
    s.richText = false;
    // With rich text off, the tags' own characters count too: 8 characters of 5 units make 40.
    EXPECT_FLOAT_EQ(LayoutText("<b>a</b>", s).width, 40);  // every character shown
    EXPECT_EQ(StripRichText("<color=red>x</color> <size=3>y</size><z>"), "x y<z>");
}

TEST(TextMetricsTest, OneCharacterAdvancesAsItDoesInALine) {
    struct Case {
        char32_t c;
        float size;
        float advance;
    };
    // Sizes of zero and below must give no advance rather than a negative one, which would move
    // later characters backwards.
    const Case cases[] = {{U'a', 20, 10},          {U' ', 15, 7.5f}, {U'中', 20, 20}, {U'가', 10, 10},
                          {U'\U0001F600', 12, 12}, {U'a', 0, 0},     {U'中', -4, 0}};
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(CharacterAdvance(c.c, c.size), c.advance) << static_cast<uint32_t>(c.c);
    }
    TextSettings s;
    s.fontSize = 18;
    std::string text = "a中b";
    // At size 18 this is 9 + 18 + 9 = 36, so a line's width is the plain sum of its characters'
    // advances.
    EXPECT_FLOAT_EQ(MeasureTextWidth(text, s), CharacterAdvance(U'a', 18) * 2 + CharacterAdvance(U'中', 18));
}

TEST(TextMetricsTest, Utf16CountsAndPrefixesNeverSplitACharacter) {
    struct Case {
        std::string text;
        size_t units;
        size_t prefix3Bytes;  // bytes of the longest prefix of at most 3 units
    };
    // The literals are split because a hex escape takes in every hex digit after it: the a or b
    // that follows would become part of the byte. A character outside the 16-bit range counts two
    // units, so of two such characters only the first fits into three units, giving 4 bytes and 2
    // units, not half of the second.
    const std::vector<Case> cases = {
        {"abcd", 4, 3},
        {"\xE4\xBD\xA0"
         "ab",
         3, 5},
        {"a\xF0\x9F\x98\x80"
         "b",
         4, 5},
        {"\xF0\x9F\x98\x80\xF0\x9F\x98\x80", 4, 4},
        {"\xFF"
         "a",
         2, 2},  // an invalid byte counts one unit
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Utf16Length(c.text), c.units) << c.text;
        EXPECT_EQ(Utf16Prefix(c.text, 3).size(), c.prefix3Bytes) << c.text;
    }
}

}  // namespace
}  // namespace eng
