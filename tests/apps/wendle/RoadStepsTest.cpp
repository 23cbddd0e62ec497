// A road as a sequence of steps: taken in order, stopped at the first that fails, each line made when reached.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "RoadSteps.h"
#include "support/EngineHarness.h"

namespace wendle::test {
namespace {

using app::RoadStep;
using app::RoadSteps;

TEST(RoadStepsTest, ASequenceGoesInOrderStopsAtTheFirstFailingStepAndMakesEachLineWhenReached) {
    eng::test::EngineHarness h;
    std::vector<std::string> lines;
    RoadSteps steps(h.GetEngine(), 0.0, [&](const std::string& line) { lines.push_back(line); });
    int counter = 0;
    const RoadStep count = [&](RoadSteps&) { return ++counter > 0; };
    const RoadStep stop = [](RoadSteps& s) {
        s.Say("stopped");
        return false;
    };
    const RoadStep counted = app::road::Line([&] { return "counted " + std::to_string(counter); });

    EXPECT_EQ(steps.Run({count, counted, app::road::Say("plain"), count, counted}), 0);
    EXPECT_EQ(lines, (std::vector<std::string>{"counted 1", "plain", "counted 2"}));

    lines.clear();
    EXPECT_EQ(steps.Run({count, stop, count, counted}), 1);
    EXPECT_EQ(lines, (std::vector<std::string>{"stopped"}));
    EXPECT_EQ(counter, 3) << "no step after the failing one is taken";

    lines.clear();
    EXPECT_TRUE(steps.Go({}));
    EXPECT_FALSE(steps.Go({count, [&](RoadSteps& s) { return s.Go({counted, stop}); }, counted}));
    EXPECT_EQ(lines, (std::vector<std::string>{"counted 4", "stopped"})) << "a nested sequence stops its parent";
    EXPECT_EQ(steps.Fail("no host"), 1);
    EXPECT_EQ(lines.back(), "no host");
}

// A step time of 0 makes each wait a single look, so nothing runs on the wall clock.
TEST(RoadStepsTest, AWaitThatNeverComesAndAWidgetThatIsNotThereStopTheRoadSayingWhat) {
    eng::test::EngineHarness h;
    std::vector<std::string> lines;
    RoadSteps steps(h.GetEngine(), 0.0, [&](const std::string& line) { lines.push_back(line); });
    EXPECT_EQ(steps.Run({app::road::Wait([] { return false; }, "miracle"), app::road::Say("after")}), 1);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].rfind("no miracle within", 0), 0u) << lines[0];

    lines.clear();
    EXPECT_EQ(steps.Run({app::road::Press([] { return nullptr; }, "row 3's buy button")}), 1);
    EXPECT_EQ(lines, (std::vector<std::string>{"press row 3's buy button refused: there is none"}));
}

// The requests a road has seen go by are printed once each, however often the step comes.
TEST(RoadStepsTest, APrintSentStepPrintsEachRequestOfItsCommandOnce) {
    eng::test::EngineHarness h;
    std::vector<std::string> lines;
    RoadSteps steps(h.GetEngine(), 0.0, [&](const std::string& line) { lines.push_back(line); });
    steps.frames.requests["game.a"] = {R"({"id":1})"};
    steps.frames.requests["game.b"] = {"{}"};
    const RoadStep sentA = app::road::PrintSent("game.a");

    EXPECT_EQ(steps.Run({sentA, sentA, app::road::PrintSent("game.none")}), 0);
    EXPECT_EQ(lines, (std::vector<std::string>{R"(-> game.a {"id":1})"}));
    steps.frames.requests["game.a"].push_back(R"({"id":2})");
    EXPECT_EQ(steps.Run({sentA}), 0);
    EXPECT_EQ(lines.back(), R"(-> game.a {"id":2})");
    EXPECT_EQ(lines.size(), 2u);
}

}  // namespace
}  // namespace wendle::test
