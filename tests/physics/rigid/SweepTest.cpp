// Sweep: the transform between the sweep's ends and advancing its start.
#include <cstdint>

#include <gtest/gtest.h>

#include "physics/rigid/RigidMath.h"
#include "physics/rigid/Sweep.h"

namespace wendle::FixPhy {
namespace {

constexpr int64_t kOne = FixedMath::One;

TEST(SweepTest, GetTransformInterpolatesAndOffsetsTheLocalCentre) {
    Sweep sweep;
    sweep.LocalCenter = Vector2d(kOne, 0);
    sweep.C0 = Vector2d(0, 0);
    sweep.C = Vector2d(4 * kOne, 2 * kOne);
    sweep.A0 = 0;
    sweep.A = FixedMath::PiOver2;
    XForm2d xf;
    sweep.GetTransform(xf, 0);
    EXPECT_EQ(xf.Position, Vector2d(-kOne, 0));  // the origin lies one unit behind the centre
    EXPECT_EQ(xf.R, Mat2d::Identity());
    sweep.GetTransform(xf, FixedMath::Half);
    EXPECT_EQ(xf.R, RigidMath::Rotation(FixedMath::PiOver2 / 2));
    EXPECT_EQ(xf.Position, Vector2d(2 * kOne, kOne) - xf.R.FixMul(sweep.LocalCenter));
    sweep.GetTransform(xf, kOne);
    EXPECT_EQ(xf.Position, sweep.C - RigidMath::Rotation(FixedMath::PiOver2).FixMul(sweep.LocalCenter));
}

TEST(SweepTest, AdvanceMovesTheStartOnlyForward) {
    Sweep sweep;
    sweep.C0 = Vector2d(0, 0);
    sweep.C = Vector2d(10 * kOne, 0);
    sweep.A0 = 0;
    sweep.A = 1'000'000;
    sweep.T0 = 0;
    sweep.Advance(FixedMath::Half);
    EXPECT_EQ(sweep.C0, Vector2d(5 * kOne, 0));
    EXPECT_EQ(sweep.A0, 500'000);
    EXPECT_EQ(sweep.T0, FixedMath::Half);
    // From 0.5 to 0.75 is half of what is left.
    sweep.Advance(750'000);
    EXPECT_EQ(sweep.C0, Vector2d(7'500'000, 0));
    EXPECT_EQ(sweep.T0, 750'000);
    // An earlier time changes nothing.
    sweep.Advance(FixedMath::Half);
    EXPECT_EQ(sweep.C0, Vector2d(7'500'000, 0));
    EXPECT_EQ(sweep.T0, 750'000);
    // A sweep already at its end stays there.
    sweep.T0 = kOne;
    sweep.Advance(kOne + 5);
    EXPECT_EQ(sweep.T0, kOne);
}

}  // namespace
}  // namespace wendle::FixPhy
