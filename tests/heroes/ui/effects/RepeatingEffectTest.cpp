// The repeating effect: on for its duration, off for its interval, the stop that keeps the effect as it is, the
// restart that waits a whole duration first, and no blinking without the automatic start.
#include <gtest/gtest.h>

#include "engine/scene/SceneObject.h"
#include "heroes/ui/effects/RepeatingEffect.h"
#include "ui/framework/PopupFixture.h"

namespace wendle::test {
namespace {

class RepeatingEffectTest : public PopupTest {
protected:
    /// An effect object under a holder with the component; the holder starts inactive when `autoStart` is false,
    /// so the setting is read when it becomes active.
    RepeatingEffect* Make(bool autoStart) {
        holder = eng::SceneObject::Create("Holder");
        fx = eng::SceneObject::Create("fx", holder);
        holder->SetActive(false);
        auto* blink = holder->AddComponent<RepeatingEffect>();
        blink->effect = fx;
        blink->autoStart = autoStart;
        holder->SetActive(true);
        return blink;
    }
    /// Whether the effect shows at each of these times since the start (ascending).
    std::vector<bool> ShownAt(const std::vector<double>& times) {
        std::vector<bool> out;
        double now = 0;
        for (const double t : times) {
            Run(t - now);
            now = t;
            out.push_back(fx->ActiveSelf());
        }
        return out;
    }

    eng::SceneObject* holder = nullptr;
    eng::SceneObject* fx = nullptr;
};

TEST_F(RepeatingEffectTest, TheEffectIsOnForItsDurationAndOffForItsIntervalWithoutEnd) {
    RepeatingEffect* blink = Make(true);
    EXPECT_TRUE(blink->IsPlaying());
    EXPECT_EQ(ShownAt({1.4, 1.6, 3.4, 3.6, 4.9, 5.1, 6.9, 7.2}),
              (std::vector<bool>{true, false, false, true, true, false, false, true}));
}

TEST_F(RepeatingEffectTest, StoppedWhileOffItStaysOffAndARestartWaitsAWholeDurationFirst) {
    RepeatingEffect* blink = Make(true);
    Run(2.0);
    blink->StopEffect();
    EXPECT_FALSE(blink->IsPlaying());
    EXPECT_FALSE(fx->ActiveSelf()) << "stopped in the off phase";
    blink->StartEffect();
    blink->StartEffect();  // a second start while running does nothing
    EXPECT_EQ(ShownAt({1.4, 3.4, 3.6}), (std::vector<bool>{false, false, true})) << "off until 5.5 s";
}

TEST_F(RepeatingEffectTest, SettingsAreReadAtEveryWait) {
    RepeatingEffect* blink = Make(true);
    Run(1.6);  // off now, for the old interval
    blink->interval = 0.5f;
    blink->duration = 1.0f;
    // The running off phase keeps its 2 s (on at 3.5), then 1 s on and 0.5 s off.
    EXPECT_EQ(ShownAt({1.8, 2.0, 2.8, 3.0, 3.3, 3.5}), (std::vector<bool>{false, true, true, false, false, true}));
}

TEST_F(RepeatingEffectTest, WithoutTheAutomaticStartNothingHappensUntilStarted) {
    RepeatingEffect* blink = Make(false);
    EXPECT_FALSE(blink->IsPlaying());
    Run(10);
    EXPECT_TRUE(fx->ActiveSelf());
    blink->StartEffect();
    EXPECT_EQ(ShownAt({1.4, 1.6}), (std::vector<bool>{true, false}));
    holder->SetActive(false);  // inactive: stopped
    EXPECT_FALSE(blink->IsPlaying());
}

}  // namespace
}  // namespace wendle::test
