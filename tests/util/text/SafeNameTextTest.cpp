// Names put into marked-up texts: the angle brackets replaced and the cut on whole code points.
#include <cstddef>
#include <string>

#include <gtest/gtest.h>

#include "util/text/SafeNameText.h"

namespace wendle::text {
namespace {

struct Case {
    const char* name;
    std::string in;
    size_t max;
    std::string out;
};

TEST(SafeNameTextTest, ReplacesTheBracketsAndCutsOnlyBetweenCodePoints) {
    const Case cases[] = {
        {"plain", "North", kSafeNameMax, "North"},
        {"a colour tag cannot open", "<color=red>Boss</color>", kSafeNameMax, "[color=red]Boss[/color]"},
        {"empty", "", kSafeNameMax, ""},
        {"cut at the limit", "abcdef", 3, "abc"},
        // "é" is two bytes and "😀" four: the cut counts them as one each and never splits them.
        {"two-byte code points", "\xC3\xA9\xC3\xA9\xC3\xA9", 2, "\xC3\xA9\xC3\xA9"},
        {"four-byte code point kept whole",
         "a\xF0\x9F\x98\x80"
         "b",
         2, "a\xF0\x9F\x98\x80"},
        {"ill-formed byte becomes one replacement",
         "a\xFF"
         "b",
         kSafeNameMax,
         "a\xEF\xBF\xBD"
         "b"},
        {"a cut-short sequence at the end", "ab\xE2\x82", kSafeNameMax, "ab\xEF\xBF\xBD"},
        {"limit zero", "abc", 0, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SafeNameText(c.in, c.max), c.out) << c.name;
    }
}

}  // namespace
}  // namespace wendle::text
