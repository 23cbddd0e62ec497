// The trophy fly effect: the play requests with and without an effect dialog, the 4.8-s sequence
// of wait, flight and pulse, and the restarts of a running sequence.
#include <cmath>
#include <functional>

#include <gtest/gtest.h>

#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiSnapshot.h"
#include "hall/UITrophyEffect.h"
#include "ui/framework/FrameworkFixture.h"

namespace wendle::test {
namespace {

// Also the resolution of the measured times: a state is seen at the end of a frame, so the
// tolerances below are written as multiples of this step.
constexpr double kStep = 0.01;  // one frame of these tests, in seconds

class UITrophyEffectTest : public FrameworkTest {
protected:
    UITrophyEffectTest() { UITrophyEffect::RegisterClass(); }

    // Returns the dialog even when its target is missing, so that the test's own ASSERT reports
    // it. The target is moved before a request is made; the flight checks measure their distances
    // to this point.
    UITrophyEffect* OpenEffect() {
        UITrophyEffect* effect = Open<UITrophyEffect>();
        if (effect && effect->_goTarget) {
            effect->_goTarget->SetPosition(kTarget);
        }
        return effect;
    }
    /// Steps frames until `pred` holds (at most `limit` seconds); the seconds it took, or -1.
    double SecondsUntil(const std::function<bool()>& pred, double limit = 10) {
        // The predicate is asked before the first frame, so a state that already holds gives 0. A
        // timeout gives exactly -1, which lets tests compare with EXPECT_EQ to prove that
        // something did not happen within the limit.
        double t = 0;
        while (!pred()) {
            // Checked after the predicate, so the frame that crosses the limit still gets its look
            // before the wait gives up.
            if (t > limit) {
                return -1;
            }
            h.Frame(kStep);
            t += kStep;
        }
        return t;
    }
    /// True when the snapshot of this frame draws the trophy.
    static bool TrophyDrawn() {
        // Looks at what is drawn, where TrophyShown reads only the active flag of the image's
        // object. Matching the end of the path leaves the parents above the dialog out of the
        // comparison.
        for (const eng::UiSnapshotCanvas& c : eng::UiSnapshot::Capture().canvases) {
            for (const eng::UiSnapshotWidget& w : c.widgets) {
                if (w.path.ends_with("UITrophyEffect/imgTrophy")) {
                    return true;
                }
            }
        }
        return false;
    }
    static bool TrophyShown(UITrophyEffect* e) { return e->_imgEffect->GameObject().ActiveSelf(); }
    static float Scale(UITrophyEffect* e) { return e->_imgEffect->transform().localScale().x; }
    // Measured in the plane: z is left out.
    static float Distance(eng::Vector3 a, eng::Vector3 b) { return std::hypot(a.x - b.x, a.y - b.y); }

    const eng::Vector3 kTarget{300, 200, 0};  // where "goTarget" is put
};

TEST_F(UITrophyEffectTest, TheTrophyWaitsFliesToTheTargetPulsesAndHidesAtItsStartingScale) {
    UITrophyEffect* e = OpenEffect();
    ASSERT_NE(e, nullptr);
    ASSERT_NE(e->_imgEffect, nullptr);
    ASSERT_NE(e->_goTarget, nullptr);
    EXPECT_EQ(e->GetLayer(), &CUILayer::FREE_UI);
    EXPECT_FALSE(TrophyShown(e)) << "hidden from the enable on";
    EXPECT_FALSE(TrophyDrawn());
    // Read before the request, as the reference for both the start of the flight and its half-way
    // point.
    const eng::Vector3 centre = e->transform().position();

    UITrophyEffect::ShowEffect();
    const double shown = SecondsUntil([&] { return TrophyShown(e); });
    EXPECT_NEAR(shown, 2.0, 2 * kStep) << "the wait";
    EXPECT_TRUE(e->Playing());
    EXPECT_TRUE(TrophyDrawn()) << "the player sees it";
    // One frame covers a hundredth of the 1-s flight. For a centre at the origin the way is about
    // 361 units, so some 3.6 a frame, and 20 allows a few frames of travel.
    EXPECT_LT(Distance(e->_imgEffect->transform().position(), centre), 20.f) << "it starts from the centre";
    h.RunFor(0.5, kStep);
    const eng::Vector3 half = e->_imgEffect->transform().position();
    EXPECT_NEAR(Distance(half, kTarget), Distance(centre, kTarget) / 2, 10.f) << "linear: half way at half time";
    // The extra frame takes up the rounding of the frames before it, so the flight has taken its
    // last step when the position is read.
    h.RunFor(0.5 + kStep, kStep);
    EXPECT_LT(Distance(e->_imgEffect->transform().position(), kTarget), 0.5f) << "there after 1 s";
    // One pulse length takes the scale up to 1.2 and the next takes it back to 1, so the six
    // pulses make three swells: 6 * 0.3 = 1.8 s.
    h.RunFor(UITrophyEffect::kPulseSeconds, kStep);
    EXPECT_NEAR(Scale(e), 1.2f, 0.03f) << "the first pulse's top";
    h.RunFor(UITrophyEffect::kPulseSeconds, kStep);
    EXPECT_NEAR(Scale(e), 1.0f, 0.03f) << "and back";
    EXPECT_TRUE(TrophyShown(e));
    // Four of the six pulses are left here, about 1.2 s.
    const double hidden = SecondsUntil([&] { return !TrophyShown(e); });
    // Adds the measured parts to the stepped ones: about 2.0 + 0.5 + 0.51 + 0.6 + 1.19 = 4.8. A
    // phase that ran long or short would show up in this sum even where its own check is loose.
    const double total = shown + 0.5 + (0.5 + kStep) + 2 * UITrophyEffect::kPulseSeconds + hidden;
    EXPECT_NEAR(total, 4.8, 3 * kStep) << "2 s of wait, 1 s of flight and six 0.3-s pulses";
    EXPECT_FLOAT_EQ(Scale(e), 1.0f) << "back at its starting scale";
    EXPECT_FALSE(e->Playing());
    EXPECT_FALSE(TrophyDrawn());
    EXPECT_LT(Distance(e->_imgEffect->transform().position(), kTarget), 0.5f);
}

TEST_F(UITrophyEffectTest, ARequestWithoutADialogOpensItAndPlaysAndTheLoadingStateFollows) {
    // The test needs a start without a dialog; with one present, ShowEffect would play on it and
    // leave the loading state alone.
    ASSERT_EQ(UITrophyEffect::instance(), nullptr);
    EXPECT_EQ(UITrophyEffect::LoadingType(), UITrophyEffect::kNothing);
    UITrophyEffect::ShowEffect();
    EXPECT_EQ(UITrophyEffect::LoadingType(), UITrophyEffect::kLoading);
    UITrophyEffect::ShowEffect();  // dropped: the dialog does not exist yet
    ASSERT_GE(SecondsUntil([] { return UITrophyEffect::instance() != nullptr; }), 0);
    UITrophyEffect* e = UITrophyEffect::instance();
    // Waited for separately, because the instance can exist before the request that opened it has
    // been played.
    ASSERT_TRUE(h.RunUntil([] { return UITrophyEffect::LoadingType() == UITrophyEffect::kLoadedAndPlayed; }, 10));
    UITrophyEffect::ShowEffect();  // the dialog exists: this one restarts the wait
    h.Frame(kStep);
    // This dialog was opened by the request and not by OpenEffect, so its target is placed here.
    // The 2-s wait leaves time for that before the flight begins.
    e->_goTarget->SetPosition(kTarget);
    // Three steps of tolerance instead of two: one frame has already run since the request.
    EXPECT_NEAR(SecondsUntil([&] { return TrophyShown(e); }), 2.0, 3 * kStep);
    // The trophy stays shown for 1 s of flight and 1.8 s of pulses, 2.8 s in all, so more than 2.5
    // rules out a sequence cut short.
    EXPECT_GT(SecondsUntil([&] { return !TrophyShown(e); }), 2.5);
    // Five seconds outlast the 2-s wait, so a second sequence still pending from the earlier
    // requests would show itself here.
    EXPECT_EQ(SecondsUntil([&] { return TrophyShown(e); }, 5), -1) << "it played once";

    // Taken before the Dispose: the reference turns empty once the object is destroyed, while the
    // raw pointer would give no sign of it.
    eng::Ref<UITrophyEffect> ref(e);
    e->Dispose();
    ASSERT_TRUE(h.RunUntil([&] { return !ref; }, 10));
    EXPECT_EQ(UITrophyEffect::instance(), nullptr);
    EXPECT_EQ(UITrophyEffect::LoadingType(), UITrophyEffect::kNothing) << "back to nothing on destroy";
    UITrophyEffect::ShowEffect();
    EXPECT_EQ(UITrophyEffect::LoadingType(), UITrophyEffect::kLoading);
    ASSERT_GE(SecondsUntil([] { return UITrophyEffect::instance() != nullptr; }), 0) << "opened again";
    UITrophyEffect* again = UITrophyEffect::instance();
    EXPECT_NE(again, nullptr);
    // Counting starts when the instance is first seen, which need not be the frame the wait starts
    // in, hence a lower bound only. A timeout's -1 fails it too.
    EXPECT_GE(SecondsUntil([&] { return TrophyShown(again); }), 1.9) << "and it plays";
}

TEST_F(UITrophyEffectTest, AHiddenDialogIgnoresARequest) {
    UITrophyEffect* e = OpenEffect();
    ASSERT_NE(e, nullptr);
    // Hides the dialog without destroying it: the instance stays, and the assertion below confirms
    // that the object is inactive.
    e->EffectLocked();
    h.Frame(kStep);
    ASSERT_FALSE(e->GameObject().ActiveInHierarchy());
    UITrophyEffect::ShowEffect();
    EXPECT_EQ(UITrophyEffect::LoadingType(), UITrophyEffect::kNothing) << "it exists: nothing is opened";
    e->GameObject().SetActive(true);
    // The limit is well past the 2-s wait, so a request stored while hidden and played on the
    // enable would be caught.
    EXPECT_EQ(SecondsUntil([&] { return TrophyShown(e); }, 5), -1) << "the request was not kept";
}

TEST_F(UITrophyEffectTest, ASecondRequestInTheWaitRestartsItAndTheSequencePlaysOnce) {
    UITrophyEffect* e = OpenEffect();
    ASSERT_NE(e, nullptr);
    UITrophyEffect::ShowEffect();
    // Three quarters through the 2-s wait. If the first wait went on, the trophy would appear 0.5
    // s after the second request instead of 2 s.
    h.RunFor(1.5, kStep);
    UITrophyEffect::ShowEffect();
    EXPECT_NEAR(SecondsUntil([&] { return TrophyShown(e); }), 2.0, 2 * kStep) << "counted from the second request";
    EXPECT_NEAR(SecondsUntil([&] { return !TrophyShown(e); }), 2.8, 3 * kStep);
    EXPECT_EQ(SecondsUntil([&] { return TrophyShown(e); }, 5), -1) << "once";
}

TEST_F(UITrophyEffectTest, ARequestDuringTheFlightOrPulseRestartsItAndLaterRequestsStillPlay) {
    UITrophyEffect* e = OpenEffect();
    ASSERT_NE(e, nullptr);
    // The flight runs from 2 to 3 s, so 2.5 is its middle. The scale peaks at 3.3 s and is back at
    // 3.6 s, so 3.45 lies on the way down, with the scale still above 1.
    const struct {
        const char* what;
        double into;  // seconds of the sequence when the second request comes
    } cases[] = {{"in the flight", 2.5}, {"in the pulse", 3.45}};
    // Both cases use the same dialog, so the second also shows that a restarted sequence leaves it
    // ready for another request.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        UITrophyEffect::ShowEffect();
        h.RunFor(c.into, kStep);
        ASSERT_TRUE(TrophyShown(e));
        UITrophyEffect::ShowEffect();
        // No frame runs between the request and these checks: ShowEffect itself must hide the
        // trophy, stop the play and reset the scale. Playing() is false during the wait.
        EXPECT_FALSE(TrophyShown(e)) << "hidden until the new sequence shows it";
        EXPECT_FALSE(e->Playing());
        EXPECT_FLOAT_EQ(Scale(e), 1.0f) << "at its starting scale";
        EXPECT_NEAR(SecondsUntil([&] { return TrophyShown(e); }), 2.0, 2 * kStep) << "the flight restarts";
        EXPECT_NEAR(SecondsUntil([&] { return !TrophyShown(e); }), 2.8, 3 * kStep) << "and ends";
        EXPECT_FLOAT_EQ(Scale(e), 1.0f);
    }
    UITrophyEffect::ShowEffect();
    EXPECT_NEAR(SecondsUntil([&] { return TrophyShown(e); }), 2.0, 2 * kStep) << "a later request plays";
}

TEST_F(UITrophyEffectTest, ClosingMidPulseEndsItAndTheNextRequestPlaysInFull) {
    UITrophyEffect* e = OpenEffect();
    ASSERT_NE(e, nullptr);
    UITrophyEffect::ShowEffect();
    h.RunFor(3.45, kStep);  // in the first pulse
    // Makes sure the close comes while the scale is changed; otherwise the check for 1.0 after it
    // would prove nothing.
    ASSERT_GT(Scale(e), 1.05f);
    e->EffectLocked();
    h.Frame(kStep);
    EXPECT_FALSE(e->Playing());
    EXPECT_FLOAT_EQ(Scale(e), 1.0f) << "the pulse ended with the close";
    // Enabling the dialog again would let a pulse that was only paused go on. The second of frames
    // that follows gives it time to show.
    e->GameObject().SetActive(true);
    h.RunFor(1, kStep);
    EXPECT_FLOAT_EQ(Scale(e), 1.0f) << "and does not go on";
    UITrophyEffect::ShowEffect();
    EXPECT_NEAR(SecondsUntil([&] { return TrophyShown(e); }), 2.0, 2 * kStep);
    EXPECT_NEAR(SecondsUntil([&] { return !TrophyShown(e); }), 2.8, 3 * kStep);
    EXPECT_FLOAT_EQ(Scale(e), 1.0f);
}

}  // namespace
}  // namespace wendle::test
