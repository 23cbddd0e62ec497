// Settings: the capacities and raw tuning values, the two angular values in radians, mixing.
#include <cstdint>

#include <gtest/gtest.h>

#include "physics/rigid/Settings.h"

namespace wendle::FixPhy {
namespace {

// Pins the constants and small functions of Settings to literal raw numbers, in which 1,000,000 is
// one unit, so a changed value fails here by name before it shifts a simulation. The squares are
// fixed-point products cut to whole raw units: EpsilonSquared is 256 × 256 / 1,000,000, which
// gives 0. The later tests cover the angular limits, the mixing functions and the wrapping
// product.
TEST(SettingsTest, CapacitiesAndRawValues) {
    EXPECT_EQ(Settings::MaxManifoldPoints, 2);
    EXPECT_EQ(Settings::MaxPolygonVertices, 32);
    EXPECT_EQ(Settings::MaxProxies, 4096);
    EXPECT_EQ(Settings::MaxPairs, 65536);
    EXPECT_EQ(Settings::MaxTOIContactsPerIsland, 32);
    EXPECT_EQ(Settings::MaxTOIJointsPerIsland, 32);

    struct Row {
        const char* name;
        int64_t value;
        int64_t expected;
    };
    // Each square must agree with its base value: MaxRotation 1,570,796 squared and divided by
    // 1,000,000 is 2,467,400.
    const Row rows[] = {
        {"FixedMax", Settings::FixedMax, INT64_MAX},
        {"Epsilon", Settings::Epsilon, 256},
        {"EpsilonSquared", Settings::EpsilonSquared, 0},
        {"LinearSlop", Settings::LinearSlop, 5'000},
        {"PolygonRadius", Settings::PolygonRadius, 10'000},
        {"ToiSlop", Settings::ToiSlop, 40'000},
        {"VelocityThreshold", Settings::VelocityThreshold, 1'000'000},
        {"MaxLinearCorrection", Settings::MaxLinearCorrection, 200'000},
        {"MaxLinearVelocity", Settings::MaxLinearVelocity, 200'000'000},
        {"MaxLinearVelocitySquared", Settings::MaxLinearVelocitySquared, 40'000'000'000},
        {"MaxAngularVelocity", Settings::MaxAngularVelocity, 250'000'000},
        {"MaxAngularVelocitySquared", Settings::MaxAngularVelocitySquared, 62'500'000'000},
        {"MaxTranslation", Settings::MaxTranslation, 500'000},
        {"MaxTranslationSquared", Settings::MaxTranslationSquared, 250'000},
        {"MaxRotation", Settings::MaxRotation, 1'570'796},
        {"MaxRotationSquared", Settings::MaxRotationSquared, 2'467'400},
        {"ContactBaumgarte", Settings::ContactBaumgarte, 200'000},
        {"TimeToSleep", Settings::TimeToSleep, 500'000},
        {"LinearSleepTolerance", Settings::LinearSleepTolerance, 10'000},
        {"AngularSleepTolerance", Settings::AngularSleepTolerance, 90'000'000},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(row.value, row.expected) << row.name;
    }
}

TEST(SettingsTest, AngularValuesAreRadiansNotDegreeProducts) {
    // 2 and 8 degrees in radians; 2 × 180/π (114,591,582) would switch angular correction off.
    EXPECT_EQ(Settings::AngularSlop, 34'907);
    // 8 × π / 180 is 0.139626; the slop has to stay below this limit.
    EXPECT_EQ(Settings::MaxAngularCorrection, 139'626);
    EXPECT_LT(Settings::AngularSlop, Settings::MaxAngularCorrection);
    EXPECT_LT(Settings::MaxAngularCorrection, FixedMath::PiOver2);
}

TEST(SettingsTest, MixingIsTheRootOfTheProduct) {
    // 0.4 × 0.9 is 0.36, whose root is 0.6; a zero on either side makes the product, and so the
    // result, 0.
    EXPECT_EQ(Settings::MixFriction(400'000, 900'000), 600'000);
    EXPECT_EQ(Settings::MixRestitution(1'000'000, 250'000), 500'000);
    EXPECT_EQ(Settings::MixFriction(0, 900'000), 0);
    // Both scale functions hand their argument back unchanged, sign included.
    EXPECT_EQ(Settings::FORCE_SCALE(-7), -7);
    EXPECT_EQ(Settings::FORCE_INV_SCALE(123), 123);
}

// 1.6 × 10^19 less 2^64 is -2,446,744,073,709,551,616; dividing by 1,000,000 cuts toward zero and
// gives the expected value, where rounding down would end in 710.
TEST(SettingsTest, ProductsWrapInSixtyFourBits) {
    // 4,000 × 4,000 raw-scaled is 1.6 × 10^19, past 2^63: the product wraps, then truncates.
    EXPECT_EQ(FixedMath::FixMul(4'000'000'000, 4'000'000'000), -2'446'744'073'709);
}

}  // namespace
}  // namespace wendle::FixPhy
