// The recorded battle fixtures of testdata/battle run in full: the per-step state digest and the
// trace digest equal their goldens, twice in one process, whatever ran before. F0 ends by its
// time-out; F1, on the fixtures' own config package, ends when its attackers have destroyed
// every building, whatever the frame rate and with or without the presentation.
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "BattleFixtureRun.h"

namespace wendle::test {
namespace {

TEST(BattleFixtureTest, TheTimeOutFixtureEndsOnceByItsTimeOutWithItsGoldenDigests) {
    const FixtureRun first = RunFixture("f0.json");
    EXPECT_TRUE(first.over);
    EXPECT_EQ(first.finishRequests, 1);
    // 300 s of fighting in 0.0333 s steps: the time-out fires at the 9010th fighting step.
    EXPECT_EQ(first.fightingSteps, 9010);
    EXPECT_GT(first.traceBytes, 0u);
    EXPECT_EQ(first.stateMd5, FixtureGolden("f0.golden", "state")) << "state " << first.stateMd5;
    EXPECT_EQ(first.traceMd5, FixtureGolden("f0.golden", "trace")) << "trace " << first.traceMd5;

    const FixtureRun second = RunFixture("f0.json");
    EXPECT_EQ(second.stateMd5, first.stateMd5);
    EXPECT_EQ(second.traceMd5, first.traceMd5);
}

TEST(BattleFixtureTest, TheFightFixtureEndsOnceWithEveryBuildingDestroyedAndItsGoldenDigests) {
    // After F0 in the same process, and twice: nothing of an earlier battle may leak into it.
    (void)RunFixture("f0.json");
    const FixtureRun first = RunFixture("f1.json");
    EXPECT_TRUE(first.over);
    EXPECT_EQ(first.finishRequests, 1);
    // The world placed the three buildings after the defender's hero (1, its skill 2) and units
    // (3, 4), and the death check collected every one of them.
    EXPECT_EQ(first.defenderBuildings, 3u);
    EXPECT_EQ(first.buildings, (std::vector<std::string>{"5", "6", "7"}));
    for (const std::string& building : first.buildings) {
        EXPECT_NE(std::find(first.dead.begin(), first.dead.end(), building), first.dead.end()) << building;
    }
    EXPECT_GT(first.livingAttackers, 0u);
    // Well before the 9010th fighting step of the time-out.
    EXPECT_GT(first.fightingSteps, 400);
    EXPECT_LT(first.fightingSteps, 4500);
    EXPECT_EQ(first.stateMd5, FixtureGolden("f1.golden", "state")) << "state " << first.stateMd5;
    EXPECT_EQ(first.traceMd5, FixtureGolden("f1.golden", "trace")) << "trace " << first.traceMd5;

    const FixtureRun second = RunFixture("f1.json");
    EXPECT_EQ(second.stateMd5, first.stateMd5);
    EXPECT_EQ(second.traceMd5, first.traceMd5);
    EXPECT_EQ(second.fightingSteps, first.fightingSteps);

    // One script read once and run twice: the battles work on copies of its records.
    const std::optional<BattleScript> script = ReadFixtureScript("f1.json");
    ASSERT_TRUE(script);
    EXPECT_EQ(RunFixtureScript(*script).stateMd5, first.stateMd5);
    EXPECT_EQ(RunFixtureScript(*script).stateMd5, first.stateMd5);
}

TEST(BattleFixtureTest, TheFightFixturesDigestsDependNeitherOnTheFrameRateNorOnThePresentation) {
    const std::optional<BattleScript> script = ReadFixtureScript("f1.json");
    ASSERT_TRUE(script);
    const struct {
        const char* name;
        FixtureFrames frames;
    } cases[] = {
        {"30 frames a second", {1.0 / 30, true}},
        {"60 frames a second", {1.0 / 60, true}},
        {"144 frames a second", {1.0 / 144, true}},
        {"presentation off", {0, false}},
    };
    for (const auto& c : cases) {
        const FixtureRun run = RunFixtureScript(*script, {}, c.frames);
        EXPECT_TRUE(run.over) << c.name;
        EXPECT_EQ(run.finishRequests, 1) << c.name;
        EXPECT_EQ(run.stateMd5, FixtureGolden("f1.golden", "state")) << c.name;
        EXPECT_EQ(run.traceMd5, FixtureGolden("f1.golden", "trace")) << c.name;
    }
}

}  // namespace
}  // namespace wendle::test
