// Rotations that turn one direction onto another and that look along a direction.
#include <cmath>

#include <gtest/gtest.h>

#include "engine/math/Quaternion.h"

namespace eng {
namespace {

// Checks rotations by applying them to vectors and comparing where the vectors land, so the tests
// do not depend on which sign a quaternion has. Near compares each component with an absolute
// tolerance, which suits unit vectors and fails on NaN. Inputs without a direction are compared
// exactly with the default quaternion, the one that turns nothing.
bool Near(Vector3 a, Vector3 b, float eps = 1e-5f) {
    return std::fabs(a.x - b.x) < eps && std::fabs(a.y - b.y) < eps && std::fabs(a.z - b.z) < eps;
}

TEST(QuaternionTest, FromToTurnsTheFirstDirectionOntoTheSecondTheShortWay) {
    struct Case {
        Vector3 from, to;
        // A negative value means the angle is not checked, as for the last pair, whose angle is no
        // round number.
        float degrees;  // the angle turned
    };
    const Case cases[] = {
        {{0, 1, 0}, {1, 0, 0}, 90},   {{0, 1, 0}, {0, 3, 0}, 0},    {{0, 0, 1}, {0, 1, 1}, 45},
        {{1, 0, 0}, {-2, 0, 0}, 180}, {{0, 1, 0}, {0, -1, 0}, 180}, {{1, 2, 3}, {-3, 0.5f, 2}, -1},
    };
    for (const Case& c : cases) {
        const Quaternion q = Quaternion::FromToRotation(c.from, c.to);
        EXPECT_TRUE(Near(q * c.from.Normalized(), c.to.Normalized()))
            << c.from.x << "," << c.from.y << "," << c.from.z << " -> " << c.to.x << "," << c.to.y << "," << c.to.z;
        EXPECT_NEAR(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w, 1.0f, 1e-5f) << "a unit quaternion";
        if (c.degrees >= 0) {
            // The default quaternion stands for no turn, so the angle between it and q is the
            // angle q turns by.
            EXPECT_NEAR(Quaternion::Angle({}, q), c.degrees, 1e-3f);
        }
        // The shortest turn leaves the axis across both directions where it is.
        const Vector3 axis = Vector3::Cross(c.from, c.to);
        // Parallel and opposite directions have a zero cross product. A half turn may then go
        // about any axis square to the direction, so no particular one is expected.
        if (axis.Magnitude() > 1e-3f) {
            EXPECT_TRUE(Near(q * axis.Normalized(), axis.Normalized()));
        }
    }
    EXPECT_EQ(Quaternion::FromToRotation({}, {1, 0, 0}), Quaternion{}) << "a zero vector turns nothing";
    EXPECT_EQ(Quaternion::FromToRotation({1, 0, 0}, {}), Quaternion{});
}

TEST(QuaternionTest, LookRotationPointsForwardAndKeepsUpAsNearAsItCan) {
    struct Case {
        Vector3 forward, up;
        Vector3 wantUp;  // where local +y ends up
    };
    // The sine and cosine of 45 degrees, so (-h, h, 0) already has length 1 and can serve as both
    // the given and the wanted up.
    const float h = std::sqrt(0.5f);
    const Case cases[] = {
        {{0, 0, 1}, {0, 1, 0}, {0, 1, 0}},   {{0, 0, 1}, {-1, 0, 0}, {-1, 0, 0}},
        {{0, 0, 1}, {-h, h, 0}, {-h, h, 0}}, {{1, 0, 0}, {0, 1, 0}, {0, 1, 0}},
        {{0, 0, -1}, {0, 1, 0}, {0, 1, 0}},  {{0, 0, 2}, {0, 5, 5}, {0, 1, 0}},  // up is made square to forward
    };
    for (const Case& c : cases) {
        // For forward (0, 0, 2) and up (0, 5, 5), the part of up along forward is (0, 0, 5).
        // Taking it away leaves (0, 5, 0), which has the direction (0, 1, 0).
        const Quaternion q = Quaternion::LookRotation(c.forward, c.up);
        EXPECT_TRUE(Near(q * Vector3{0, 0, 1}, c.forward.Normalized()));
        EXPECT_TRUE(Near(q * Vector3{0, 1, 0}, c.wantUp));
        EXPECT_TRUE(Near(q * Vector3{1, 0, 0}, Vector3::Cross(c.wantUp, c.forward.Normalized())))
            << "right-handed: x = y cross z";
    }
    // An up along forward: the plain turn of +z onto forward.
    const Quaternion along = Quaternion::LookRotation({0, 1, 0}, {0, 1, 0});
    // Only forward is checked, because an up along forward says nothing about the roll.
    EXPECT_TRUE(Near(along * Vector3{0, 0, 1}, {0, 1, 0}));
    EXPECT_EQ(Quaternion::LookRotation({}, {0, 1, 0}), Quaternion{});
}

TEST(QuaternionTest, VectorsNormaliseToUnitLengthOrToZero) {
    // The length is 5, so the components become 3/5 and 4/5.
    EXPECT_TRUE(Near(Vector3(3, 0, 4).Normalized(), {0.6f, 0, 0.8f}));
    EXPECT_EQ(Vector3(1e-6f, 0, 0).Normalized(), Vector3{}) << "too short to have a direction";
    EXPECT_FLOAT_EQ(Vector3::Distance({1, 1, 1}, {1, 4, 5}), 5);
    EXPECT_EQ(Vector3::Cross({1, 0, 0}, {0, 1, 0}), Vector3(0, 0, 1));
}

}  // namespace
}  // namespace eng
