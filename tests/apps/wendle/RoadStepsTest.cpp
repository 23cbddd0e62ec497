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

// Steps are plain callables that return whether the road goes on, so the test builds its own
// beside those of app::road. One counter runs through all the sequences below, which lets the
// printed numbers show which steps were taken.
TEST(RoadStepsTest, ASequenceGoesInOrderStopsAtTheFirstFailingStepAndMakesEachLineWhenReached) {
    eng::test::EngineHarness h;
    std::vector<std::string> lines;
    RoadSteps steps(h.GetEngine(), 0.0, [&](const std::string& line) { lines.push_back(line); });
    int counter = 0;
    // The counter starts at 0 and is raised before the comparison, so this step succeeds each
    // time; the counter tells how often it ran.
    const RoadStep count = [&](RoadSteps&) { return ++counter > 0; };
    const RoadStep stop = [](RoadSteps& s) {
        s.Say("stopped");
        return false;
    };
    // Line is given a function rather than a text. The same step object therefore prints "counted
    // 1" at its first place in the sequence and "counted 2" at its second.
    const RoadStep counted = app::road::Line([&] { return "counted " + std::to_string(counter); });

    EXPECT_EQ(steps.Run({count, counted, app::road::Say("plain"), count, counted}), 0);
    EXPECT_EQ(lines, (std::vector<std::string>{"counted 1", "plain", "counted 2"}));

    lines.clear();
    // The counter goes from 2 to 3 in the first step, then stop prints its line and returns false.
    // Run turns that into 1, where a sequence taken to its end gives 0.
    EXPECT_EQ(steps.Run({count, stop, count, counted}), 1);
    EXPECT_EQ(lines, (std::vector<std::string>{"stopped"}));
    EXPECT_EQ(counter, 3) << "no step after the failing one is taken";

    lines.clear();
    EXPECT_TRUE(steps.Go({}));
    // The counter reaches 4, the inner sequence prints "counted 4" and fails at stop, and its
    // false is what the middle step returns. Had the outer sequence gone on, its last step would
    // have printed "counted 4" once more.
    EXPECT_FALSE(steps.Go({count, [&](RoadSteps& s) { return s.Go({counted, stop}); }, counted}));
    EXPECT_EQ(lines, (std::vector<std::string>{"counted 4", "stopped"})) << "a nested sequence stops its parent";
    // Fail prints its text as a line and returns 1, the same value as a Run that stopped.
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
    // Searching backwards from position 0 can match only at the start of the line, so this checks
    // the prefix and leaves the wording of the time limit open.
    EXPECT_EQ(lines[0].rfind("no miracle within", 0), 0u) << lines[0];

    lines.clear();
    // The widget comes from a function called by the step, and a null result is a refusal, not a
    // crash. The second argument is only the name used in the line.
    EXPECT_EQ(steps.Run({app::road::Press([] { return nullptr; }, "row 3's buy button")}), 1);
    EXPECT_EQ(lines, (std::vector<std::string>{"press row 3's buy button refused: there is none"}));
}

TEST(RoadStepsTest, TheSentRequestsArePrintedOnceAndALinesStepPrintsWhatItSaysWhenReached) {
    eng::test::EngineHarness h;
    std::vector<std::string> lines;
    RoadSteps steps(h.GetEngine(), 0.0, [&](const std::string& line) { lines.push_back(line); });
    // Both steps are made before the request and the second row exist. Anything they copied when
    // made would be missing from the output below.
    std::vector<std::string> rows = {"row 1"};
    const RoadStep sent = app::road::PrintSent("game.buy");
    const RoadStep rowLines = app::road::Lines([&](RoadSteps& s) {
        for (const std::string& row : rows) {
            s.Say(row);
        }
    });
    steps.frames.requests["game.buy"].push_back(R"({"id":1})");
    steps.frames.requests["game.other"].push_back("{}");
    rows.push_back("row 2");

    // The first sent prints the request with id 1, and the second finds nothing new to print.
    EXPECT_EQ(steps.Run({sent, rowLines, sent}), 0);
    EXPECT_EQ(lines, (std::vector<std::string>{R"(-> game.buy {"id":1})", "row 1", "row 2"}))
        << "a request is printed once, and only the step's command's";

    lines.clear();
    steps.frames.requests["game.buy"].push_back(R"({"id":2})");
    // What was printed is remembered from one Run to the next: only id 2 comes out, though it is
    // under the same command as id 1.
    EXPECT_EQ(steps.Run({sent}), 0);
    EXPECT_EQ(lines, (std::vector<std::string>{R"(-> game.buy {"id":2})"}));
}

// An action and a check read the road's state when the sequence reaches them, not when it is written.
TEST(RoadStepsTest, AnActionRunsWhenReachedAndAFailedCheckStopsTheRoadWithItsWhy) {
    eng::test::EngineHarness h;
    std::vector<std::string> lines;
    RoadSteps steps(h.GetEngine(), 0.0, [&](const std::string& line) { lines.push_back(line); });
    int opened = 0;
    const RoadStep open = app::road::Do([&] { ++opened; });
    const RoadStep isOpen = app::road::Check([&] { return opened > 0; }, "nothing opened");

    // The check stands before the action that would satisfy it, so it sees opened at 0, prints its
    // reason and ends the road.
    EXPECT_EQ(steps.Run({isOpen, open}), 1);
    EXPECT_EQ(lines, (std::vector<std::string>{"nothing opened"}));
    EXPECT_EQ(opened, 0) << "the action after a failed check is not taken";

    lines.clear();
    // The same two step objects in the other order succeed, because the check reads opened again
    // and now finds 1.
    EXPECT_EQ(steps.Run({open, isOpen, app::road::Say("open")}), 0);
    EXPECT_EQ(lines, (std::vector<std::string>{"open"}));
    EXPECT_EQ(opened, 1);
}

}  // namespace
}  // namespace wendle::test
