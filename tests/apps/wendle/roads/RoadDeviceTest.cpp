// The device a road runs on: a fresh one of its own for each run, so a road says the same run after run, unless a
// device is given; the player's own device is left as it was.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <future>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "apps/wendle/ProgramRun.h"
#include "Roads.h"

namespace wendle::test {
namespace {

/// A temporary folder of the test's own that every run of the program shares (the folder its default sandbox lies
/// in) while it lives, as the runs a player makes on one phone share it; removed when it goes.
class SharedTmpDir {
public:
    SharedTmpDir() {
        std::string dir = (std::filesystem::temp_directory_path() / "wendle-device-XXXXXX").string();
        if (::mkdtemp(dir.data()) != nullptr) {
            dir_ = dir;
        }
        if (const char* now = std::getenv("TMPDIR")) {
            saved_ = now;
        }
        ::setenv("TMPDIR", dir_.c_str(), 1);
    }
    ~SharedTmpDir() {
        if (saved_) {
            ::setenv("TMPDIR", saved_->c_str(), 1);
        } else {
            ::unsetenv("TMPDIR");
        }
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    SharedTmpDir(const SharedTmpDir&) = delete;
    SharedTmpDir& operator=(const SharedTmpDir&) = delete;

    [[nodiscard]] const std::string& Path() const { return dir_; }
    /// The player's device: the program's default sandbox in this folder.
    [[nodiscard]] std::string Device() const {
        return dir_ + "/wendle-sandbox-" + std::to_string(::getuid()) + "/persistent";
    }

private:
    std::string dir_;
    std::optional<std::string> saved_;
};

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
    const std::string settings = tmp.Device() + "/settings.json";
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
    EXPECT_FALSE(std::filesystem::exists(tmp.Device())) << "no default sandbox was made";

    // Without the option the road runs on its own fresh device again, as its first run did.
    const ProgramRun fresh = RunWendle({"--road", "daily-sign", "--seconds", kLoginRunSeconds}, 120);
    ASSERT_EQ(fresh.status, 0) << fresh.output;
    EXPECT_EQ(RoadLines(fresh.output), RoadLines(first.output)) << fresh.output;
}

}  // namespace
}  // namespace wendle::test
