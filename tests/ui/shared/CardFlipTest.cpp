// The store card turn-over: its ease, its interpolation and its busy flag over a turn.
#include <cmath>
#include <numbers>

#include <gtest/gtest.h>

#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "support/EngineHarness.h"
#include "ui/shared/CardFlip.h"

namespace wendle::test {
namespace {

// Checks the card turn from the bottom up: the ease curve and the rotation blend as plain
// functions first, then a whole turn on a live scene object. The turn is started on a bare
// component, which is all Host is, and stepped in frames of 1/64 s. The swap callback is the
// test's view into the middle of the turn; Busy and the local rotation tell the rest.
class Host final : public eng::Component {};

TEST(CardFlipEase, RisesAlongAQuarterSineAndHoldsPastTheHalf) {
    struct Case {
        float t;
        float want;
    };
    // The curve is sin(2πt) up to t = 0.25: 0.125 gives sin(π/4), about 0.707, and 0.25 already
    // gives 1. Times below 0 clamp to 0.
    for (const Case& c : {Case{-0.1f, 0}, Case{0, 0}, Case{0.125f, std::sin(std::numbers::pi_v<float> / 4)},
                          Case{0.25f, 1}, Case{0.4f, 1}}) {
        SCOPED_TRACE(c.t);
        EXPECT_NEAR(CardFlip::Ease(c.t), c.want, 1e-6);
    }
}

TEST(CardFlipNlerp, EndsOnItsRotationsAndStaysUnitLength) {
    const eng::Quaternion a = eng::Quaternion::Identity();
    const eng::Quaternion b = eng::Quaternion::Euler({0, 90, 0});
    EXPECT_NEAR(eng::Quaternion::Angle(CardFlip::Nlerp(a, b, 0), a), 0, 0.01);
    EXPECT_NEAR(eng::Quaternion::Angle(CardFlip::Nlerp(a, b, 1), b), 0, 0.01);
    const eng::Quaternion mid = CardFlip::Nlerp(a, b, 0.5f);
    EXPECT_NEAR(mid.x * mid.x + mid.y * mid.y + mid.z * mid.z + mid.w * mid.w, 1, 1e-5);
    EXPECT_NEAR(eng::Quaternion::Angle(mid, a), 45, 0.5);
    // Negating all four parts leaves the rotation the same. Blended without flipping the sign
    // back, the midpoint would lie 135 degrees from a instead of 45.
    const eng::Quaternion negB(-b.x, -b.y, -b.z, -b.w);
    EXPECT_NEAR(eng::Quaternion::Angle(CardFlip::Nlerp(a, negB, 0.5f), a), 45, 0.5) << "the shorter arc";
}

TEST(CardFlipRun, TurnsOutAndBackOnceAndRefusesASecondTurnMeanwhile) {
    eng::test::EngineHarness h;
    eng::SceneObject* card = eng::SceneObject::Create("Card");
    Host* host = card->AddComponent<Host>();
    CardFlip flip;
    int swaps = 0;
    float atEdge = 0;
    ASSERT_TRUE(flip.Play(*host, card->transform(), [&] {
        ++swaps;
        atEdge = eng::Quaternion::Angle(card->transform().LocalRotation(), eng::Quaternion::Identity());
    }));
    EXPECT_TRUE(flip.Busy());
    // The refused call's callback bumps the same counter, so the final count of 1 also shows that
    // it never ran.
    EXPECT_FALSE(flip.Play(*host, card->transform(), [&] { ++swaps; }));
    h.RunFor(0.2, 1.0 / 64);
    EXPECT_EQ(swaps, 0) << "still turning out at 0.2 s";
    ASSERT_TRUE(h.RunUntil([&] { return swaps == 1; }, 6, 1.0 / 64)) << "the edge by 0.3 s";
    EXPECT_NEAR(atEdge, 90, 0.5) << "the faces swap at the quarter turn";
    ASSERT_TRUE(h.RunUntil([&] { return !flip.Busy(); }, 20, 1.0 / 64));
    EXPECT_NEAR(eng::Quaternion::Angle(card->transform().LocalRotation(), eng::Quaternion::Identity()), 0, 0.5);
    EXPECT_EQ(swaps, 1);

    // A turn cut short by the card going inactive puts the card back and frees it.
    ASSERT_TRUE(flip.Play(*host, card->transform(), nullptr));
    // The run stops at 0.1 s, before the edge, so the null callback is not reached.
    h.RunFor(0.1, 1.0 / 64);
    card->SetActive(false);
    flip.Abort(card->transform());
    EXPECT_FALSE(flip.Busy());
    EXPECT_NEAR(eng::Quaternion::Angle(card->transform().LocalRotation(), eng::Quaternion::Identity()), 0, 0.01);
}

}  // namespace
}  // namespace wendle::test
