// The process-wide text keys: first-use order, repeated texts, unknown keys, and the two shorthands.
#include <fstream>

#include <gtest/gtest.h>

#include "support/DebugSwitch.h"
#include "support/EngineHarness.h"
#include "util/game/StringMap.h"
#include "util/io/UtilityFile.h"
#include "util/log/DebugConfig.h"

namespace wendle::test {
namespace {

// Checks that the map gives each distinct text the next key, counting from 1, and turns keys back
// into texts. Each test creates its own engine harness before touching the shared instance, and
// the literal keys hold only if the map starts empty. Known texts leave the count alone, and
// failed look-ups log an error.
TEST(StringMapTest, KeysFollowFirstUseAndReadBack) {
    eng::test::EngineHarness h;
    StringMap& map = *StringMap::Instance();
    struct Case {
        const char* text;
        // Empty text is an ordinary entry with its own key, and case matters: "Walk" gets 4
        // although "walk" already has 2.
        int32_t key;
    } cases[] = {{"hero_1.plist", 1}, {"walk", 2}, {"hero_1.plist", 1}, {"", 3}, {"Walk", 4}, {"walk", 2}};
    for (const auto& c : cases) {
        EXPECT_EQ(map.GetKey(c.text), c.key) << c.text;
    }
    EXPECT_EQ(map.Count(), 4u) << "a known text adds nothing";
    EXPECT_EQ(map.GetValue(1), "hero_1.plist");
    EXPECT_EQ(map.GetValue(4), "Walk");
    // The shorthands work on the same map: four texts are known, so "run" becomes the fifth.
    EXPECT_EQ(GetStringMapKey("run"), 5);
    EXPECT_EQ(GetStringMapValue(5), "run");
    EXPECT_EQ(GetStringMapKey("walk"), 2);
}

TEST(StringMapTest, AKeyNoTextHasGivesTheEmptyTextAndAnError) {
    eng::test::EngineHarness h;
    // The error goes through the debug logger, which writes while the debug switch is on.
    ASSERT_TRUE(wendle::test::SetDebugSwitch(true));
    (void)GetStringMapKey("a");
    // Only key 1 is in use here, so 2 is the nearest key above the range and 0 the nearest below.
    for (int32_t key : {0, 2, -1, INT32_MAX}) {
        // A fresh capture for each key keeps an earlier key's error from satisfying this check.
        eng::test::LogCapture log;
        EXPECT_EQ(GetStringMapValue(key), "") << key;
        EXPECT_TRUE(log.Contains("no text has the key " + std::to_string(key))) << key;
    }
}

TEST(StringMapTest, FirstAndSecondTextsGetKeysOneAndTwoAndAskingAgainAddsNothing) {
    eng::test::EngineHarness h;
    StringMap& map = *StringMap::Instance();
    EXPECT_EQ(map.GetKey("plist_unit"), 1);
    EXPECT_EQ(map.GetKey("plist_effect"), 2);
    EXPECT_EQ(map.GetKey("plist_unit"), 1);
    EXPECT_EQ(map.Count(), 2u);
    EXPECT_EQ(map.GetValue(2), "plist_effect");
}

TEST(StringMapTest, KeysZeroAndOnePastTheCountGiveTheEmptyTextAndLog) {
    eng::test::EngineHarness h;
    ASSERT_TRUE(wendle::test::SetDebugSwitch(true));
    StringMap& map = *StringMap::Instance();
    (void)map.GetKey("walk");
    (void)map.GetKey("run");
    for (const auto key : {int32_t{0}, static_cast<int32_t>(map.Count() + 1)}) {
        eng::test::LogCapture log;
        EXPECT_EQ(map.GetValue(key), "") << key;
        EXPECT_EQ(log.Count(eng::LogType::Error), 1u) << key;
    }
    EXPECT_EQ(map.Count(), 2u) << "a failed look-up adds nothing";
}

}  // namespace
}  // namespace wendle::test
