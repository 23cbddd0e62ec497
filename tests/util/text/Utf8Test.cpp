// UTF-8 repair, trimming, and counting and cutting by UTF-16 units.
#include <gtest/gtest.h>

#include "util/text/Utf8.h"

namespace wendle::text {
namespace {

// Checks the UTF-8 helpers that the caller uses to count, step through, cut, repair, encode and
// trim text. They share one rule for broken input: each ill-formed part counts as, or turns into,
// a single U+FFFD, so lengths, steps and repaired text agree with each other.
TEST(Utf8Test, CountsUtf16Units) {
    struct Case {
        std::string_view text;
        size_t units;
    };
    const Case cases[] = {
        {"", 0},
        {"abc", 3},
        {"日本語", 3},
        {"\xF0\x9F\x98\x80", 2},  // U+1F600 needs a surrogate pair
        {"a\xFF"
         "b",
         3},  // a broken byte counts as its replacement character
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Utf16Length(c.text), c.units) << c.text;
    }
}

TEST(Utf8Test, NextCodePointStepsOverWholeAndBrokenSequences) {
    // After the emoji come a lone bad byte and a three-byte sequence cut short after two bytes.
    const std::string_view text = "a\xC3\xA9\xE4\xB8\xAD\xF0\x9F\x98\x80\xFF\xE4\xB8z";
    const char32_t want[] = {U'a', U'é', U'中', U'\U0001F600', 0xFFFD, 0xFFFD, U'z'};
    // Index after each step. The cut-short sequence is one step from 11 to 13, and the z that
    // breaks it off is read as a character of its own.
    const size_t ends[] = {1, 3, 6, 10, 11, 13, 14};
    size_t i = 0;
    for (size_t k = 0; k < std::size(want); ++k) {
        // An assertion that ends the test, so a wrong step cannot lead to a read past the end of
        // the text.
        ASSERT_LT(i, text.size());
        EXPECT_EQ(NextCodePoint(text, i), want[k]) << k;
        EXPECT_EQ(i, ends[k]) << k;
    }
    EXPECT_EQ(i, text.size());
}

TEST(Utf8Test, PrefixNeverSplitsACharacter) {
    EXPECT_EQ(Utf16Prefix("abcdef", 3), "abc");
    EXPECT_EQ(Utf16Prefix("日本語", 2), "日本");
    // The literal is split because b is a hex digit and would otherwise be taken into the escape
    // before it.
    EXPECT_EQ(Utf16Prefix("a\xF0\x9F\x98\x80"
                          "b",
                          2),
              "a")
        << "half a surrogate pair is left out";
    EXPECT_EQ(Utf16Prefix("a\xF0\x9F\x98\x80"
                          "b",
                          3),
              "a\xF0\x9F\x98\x80");
    EXPECT_EQ(Utf16Prefix("ab", 10), "ab");
}

TEST(Utf8Test, RepairsIllFormedSequences) {
    struct Case {
        std::string_view in;
        std::string_view out;
    };
    const Case cases[] = {
        {"plain", "plain"},
        {"\xC3\xA9", "\xC3\xA9"},
        {"a\xFF", "a\xEF\xBF\xBD"},
        {"\xC0\xAF", "\xEF\xBF\xBD\xEF\xBF\xBD"},                  // overlong form
        {"\xED\xA0\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},  // a surrogate
        {"\xE6\x97", "\xEF\xBF\xBD"},                              // truncated: one replacement for the subpart
        {"\xF4\x90\x80\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},  // above U+10FFFF
    };
    for (const Case& c : cases) {
        // A text is valid exactly when the repair has nothing to change, so the expected output
        // serves both checks.
        EXPECT_EQ(IsValidUtf8(c.in), c.in == c.out);
        EXPECT_EQ(SanitizeUtf8(c.in), c.out);
    }
}

TEST(Utf8Test, EncodesCodePoints) {
    struct Case {
        char32_t cp;
        std::string_view utf8;
    };
    // The cases sit on both sides of each change in length: 7F is the last one-byte code point and
    // 80 the first of two bytes, then 7FF and 800, and FFFF and 10000.
    const Case cases[] = {
        {U'\x7F', "\x7F"},
        {U'\x80', "\xC2\x80"},
        {U'\x7FF', "\xDF\xBF"},
        {U'\x800', "\xE0\xA0\x80"},
        {U'\xFFFF', "\xEF\xBF\xBF"},
        {U'\x10000', "\xF0\x90\x80\x80"},
        {U'\x10FFFF', "\xF4\x8F\xBF\xBF"},
        {char32_t{0xD800}, "\xEF\xBF\xBD"},    // a surrogate has no UTF-8 form
        {char32_t{0x110000}, "\xEF\xBF\xBD"},  // beyond the last code point
    };
    for (const Case& c : cases) {
        // Starts with a letter to show that the encoded bytes are added after existing text.
        std::string out = "a";
        AppendUtf8(out, c.cp);
        EXPECT_EQ(out, "a" + std::string(c.utf8)) << static_cast<uint32_t>(c.cp);
        EXPECT_TRUE(IsValidUtf8(out));
    }
}

TEST(Utf8Test, TrimsWhiteSpaceOrBlanks) {
    EXPECT_EQ(TrimWhiteSpace(" \t key \xE3\x80\x80"), "key") << "the ideographic space is white space";
    // The bytes C2 A0 are the no-break space, which counts as white space here.
    EXPECT_EQ(TrimWhiteSpace("\xC2\xA0x\xC2\xA0"), "x");
    EXPECT_EQ(TrimWhiteSpace("   "), "");
    // Only the ends are trimmed; the blank between v and a stays.
    EXPECT_EQ(TrimBlanks(" \tv a\t "), "v a");
    EXPECT_EQ(TrimBlanks("\xE3\x80\x80v"), "\xE3\x80\x80v") << "only spaces and tabs";
    EXPECT_EQ(AsciiToLower("HeRo_Name"), "hero_name");
}

}  // namespace
}  // namespace wendle::text
