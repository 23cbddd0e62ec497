// The host's splash list: its entries, their names and times, and which are videos and pictures.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/states/SplashList.h"

namespace wendle::test {
namespace {

// Checks the free functions that cut a semicolon-separated list into entries, take an entry apart
// into name and show time, and tell videos from pictures. The rows are literal inputs with
// expected results, so no test depends on another.
TEST(SplashListTest, EntriesSplitAtSemicolonsWithoutEmptyOnes) {
    EXPECT_EQ(SplitSplashList("a.png;;b.jpg:2;"), (std::vector<std::string>{"a.png", "b.jpg:2"}));
    EXPECT_TRUE(SplitSplashList("").empty());
    EXPECT_TRUE(SplitSplashList(";;").empty());
}

TEST(SplashListTest, AnEntryGivesItsNameAndATimeThatIsANumber) {
    struct Case {
        const char* entry;
        const char* name;
        float time;
    };
    // 1.3 stands in when the text after the colon is missing, empty, not a number, nan or beyond a
    // float's range, as 1e39 is. Parsing is lenient about spaces, a plus sign and thousands
    // commas, so " +1,000.5 " gives 1000.5, and of "1:2" only the 1 counts.
    const Case cases[] = {
        {"logo.png", "logo.png", 1.3f}, {"health.jpg:2.5", "health.jpg", 2.5f},
        {"a.png:x", "a.png", 1.3f},     {"a.png: +1,000.5 ", "a.png", 1000.5f},
        {"a.png:2e-1", "a.png", 0.2f},  {"a.png:1:2", "a.png", 1.0f},
        {"a.png:", "a.png", 1.3f},      {"a.png:1e39", "a.png", 1.3f},
        {"a.png:nan", "a.png", 1.3f},   {"intro.mp4:3", "intro.mp4", 3.0f},
    };
    for (const Case& c : cases) {
        const SplashEntry e = ParseSplashEntry(c.entry);
        EXPECT_EQ(e.name, c.name) << c.entry;
        EXPECT_FLOAT_EQ(e.showTime, c.time) << c.entry;
    }
}

TEST(SplashListTest, VideosByTheWholeEntryPicturesByTheNamesExtension) {
    struct Case {
        const char* text;
        bool video, picture;
    };
    // The video check is case-sensitive and sees the time suffix, so intro.mp4:3 fails it; the
    // picture check ignores case but needs a dot.
    const Case cases[] = {
        {"intro.mp4", true, false}, {"intro.mp4:3", false, false}, {"INTRO.MP4", false, false},
        {"LOGO.PNG", false, true},  {"a.Jpg", false, true},        {"logo.gif", false, false},
        {"png", false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IsSplashVideo(c.text), c.video) << c.text;
        EXPECT_EQ(IsSplashPicture(c.text), c.picture) << c.text;
    }
}

}  // namespace
}  // namespace wendle::test
