// The navigation mesh: nearest walkable points within reach and area masks, handles, and agents.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/physics/NavMesh.h"
#include "engine/physics/NavMeshAgent.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "support/EngineHarness.h"

namespace eng {
namespace {

// Runs the navigation mesh against two flat rectangles that every test gets anew. The mesh is
// reached through static calls, so the pieces last as long as the subscriptions the fixture holds,
// and dropping one changes what later samples find. The tests sample points directly, then take
// the pieces away, then move an agent whose own area mask decides which pieces count for it.
class NavMeshTest : public ::testing::Test {
protected:
    // Declared before the subscriptions, so the engine is up when they add their pieces and still
    // there when they are released: members are destroyed in reverse order.
    test::EngineHarness h_;
    // A floor of area 0 at height 1 and a raised deck of area 2 at height 3 beside it.
    Subscription floor_ = NavMesh::AddRectangle({0, 0, 10, 10, 1, 0});
    // The numbers are least x, least z, greatest x, greatest z, height and area. Area 2 is
    // reported as bit 1 << 2 = 4.
    Subscription deck_ = NavMesh::AddRectangle({12, 0, 14, 10, 3, 2});
};

TEST_F(NavMeshTest, SamplesFindTheNearestPointOfTheAskedAreasWithinReach) {
    struct Case {
        const char* what;
        Vector3 source;
        float reach;
        int32_t mask;
        bool hit;
        Vector3 position;
        int32_t areaBit;
    };
    // With the deck masked out, (12.5, 3, 5) falls back to the floor's edge at (10, 1, 5): 2.5
    // across and 2 down, about 3.2 away and within the reach of 5. From x -2 the edge is 2 away,
    // so a reach of 3 finds it and 1.5 does not.
    const std::vector<Case> cases = {
        {"on the floor", {5, 1, 5}, 0.5f, NavMesh::AllAreas, true, {5, 1, 5}, 1},
        {"above the floor", {5, 4, 5}, 5, NavMesh::AllAreas, true, {5, 1, 5}, 1},
        {"nearer the deck", {12.5f, 3, 5}, 5, NavMesh::AllAreas, true, {12.5f, 3, 5}, 4},
        {"deck left out by the mask", {12.5f, 3, 5}, 5, 1, true, {10, 1, 5}, 1},
        {"outside the floor: its edge", {-2, 1, 5}, 3, 1, true, {0, 1, 5}, 1},
        {"too far", {-2, 1, 5}, 1.5f, NavMesh::AllAreas, false, {}, 0},
        {"no area in the mask", {5, 1, 5}, 5, 0, false, {}, 0},
    };
    for (const Case& c : cases) {
        NavMeshHit hit;
        EXPECT_EQ(NavMesh::SamplePosition(c.source, hit, c.reach, c.mask), c.hit) << c.what;
        EXPECT_EQ(hit.hit, c.hit) << c.what;
        // Rows that miss carry only placeholders for position and area, so these are compared on a
        // hit alone.
        if (c.hit) {
            EXPECT_NEAR(hit.position.x, c.position.x, 1e-4f) << c.what;
            EXPECT_NEAR(hit.position.y, c.position.y, 1e-4f) << c.what;
            EXPECT_NEAR(hit.position.z, c.position.z, 1e-4f) << c.what;
            EXPECT_EQ(hit.mask, c.areaBit) << c.what;
        }
    }
}

TEST_F(NavMeshTest, PiecesLeaveWithTheirHandlesAndBadPiecesAreRefused) {
    NavMeshHit hit;
    deck_.Reset();
    // The floor's nearest point is (10, 1, 5), about 3.6 away, so the reach of 5 still finds
    // something once the deck is gone.
    ASSERT_TRUE(NavMesh::SamplePosition({13, 3, 5}, hit, 5, NavMesh::AllAreas));
    EXPECT_EQ(hit.mask, 1) << "only the floor is left";
    floor_.Reset();
    // The reach of 100 rules out distance as the reason for the miss.
    EXPECT_FALSE(NavMesh::SamplePosition({5, 1, 5}, hit, 100, NavMesh::AllAreas));
    test::LogCapture log;
    // The least x, 5, is greater than the greatest x, 1.
    Subscription reversed = NavMesh::AddRectangle({5, 0, 1, 1, 0, 0});
    // Areas are bits of a 32-bit mask, so 31 is the last one that fits.
    Subscription badArea = NavMesh::AddRectangle({0, 0, 1, 1, 0, 32});
    EXPECT_FALSE(reversed.Active());
    EXPECT_FALSE(badArea.Active());
    EXPECT_EQ(log.Count(LogType::Error), 2u);
    EXPECT_FALSE(NavMesh::SamplePosition({0.5f, 0, 0.5f}, hit, 100, NavMesh::AllAreas));
}

TEST_F(NavMeshTest, AgentsWarpOnlyOntoTheMesh) {
    SceneObject* o = SceneObject::Create("walker");
    auto* agent = o->AddComponent<NavMeshAgent>();
    EXPECT_TRUE(agent->Warp({3, 1.5f, 4}));
    EXPECT_EQ(o->transform().position(), Vector3(3, 1, 4));
    EXPECT_TRUE(agent->IsOnNavMesh());
    // The closest walkable point is the deck's edge at x 14, 16 units away. A refused warp must
    // leave the transform alone.
    EXPECT_FALSE(agent->Warp({30, 1, 4})) << "nothing walkable near";
    EXPECT_EQ(o->transform().position(), Vector3(3, 1, 4)) << "left where it was";
    // Bit 4 is the deck's area 2. The agent still stands on the floor, so the answer must follow
    // the mask as it is now, not as it was at the warp.
    agent->areaMask = 4;
    EXPECT_FALSE(agent->IsOnNavMesh()) << "the floor is not among its areas";
    EXPECT_TRUE(agent->Warp({12.5f, 3, 2}));
    EXPECT_EQ(o->transform().position(), Vector3(12.5f, 3, 2));
}

}  // namespace
}  // namespace eng
