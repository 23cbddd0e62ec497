// What a player can press on the roads' screens: every road run with the reach check, which after every frame
// ray-casts the centre of each widget a player could press on the shown dialogs. A widget that no frame reaches on
// the screen (covered, off the screen, outside a list's viewport that does not scroll it in) fails its road.
#include <future>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "apps/wendle/ProgramRun.h"
#include "Roads.h"

namespace wendle::test {
namespace {

/// The reach check's lines of a run's output.
std::vector<std::string> NeverReached(const std::string& output) {
    std::vector<std::string> lines;
    std::istringstream in(output);
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("reach: ", 0) == 0) {
            lines.push_back(line);
        }
    }
    return lines;
}

TEST(WendleProgramTest, EveryRoadReachesEveryWidgetItsScreensShowOnTheScreen) {
    const auto run = [](std::string road) {
        return RunWendle({"--road", std::move(road), "--reach-check", "--seconds", kLoginRunSeconds}, 120);
    };
    std::vector<std::future<ProgramRun>> runs;
    for (const wendle::app::Roads::Road& road : wendle::app::Roads::Table()) {
        runs.push_back(std::async(std::launch::async, run, std::string(road.name)));
    }
    for (size_t i = 0; i < runs.size(); ++i) {
        SCOPED_TRACE(wendle::app::Roads::Table()[i].name);
        const ProgramRun r = runs[i].get();
        EXPECT_EQ(NeverReached(r.output), std::vector<std::string>{});
        EXPECT_EQ(r.status, 0) << r.output;
    }
}

}  // namespace
}  // namespace wendle::test
