// The grid A* search: single-cell and staircase routes, walls for attackers and others, blocked goals, the pools'
// limits and their reuse.
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "legacy/AllocationCount.h"
#include "legacy/AStarPathfinder.h"
#include "legacy/CommonUtil.h"
#include "legacy/EntityManager.h"
#include "legacy/Game.h"
#include "legacy/LegacyTestSupport.h"
#include "legacy/Pathing.h"

namespace wendle::legacy::test {
namespace {

using Cells = std::vector<std::pair<int32_t, int32_t>>;

// Each test lays out buildings with Place, runs a search through Game::Pathing() and checks the
// route or the state the pathfinder ends in. Place writes to the two stores a search depends on,
// the entity manager's buildings and the map of ids, while Route turns the waypoints found back
// into grid cells. The pathfinder and its pools come into being with the first search and serve
// the later ones, so its pointer may be read only after a Route or Find call. State and the
// allocated count describe the latest search.
class AStarPathfinderTest : public LegacyTest {
protected:
    AStarPathfinderTest() { Game::Init(); }

    // A building of `type` under `id` covering `cells`.
    void Place(uint32_t id, int32_t type, const Cells& cells) {
        // A map cell holds only the building's id; the type, which decides who may pass, is found
        // through the entity manager, so both must be written. Cell (10, 10) lands at 10 + 128 *
        // 10 = 1290. Nothing checks the range: x and y must each lie in 0 to 127. Placing over
        // taken cells replaces their id, while the earlier building stays in the dictionary.
        auto b = std::make_shared<Building>();
        b->Id = id;
        b->Type = type;
        Game::EntityMgr()->m_dictBuildings[id] = b;
        for (const auto& [x, y] : cells) {
            Pathing::MAP()[static_cast<size_t>(x + 128 * y)] = static_cast<int32_t>(id);
        }
    }

    // The eight cells around (x, y).
    static Cells Ring(int32_t x, int32_t y) {
        Cells out;
        for (int32_t dy = -1; dy <= 1; ++dy) {
            for (int32_t dx = -1; dx <= 1; ++dx) {
                if (dx != 0 || dy != 0) {
                    out.emplace_back(x + dx, y + dy);
                }
            }
        }
        return out;
    }

    // The cells of a route found between two cells.
    Cells Route(NodePosition from, NodePosition to, bool attacker) {
        // Find delivers screen positions, so each goes through Screen2Iso and ToGrid before it can
        // be compared with cells. An empty result means that no path was found.
        std::vector<eng::Vector2> waypoints;
        Game::Pathing()->Find(waypoints, from, to, attacker);
        Cells cells;
        for (const eng::Vector2 w : waypoints) {
            const NodePosition c(Pathing::ToGrid(CommonUtil::Screen2Iso(w)));
            cells.emplace_back(c.x, c.y);
        }
        return cells;
    }
};

TEST_F(AStarPathfinderTest, RoutesOnOpenGroundRunCellByCellFromStartToGoal) {
    // A route includes both ends: from (0, 0) to (3, 2) takes 3 + 2 = 5 steps and so 6 cells.
    // Several staircases have that length, and the order among equal totals decides which one is
    // returned, so a change to tie-breaking shows up in this case.
    struct Case {
        const char* what;
        NodePosition from, to;
        Cells want;
    } cases[] = {
        {"start is the goal", {5, 7}, {5, 7}, {{5, 7}}},
        {"a monotone staircase, older nodes of equal total first",
         {0, 0},
         {3, 2},
         {{0, 0}, {1, 0}, {2, 0}, {2, 1}, {3, 1}, {3, 2}}},
        {"a straight line", {10, 10}, {10, 13}, {{10, 10}, {10, 11}, {10, 12}, {10, 13}}},
        {"through cells outside the grid", {-2, 0}, {0, 0}, {{-2, 0}, {-1, 0}, {0, 0}}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Route(c.from, c.to, false), c.want) << c.what;
    }
}

TEST_F(AStarPathfinderTest, WallsStopOthersButAttackersCrossThem) {
    Place(1, 17, Ring(10, 10));  // walls all round the start
    const Cells forOthers = Route({10, 10}, {14, 10}, false);
    EXPECT_TRUE(forOthers.empty()) << "a non-attacker is shut in";

    const Cells forAttacker = Route({10, 10}, {14, 10}, true);
    ASSERT_FALSE(forAttacker.empty());
    EXPECT_EQ(forAttacker.front(), std::make_pair(10, 10));
    EXPECT_EQ(forAttacker.back(), std::make_pair(14, 10));
    int wallCells = 0;
    for (const auto& [x, y] : forAttacker) {
        // Counts route cells that an attacker sees as wall. Start and goal lie outside the ring's
        // own cells, so a direct way out meets exactly one.
        wallCells += Game::Pathing()->GetMapData(x, y, true) == Pathing::kWallForAttacker ? 1 : 0;
    }
    EXPECT_EQ(wallCells, 1) << "it crosses the ring once";
    EXPECT_EQ(forAttacker.size(), 5u) << "straight through, for the wall costs the same on every side";

    // Overwrites the ids of all eight ring cells, so no wall of type 17 is left on the map for the
    // attacker to cross.
    Place(2, 20, Ring(10, 10));  // the same ring as another building
    EXPECT_TRUE(Route({10, 10}, {14, 10}, true).empty()) << "other buildings stop attackers too";
}

TEST_F(AStarPathfinderTest, ABlockedGoalIsNeverReached) {
    struct Case {
        const char* what;
        NodePosition from;
        AStarPathfinder::SearchState want;
    } cases[] = {
        {"from a shut-in start the reachable cells run out", {30, 30}, AStarPathfinder::SearchState::Failed},
        {"on open ground the pool runs out first", {50, 50}, AStarPathfinder::SearchState::OutOfMemory},
    };
    // Only the goal's own cell is blocked. From (50, 50) the search spreads over open ground until
    // its states are used up; from (30, 30) the cage leaves nothing to expand, so it ends as
    // Failed long before that.
    Place(3, 20, {{60, 60}});    // the goal's cell
    Place(4, 20, Ring(30, 30));  // a cage round the first start
    for (const Case& c : cases) {
        EXPECT_TRUE(Route(c.from, {60, 60}, false).empty()) << c.what;
        ASSERT_NE(Game::Pathing()->Pathfinder(), nullptr);
        EXPECT_EQ(Game::Pathing()->Pathfinder()->State(), c.want) << c.what;
    }
}

TEST_F(AStarPathfinderTest, RunningOutOfGridStatesEndsWithoutAPathAndSaysSo) {
    Place(5, 20, {{100, 100}});
    testing::internal::CaptureStdout();
    const Cells route = Route({10, 10}, {100, 100}, false);
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_TRUE(route.empty());
    EXPECT_EQ(out, "FATAL - HexGrid has run out of preallocated MapSearchNodes!\n") << "said once";
    EXPECT_EQ(Game::Pathing()->Pathfinder()->AllocatedMapSearchNodes(), 1000);
    EXPECT_EQ(Game::Pathing()->Pathfinder()->State(), AStarPathfinder::SearchState::OutOfMemory);
}

TEST_F(AStarPathfinderTest, EverySearchRunsOnThePoolsOfTheFirst) {
    // Has to stand before the first Route call, since that call makes the pools.
    EXPECT_EQ(Game::Pathing()->Pathfinder(), nullptr) << "no pools before the first search";
    Place(6, 20, {{100, 100}});
    EXPECT_TRUE(Route({10, 10}, {100, 100}, false).empty());  // exhausts a pool
    const AStarPathfinder* search = Game::Pathing()->Pathfinder();
    ASSERT_NE(search, nullptr);
    const auto* nodes = search->NodePool();
    const auto* states = search->MapSearchNodePool();
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(Route({0, 0}, {3, 2}, false), (Cells{{0, 0}, {1, 0}, {2, 0}, {2, 1}, {3, 1}, {3, 2}}))
            << "an exhausted search leaves nothing behind: " << i;
        EXPECT_EQ(Game::Pathing()->Pathfinder(), search);
        EXPECT_EQ(search->NodePool(), nodes);
        EXPECT_EQ(search->MapSearchNodePool(), states);
        // The start has four successors. The four cells between start and goal give three each, as
        // the way back to the parent is left out, and the goal is not expanded: 2 + 4 + 12 = 18. A
        // count carried over from the exhausted search would break this.
        EXPECT_EQ(search->AllocatedMapSearchNodes(), 2 + 4 + 4 * 3)
            << "start, goal, then four successors and three after";
    }
}

TEST_F(AStarPathfinderTest, ASearchOnThePoolsAllocatesNothing) {
    // Without counting, AllocationsSoFar stays 0: the zero checks would pass without proving
    // anything and the closing check for 1 would fail.
    if (!AllocationsCounted()) {
        GTEST_SKIP() << "allocations are not counted under the address sanitizer";
    }
    Place(6, 20, {{100, 100}});
    std::vector<eng::Vector2> waypoints;
    // Growth of the result vector would count as an allocation. The route has 20 + 9 + 1 = 30
    // cells, so 64 places are enough.
    waypoints.reserve(64);
    Game::Pathing()->Find(waypoints, {0, 0}, {20, 9}, false);  // makes the pools; the lists reach their size
    waypoints.clear();
    const int64_t before = AllocationsSoFar();
    Game::Pathing()->Find(waypoints, {0, 0}, {20, 9}, false);
    EXPECT_EQ(AllocationsSoFar() - before, 0) << "a search allocates nothing once the pools are made";
    EXPECT_EQ(waypoints.size(), 30u);
    testing::internal::CaptureStdout();
    Game::Pathing()->Find(waypoints, {10, 10}, {100, 100}, false);  // runs out of grid states
    (void)testing::internal::GetCapturedStdout();
    // Capturing begins before the first reading and ends after the second, which keeps its own
    // allocations out of the difference. The failing search ran once already, so the lists have
    // reached the size it needs.
    testing::internal::CaptureStdout();
    const int64_t failing = AllocationsSoFar();
    Game::Pathing()->Find(waypoints, {10, 10}, {100, 100}, false);
    const int64_t afterFailing = AllocationsSoFar();
    (void)testing::internal::GetCapturedStdout();
    EXPECT_EQ(afterFailing - failing, 0) << "nor does one that runs out";
    // A control for the zeros above: a counter that never moved would satisfy them as well.
    const int64_t beforeCounted = AllocationsSoFar();
    const auto counted = std::make_unique<int>(1);
    EXPECT_EQ(AllocationsSoFar() - beforeCounted, 1) << "the count sees allocations";
}

}  // namespace
}  // namespace wendle::legacy::test
