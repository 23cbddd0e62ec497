// The device a road runs on: a fresh one of its own for each run, so a road says the same run after run, unless a
// device is given; the player's own device is left as it was.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <future>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "apps/wendle/ProgramRun.h"
#include "Roads.h"

namespace wendle::test {
namespace {

/// The player's device of the runs in `tmp`: the program's default sandbox there.
std::string Device(const SharedTmpDir& tmp) {
    return tmp.Path() + "/wendle-sandbox-" + std::to_string(::getuid()) + "/persistent";
}

std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Every road twice on one phone: the second run finds the device the first left (the month card shown today, the
// share's cool-down, the day's draws, the returning pop-up's showing) only in the road's own sandbox, which each
// run empties first, so it prints the same road lines. The player's device that a run without a road keeps is
// neither read nor touched by the roads.
TEST(WendleProgramTest, EveryRoadRunTwiceOnOnePhonePrintsTheSameRoadLinesAndLeavesThePlayersDeviceAlone) {
    const SharedTmpDir tmp;
    ASSERT_FALSE(tmp.Path().empty());
    const ProgramRun player = RunWendle({"--seconds", kLoginRunSeconds});
    ASSERT_EQ(player.status, 0) << player.output;
    const std::string settings = Device(tmp) + "/settings.json";
    const std::string before = ReadAll(settings);
    ASSERT_FALSE(before.empty()) << "a run without a road keeps its settings on the player's device";

    const auto twice = [](std::string road) {
        const std::vector<std::string> args = {"--road", road, "--seconds", kLoginRunSeconds};
        ProgramRun first = RunWendle(args, 120);
        return std::make_pair(std::move(first), RunWendle(args, 120));
    };
    std::vector<std::future<std::pair<ProgramRun, ProgramRun>>> runs;
    for (const wendle::app::Roads::Road& road : wendle::app::Roads::Table()) {
        runs.push_back(std::async(std::launch::async, twice, std::string(road.name)));
    }
    for (size_t i = 0; i < runs.size(); ++i) {
        SCOPED_TRACE(wendle::app::Roads::Table()[i].name);
        const auto [first, second] = runs[i].get();
        EXPECT_EQ(first.status, 0) << first.output;
        EXPECT_EQ(second.status, 0) << second.output;
        EXPECT_FALSE(RoadLines(first.output).empty()) << first.output;
        EXPECT_EQ(RoadLines(second.output), RoadLines(first.output)) << second.output;
    }
    EXPECT_EQ(ReadAll(settings), before) << "the roads never wrote to the player's device";
}

// A device given by --sandbox is taken as it is: on it the second run of the daily sign-in finds today's month card
// shown and the day signed, as a player's second visit does, and the folder keeps what the runs left.
TEST(WendleProgramTest, ARoadOnAGivenSandboxFindsTheDeviceAsTheLastRunLeftIt) {
    const SharedTmpDir tmp;
    ASSERT_FALSE(tmp.Path().empty());
    const std::string device = tmp.Path() + "/phone";
    const std::vector<std::string> args = {"--road", "daily-sign", "--sandbox", device, "--seconds", kLoginRunSeconds};
    const ProgramRun first = RunWendle(args, 120);
    ASSERT_EQ(first.status, 0) << first.output;
    EXPECT_TRUE(std::filesystem::exists(device + "/persistent/settings.json"));
    const ProgramRun second = RunWendle(args, 120);
    EXPECT_NE(RoadLines(second.output), RoadLines(first.output)) << second.output;
    EXPECT_FALSE(std::filesystem::exists(Device(tmp))) << "no default sandbox was made";

    // Without the option the road runs on its own fresh device again, as its first run did.
    const ProgramRun fresh = RunWendle({"--road", "daily-sign", "--seconds", kLoginRunSeconds}, 120);
    ASSERT_EQ(fresh.status, 0) << fresh.output;
    EXPECT_EQ(RoadLines(fresh.output), RoadLines(first.output)) << fresh.output;
}

// The campaign's face comes on a device's second arrival while a campaign runs, and holds the hall's later pop-ups
// back until it is closed: on a given sandbox the second run of the campaign-plays road closes it by its button as a
// player does, and then goes the first run's way.
TEST(WendleProgramTest, ASecondArrivalClosesTheCampaignsFaceAndGoesTheFirstRunsWay) {
    const SharedTmpDir tmp;
    ASSERT_FALSE(tmp.Path().empty());
    const std::vector<std::string> args = {"--road",    "campaign-plays", "--sandbox", tmp.Path() + "/phone",
                                           "--seconds", kLoginRunSeconds};
    const ProgramRun first = RunWendle(args, 120);
    ASSERT_EQ(first.status, 0) << first.output;
    const ProgramRun second = RunWendle(args, 120);
    ASSERT_EQ(second.status, 0) << second.output;
    std::vector<std::string> expected = {"road campaign-plays: press UICampaignPopUp/btnClose"};
    const std::vector<std::string> firstLines = RoadLines(first.output);
    expected.insert(expected.end(), firstLines.begin(), firstLines.end());
    EXPECT_EQ(RoadLines(second.output), expected) << second.output;
}

}  // namespace
}  // namespace wendle::test
