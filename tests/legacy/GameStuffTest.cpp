// The holder of the rendered frame's timing: the budget at each target frame rate and the start time.
#include <gtest/gtest.h>

#include "engine/app/Application.h"
#include "engine/core/Clock.h"
#include "legacy/GameStuff.h"
#include "support/EngineHarness.h"

namespace wendle::legacy::test {
namespace {

TEST(GameStuffTest, BeginFrameNotesTheRealTimeAndBudgetsHalfATargetFrame) {
    struct Case {
        int targetFrameRate;
        float prefer;
    } cases[] = {
        {60, 0.5f / 60}, {30, 0.5f / 30}, {1, 0.5f}, {0, 10.0f}, {-1, 10.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.targetFrameRate);
        eng::test::EngineHarness h;
        h.RunFrames(3, 0.25);
        h.time().Advance(0.5);  // real time moves without a frame too
        eng::Application::Get().targetFrameRate = c.targetFrameRate;
        GameStuff::Statics()._frameTimeOver = true;
        GameStuff::BeginFrame();
        EXPECT_FALSE(GameStuff::Statics()._frameTimeOver);
        EXPECT_FLOAT_EQ(GameStuff::Statics().FrameStartTime, 1.25f);
        EXPECT_FLOAT_EQ(GameStuff::Statics().FramePreferTime, c.prefer);
    }
}

TEST(GameStuffTest, TheFieldsStartEmptyAndAResetEmptiesThem) {
    eng::test::EngineHarness h;
    EXPECT_EQ(GameStuff::LandRoot(), nullptr);
    EXPECT_EQ(GameStuff::GameContext(), nullptr);
    EXPECT_EQ(GameStuff::Statics().FramePreferTime, 0);
    GameStuff::BeginFrame();
    h.Restart();
    EXPECT_EQ(GameStuff::Statics().FramePreferTime, 0);
}

}  // namespace
}  // namespace wendle::legacy::test
