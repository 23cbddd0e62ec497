// Ray casts against box colliders: the nearest hit, layers, enabling, origins inside, bad rays.
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "support/EngineHarness.h"

namespace eng {
namespace {

// Casts single rays at boxes placed by hand and checks which collider is hit, where and how far
// away. Each test gets a fresh fixture, builds its boxes through MakeBox and calls
// Physics::Raycast directly. No test runs a frame, so every move, switch, rescale or destruction
// has to show in the very next cast.
class PhysicsTest : public ::testing::Test {
protected:
    // The position is the box's centre and the size its full extent, so a face lies half a size
    // away: y 10 with height 2 puts the top at 11.
    BoxCollider* MakeBox(const std::string& name, Vector3 pos, Vector3 size, int layer) {
        SceneObject* o = SceneObject::Create(name);
        o->SetLayer(layer);
        o->transform().SetPosition(pos);
        auto* box = o->AddComponent<BoxCollider>();
        box->size = size;
        return box;
    }
    test::EngineHarness h_;
};

TEST_F(PhysicsTest, ADownwardRayHitsTheNearestBoxOnItsLayers) {
    BoxCollider* ground = MakeBox("ground", {0, -1, 0}, {100, 2, 100}, 8);  // top at y 0
    BoxCollider* roof = MakeBox("roof", {0, 10, 0}, {4, 2, 4}, 9);          // top at y 11
    BoxCollider* far = MakeBox("far", {50, 5, 50}, {1, 1, 1}, 8);           // away from the ray
    struct Case {
        const char* what;
        Vector3 origin;
        int32_t mask;
        BoxCollider* hit;
        float y;
    };
    // The roof spans x -2 to 2, so the ray at x 3 passes it; the ground ends at z 50, well short
    // of 200.
    const std::vector<Case> cases = {
        {"every layer: the roof first", {0, 100, 0}, Physics::AllLayers, roof, 11},
        {"ground layer only", {0, 100, 0}, 1 << 8, ground, 0},
        {"beside the roof", {3, 100, 0}, Physics::AllLayers, ground, 0},
        {"no layer", {0, 100, 0}, 0, nullptr, 0},
        {"beyond the ground's edge", {0, 100, 200}, Physics::AllLayers, nullptr, 0},
    };
    for (const Case& c : cases) {
        RaycastHit hit;
        const bool got = Physics::Raycast(c.origin, {0, -1, 0}, hit, 500, c.mask);
        EXPECT_EQ(got, c.hit != nullptr) << c.what;
        if (got) {
            EXPECT_EQ(hit.collider, c.hit) << c.what;
            EXPECT_NEAR(hit.point.y, c.y, 1e-3f) << c.what;
            // The ray runs straight down, so its length is the drop in height: 100 - 11 = 89 for
            // the roof.
            EXPECT_NEAR(hit.distance, c.origin.y - c.y, 1e-3f) << c.what;
        }
    }
    (void)far;
}

TEST_F(PhysicsTest, DistanceSwitchesAndScaleDecideWhatCounts) {
    BoxCollider* box = MakeBox("box", {0, 0, 10}, {2, 2, 2}, 0);  // faces at z 9 and 11
    RaycastHit hit;
    // Distance counts in world units, not in multiples of the direction: the face at z 9 gives 9,
    // though the vector of length 2 reaches it at 4.5 times itself.
    EXPECT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 2}, hit, 9.5f)) << "the direction need not be a unit";
    EXPECT_NEAR(hit.distance, 9, 1e-4f);
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 8.5f)) << "beyond the distance";
    EXPECT_FALSE(Physics::Raycast({0, 0, 10}, {0, 0, 1}, hit, 50)) << "a ray that starts inside does not hit";
    box->SetEnabled(false);
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 50)) << "disabled";
    // Each switch is turned back on before the next is tried, so every miss has one cause.
    box->SetEnabled(true);
    box->GameObject().SetActive(false);
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 50)) << "inactive";
    box->GameObject().SetActive(true);
    // Half the scaled depth is 2 * 4 / 2 = 4, which puts the near face at 10 - 4.
    box->transform().SetLocalScale({1, 1, 4});  // faces now at z 6 and 14
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 50));
    EXPECT_NEAR(hit.point.z, 6, 1e-4f);
    // The collider goes with its object, so box must not be used after this.
    DestroyImmediate(&box->GameObject());
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 50)) << "destroyed";
}

TEST_F(PhysicsTest, RaysWithoutDirectionOrReachHitNothing) {
    // The top is at y 1, so a sound downward ray from y 5 would hit after 4; each miss below comes
    // from its one bad argument.
    MakeBox("box", {0, 0, 0}, {2, 2, 2}, 0);
    RaycastHit hit;
    // No real hit has a negative distance, so any write to the result would show.
    hit.distance = -7;
    EXPECT_FALSE(Physics::Raycast({0, 5, 0}, {0, 0, 0}, hit, 50));
    EXPECT_FALSE(Physics::Raycast({0, 5, 0}, {0, -1, 0}, hit, 0));
    EXPECT_FALSE(Physics::Raycast({0, 5, 0}, {0, -1, 0}, hit, -3));
    EXPECT_FALSE(Physics::Raycast({0, 5, 0}, {std::nanf(""), -1, 0}, hit, 50));
    EXPECT_EQ(hit.distance, -7) << "the hit is left alone";
}

}  // namespace
}  // namespace eng
