// TreeBroadPhase: pairs from the move buffer, once each and smaller id first; cancelled and
// edge-only proxies; the growing move buffer; the forwarded queries and metrics.
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "foundation/math/AABB2d.h"
#include "foundation/math/MathPrinters.h"
#include "foundation/math/Vector2d.h"
#include "physics/grid/RayCastInput.h"
#include "physics/tree/IDynmicTreeRayCastHandler.h"
#include "physics/tree/TreeBroadPhase.h"

namespace wendle {
namespace {

// Drives a TreeBroadPhase through creating, moving and destroying proxies, then checks which pairs
// an update reports. Creating or touching a proxy, or moving it out of its fat box, adds an entry
// to the move buffer; UpdatePairs works from those entries and empties the buffer, so another
// update without a new entry reports nothing. Coordinates are integers with kOne raw units to the
// unit, so a case can sit exactly on an edge or one raw unit past it. Overlap is judged on the fat
// boxes, which reach one unit beyond the given box on each side.
constexpr int64_t kOne = 1'000'000;

AABB2d Raw(int64_t x0, int64_t y0, int64_t x1, int64_t y1) { return {Vector2d(x0, y0), Vector2d(x1, y1)}; }
AABB2d Units(int64_t x0, int64_t y0, int64_t x1, int64_t y1) { return Raw(x0 * kOne, y0 * kOne, x1 * kOne, y1 * kOne); }

/// Stand-ins for colliders: the broad phase only stores and returns the pointers, never reads
/// through them, so distinct addresses are all a test needs.
struct Colliders {
    // Indexes 0 to 7 give eight distinct addresses, 16 bytes apart; a test with more colliders
    // needs a larger array.
    alignas(std::max_align_t) std::byte storage[8][16] = {};
    SimCollider* operator[](int i) { return reinterpret_cast<SimCollider*>(&storage[i]); }
};

using Pairs = std::vector<std::pair<SimCollider*, SimCollider*>>;

// Keeps the callback order, so comparing the result with a literal list checks duplicates, the
// order of the pairs and the order within each pair.
Pairs Update(TreeBroadPhase& bp) {
    Pairs pairs;
    bp.UpdatePairs([&](SimCollider* a, SimCollider* b) { pairs.emplace_back(a, b); });
    return pairs;
}

TEST(TreeBroadPhaseTest, TwoNewOverlappingProxiesGiveOnePairOnce) {
    Colliders c;
    TreeBroadPhase bp;
    const int a = bp.CreateProxy(Units(0, 0, 1, 1), c[0]);
    const int b = bp.CreateProxy(Units(1, 0, 2, 1), c[1]);
    EXPECT_EQ(bp.GetProxyCount(), 2);
    EXPECT_EQ(bp.GetMoveCount(), 2);
    EXPECT_TRUE(bp.TestOverlap(a, b));
    EXPECT_EQ(Update(bp), (Pairs{{c[0], c[1]}}));  // found from both proxies, reported once
    EXPECT_EQ(bp.GetMoveCount(), 0);
    EXPECT_TRUE(Update(bp).empty());
    bp.MoveProxy(b, Units(1, 0, 2, 2), Vector2d(0, kOne / 2));  // inside its fat box: not buffered
    EXPECT_TRUE(Update(bp).empty());
    bp.TouchProxy(b);
    EXPECT_EQ(Update(bp), (Pairs{{c[0], c[1]}}));
    // The fat box of b is still (0,-1)..(3,2), and the new one of a reaches down to y = 1, so they
    // overlap between y = 1 and y = 2.
    bp.MoveProxy(a, Units(0, 2, 1, 3), Vector2d(0, 2 * kOne));  // out of its fat box, still touching b's
    EXPECT_EQ(Update(bp), (Pairs{{c[0], c[1]}}));
}

TEST(TreeBroadPhaseTest, SmallerIdComesFirstWhateverWasCreatedFirst) {
    Colliders c;
    TreeBroadPhase bp;
    const int first = bp.CreateProxy(Units(0, 0, 1, 1), c[0]);
    const int far = bp.CreateProxy(Units(50, 0, 51, 1), c[1]);
    bp.CreateProxy(Units(100, 0, 101, 1), c[2]);
    // This update also empties the move buffer, so the pair below can only be found from the late
    // proxy.
    EXPECT_TRUE(Update(bp).empty());
    bp.DestroyProxy(first);  // frees slot 0 last, so the next proxy takes it
    const int late = bp.CreateProxy(Units(50, 1, 51, 2), c[3]);
    ASSERT_LT(late, far);
    EXPECT_EQ(Update(bp), (Pairs{{c[3], c[1]}}));
}

TEST(TreeBroadPhaseTest, PairsComeInOrderOfTheLargerIdThenTheSmaller) {
    Colliders c;
    TreeBroadPhase bp;
    std::vector<int> ids;
    for (int i = 0; i < 3; ++i) {
        // The fat boxes span x from -1 to 2, 0 to 3 and 1 to 4, so even the first and third
        // overlap. Slot 2 goes to the inner node that joins the first two leaves.
        ids.push_back(bp.CreateProxy(Units(i, 0, i + 1, 1), c[i]));  // slots 0, 1, 3
    }
    ASSERT_EQ(ids, (std::vector<int>{0, 1, 3}));
    bp.TouchProxy(ids[2]);  // buffered twice: still one report per pair
    EXPECT_EQ(Update(bp), (Pairs{{c[0], c[1]}, {c[0], c[2]}, {c[1], c[2]}}));
}

TEST(TreeBroadPhaseTest, CancelledAndEdgeOnlyProxiesGiveNoPair) {
    Colliders c;
    struct Case {
        const char* what;
        AABB2d second;
        bool destroySecond;
        size_t pairs;
    };
    // The first proxy's fat box is (-1,-1)..(2,2).
    const Case cases[] = {
        {"created and destroyed before the update", Units(0, 0, 1, 1), true, 0},
        {"fat boxes sharing an edge", Units(3, 0, 4, 1), false, 0},
        {"fat boxes sharing a corner", Units(3, 3, 4, 4), false, 0},
        {"one raw unit closer than the edge", Raw(3 * kOne - 1, 0, 4 * kOne, kOne), false, 1},
    };
    // A second box starting at x = 3 has its fat edge at 2, just where the first one ends;
    // starting one raw unit earlier makes the two overlap by that unit.
    for (const Case& k : cases) {
        TreeBroadPhase bp;
        const int a = bp.CreateProxy(Units(0, 0, 1, 1), c[0]);
        const int b = bp.CreateProxy(k.second, c[1]);
        if (k.destroySecond) {
            // The creation of b left an entry in the move buffer, which the update must pass over
            // once the proxy is gone.
            bp.DestroyProxy(b);
            EXPECT_EQ(bp.GetProxyCount(), 1) << k.what;
        } else {
            EXPECT_EQ(bp.TestOverlap(a, b), k.pairs == 1) << k.what;
        }
        EXPECT_EQ(Update(bp).size(), k.pairs) << k.what;
    }
}

TEST(TreeBroadPhaseTest, SeventeenMovesDoubleTheMoveBuffer) {
    Colliders c;
    TreeBroadPhase bp;
    EXPECT_EQ(bp.GetMoveBufferLength(), 16);
    const int a = bp.CreateProxy(Units(0, 0, 1, 1), c[0]);
    const int b = bp.CreateProxy(Units(1, 0, 2, 1), c[1]);
    // Two creations and 14 touches fill all 16 places; the buffer grows only for the entry that no
    // longer fits.
    for (int i = 0; i < 14; ++i) {
        bp.TouchProxy(i % 2 == 0 ? a : b);
    }
    EXPECT_EQ(bp.GetMoveCount(), 16);
    EXPECT_EQ(bp.GetMoveBufferLength(), 16);
    bp.TouchProxy(a);
    EXPECT_EQ(bp.GetMoveCount(), 17);
    EXPECT_EQ(bp.GetMoveBufferLength(), 32);
    EXPECT_EQ(Update(bp), (Pairs{{c[0], c[1]}}));
    EXPECT_EQ(bp.GetMoveBufferLength(), 32);  // the buffer keeps its length
}

TEST(TreeBroadPhaseTest, ForwardsQueriesRayCastsAndMetrics) {
    Colliders c;
    TreeBroadPhase bp;
    const int a = bp.CreateProxy(Units(0, 0, 1, 1), c[0]);  // fat (-1,-1)..(2,2)
    EXPECT_EQ(bp.GetFatAABB(a), Units(-1, -1, 2, 2));
    EXPECT_EQ(bp.GetUserData(a), c[0]);
    EXPECT_EQ(bp.GetTreeQuality(), 1'000'000);
    EXPECT_EQ(bp.GetTreeHeight(), 0);
    EXPECT_EQ(bp.GetTreeBalance(), 0);

    struct Case {
        const char* what;
        Vector2d pos;
        int64_t raidus;
        bool found;
    };
    const Case cases[] = {
        {"circle box reaching one raw unit in", Vector2d(3 * kOne - 1, 0), kOne, true},
        {"circle box touching the edge", Vector2d(3 * kOne, 0), kOne, false},
        {"circle box around the proxy", Vector2d(0, 0), 10 * kOne, true},
    };
    // A circle of radius kOne at x = 3 * kOne - 1 has a box starting at 2 * kOne - 1, one raw unit
    // inside the fat edge.
    for (const Case& k : cases) {
        int found = 0;
        bp.Query(
            [&](int id) {
                EXPECT_EQ(id, a);
                ++found;
                return true;
            },
            k.pos, k.raidus);
        EXPECT_EQ(found == 1, k.found) << k.what;
    }
    int boxFound = 0;
    // This box meets the given box only at the corner (1,1) but covers (1,1)..(2,2) of the fat
    // one, so the hit comes from the fat box.
    bp.Query(
        [&](int) {
            ++boxFound;
            return true;
        },
        Units(1, 1, 5, 5));
    EXPECT_EQ(boxFound, 1);

    struct Handler : IDynmicTreeRayCastHandler {
        std::vector<int> leaves;
        int64_t OnHitTreeNode(RayCastInput /*input*/, int nodeId) override {
            leaves.push_back(nodeId);
            return -1;
        }
    } handler;
    RayCastInput ray;
    ray.StartPos = Vector2d(-5 * kOne, kOne / 2);
    ray.Direction = Vector2d(kOne, 0);
    ray.MaxDistance = 10 * kOne;
    bp.RayCast(handler, ray);
    EXPECT_EQ(handler.leaves, (std::vector<int>{a}));

    // The new origin is subtracted from the stored box: -1 - 1 = -2 and 2 - 1 = 1.
    bp.ShiftOrigin(Vector2d(kOne, kOne));
    EXPECT_EQ(bp.GetFatAABB(a), Units(-2, -2, 1, 1));
}

}  // namespace
}  // namespace wendle
