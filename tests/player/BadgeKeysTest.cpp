// The word-at-a-time key comparisons agree with plain text comparisons at every length around their word sizes,
// whichever byte differs and wherever a comma sits.
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "player/BadgeKeys.h"

namespace wendle::test {
namespace {

TEST(BadgeKeysTest, SameAndCommaAgreeWithPlainComparisonsAtEveryLengthAndPlace) {
    for (size_t n = 0; n <= 20; ++n) {
        // The texts sit at an odd place inside longer buffers, so a word read past either end would show.
        const std::string bufferA = "#" + std::string(n, 'k') + "#";
        const std::string_view a(bufferA.data() + 1, n);
        EXPECT_TRUE(badge_keys::Same(a, a)) << n;
        EXPECT_FALSE(badge_keys::HasComma(a)) << n;
        EXPECT_EQ(badge_keys::CommaIn(a), std::string_view::npos) << n;
        for (size_t at = 0; at < n; ++at) {
            std::string bufferB = bufferA;
            bufferB[at + 1] = 'j';
            const std::string_view b(bufferB.data() + 1, n);
            EXPECT_FALSE(badge_keys::Same(a, b)) << n << " differs at " << at;
            EXPECT_FALSE(badge_keys::Same(b, a)) << n << " differs at " << at;
            bufferB[at + 1] = ',';
            EXPECT_TRUE(badge_keys::HasComma(b)) << n << " comma at " << at;
            EXPECT_EQ(badge_keys::CommaIn(b), b.find(',')) << n << " comma at " << at;
        }
        if (n > 0) {
            EXPECT_FALSE(badge_keys::Same(a, a.substr(1))) << n;
            EXPECT_FALSE(badge_keys::Same(a.substr(1), a)) << n;
        }
    }
    // Bytes around the comma that a word-wide test could mistake for one.
    for (const char* text : {"+-./", "\x2b\x2d\x2c\xac", "\xac\xac\xac\xac\xac", "a,b", ",", "abcdefgh,"}) {
        const std::string_view t(text);
        EXPECT_EQ(badge_keys::HasComma(t), t.find(',') != std::string_view::npos) << t;
        EXPECT_EQ(badge_keys::CommaIn(t), t.find(',')) << t;
    }
}

}  // namespace
}  // namespace wendle::test
