// A battle-sized walk repeats bit for bit: 200 units on a level-5 path grid among 300 buildings.
#include <string>

#include <gtest/gtest.h>

#include "NavigationScenario.h"
#include "support/EngineHarness.h"

namespace wendle::test {
namespace {

std::string Walk(int& moving) {
    eng::test::EngineHarness h;
    NavigationScenario s(200, 300, 20);
    for (int i = 0; i < 600; ++i) {
        s.Step();
    }
    moving = 0;
    for (const auto e : s.Units()) {
        moving += s.World().Entities().GetComponent<LinearMoveSpeed>(e).value > 0 ? 1 : 0;
    }
    return s.Digest();
}

TEST(NavigationDeterminismTest, SixHundredStepsOfTwoHundredUnitsGiveEqualDigestsTwice) {
    int movingA = 0;
    int movingB = 0;
    const std::string a = Walk(movingA);
    const std::string b = Walk(movingB);
    EXPECT_EQ(a, b);
    EXPECT_EQ(movingA, movingB);
    EXPECT_GT(movingA, 0);  // the scenario really moves units
}

}  // namespace
}  // namespace wendle::test
