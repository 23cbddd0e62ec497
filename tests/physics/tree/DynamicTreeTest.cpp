// DynamicTree: fat boxes, the slot pool, insertion and rotations, queries, ray casts, metrics,
// the bottom-up rebuild and the invariants over seeded random edits.
#include <algorithm>
#include <cstdint>
#include <map>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "foundation/math/AABB2d.h"
#include "foundation/math/MathPrinters.h"
#include "foundation/math/Vector2d.h"
#include "physics/grid/RayCastInput.h"
#include "physics/tree/DynamicTree.h"
#include "physics/tree/DynamicTreeStacks.h"
#include "physics/tree/IDynmicTreeRayCastHandler.h"

namespace wendle {
namespace {

using Tree = DynamicTree<int>;

constexpr int64_t kOne = 1'000'000;

/// A box from raw corners.
AABB2d Raw(int64_t x0, int64_t y0, int64_t x1, int64_t y1) { return {Vector2d(x0, y0), Vector2d(x1, y1)}; }
/// A box from corners in whole units.
AABB2d Units(int64_t x0, int64_t y0, int64_t x1, int64_t y1) { return Raw(x0 * kOne, y0 * kOne, x1 * kOne, y1 * kOne); }

std::vector<int> QueryIds(const Tree& tree, const AABB2d& box) {
    std::vector<int> ids;
    tree.Query(
        [&](int id) {
            ids.push_back(id);
            return true;
        },
        box);
    std::sort(ids.begin(), ids.end());
    return ids;
}

/// Checks every invariant of the tree against the boxes last given for its proxies.
void ExpectValid(const Tree& tree, const std::map<int, AABB2d>& given) {
    const int root = tree.GetRoot();
    int visited = 0;
    int leaves = 0;
    if (root != Tree::NullNodeId) {
        EXPECT_EQ(tree.GetNode(root).Parent, Tree::NullNodeId);
        std::vector<int> stack{root};
        while (!stack.empty()) {
            const int id = stack.back();
            stack.pop_back();
            ++visited;
            const Tree::DynamicTreeNode& node = tree.GetNode(id);
            if (node.IsLeaf()) {
                ++leaves;
                EXPECT_EQ(node.Height, 0) << "leaf " << id;
                EXPECT_EQ(node.Child2, Tree::NullNodeId) << "leaf " << id;
                const auto it = given.find(id);
                if (it == given.end()) {
                    ADD_FAILURE() << "leaf " << id << " is no live proxy";
                    continue;
                }
                EXPECT_TRUE(node.Aabb.Contains(it->second)) << "leaf " << id << " lost its box";
                continue;
            }
            const Tree::DynamicTreeNode& c1 = tree.GetNode(node.Child1);
            const Tree::DynamicTreeNode& c2 = tree.GetNode(node.Child2);
            EXPECT_EQ(c1.Parent, id);
            EXPECT_EQ(c2.Parent, id);
            EXPECT_EQ(node.Height, 1 + std::max(c1.Height, c2.Height)) << "node " << id;
            EXPECT_EQ(node.Aabb, AABB2d::CombineFrom(c1.Aabb, c2.Aabb)) << "node " << id;
            EXPECT_EQ(node.UserData, 0) << "internal node " << id << " holds a value";
            stack.push_back(node.Child1);
            stack.push_back(node.Child2);
        }
    }
    EXPECT_EQ(visited, tree.GetNodeCount());
    EXPECT_EQ(leaves, static_cast<int>(given.size()));
    EXPECT_EQ(tree.GetHeight(), tree.ComputeHeight());
    int freeSlots = 0;
    for (int id = tree.GetFreeList(); id != Tree::NullNodeId && freeSlots <= tree.GetNodeCapacity();
         id = tree.GetNode(id).Parent) {
        EXPECT_EQ(tree.GetNode(id).Height, -1) << "free slot " << id;
        ++freeSlots;
    }
    EXPECT_EQ(freeSlots, tree.GetNodeCapacity() - tree.GetNodeCount());
}

TEST(DynamicTreeTest, NewTreeChainsSixteenFreeSlots) {
    const Tree tree;
    EXPECT_EQ(tree.GetRoot(), Tree::NullNodeId);
    EXPECT_EQ(tree.GetNodeCount(), 0);
    EXPECT_EQ(tree.GetNodeCapacity(), 16);
    EXPECT_EQ(tree.GetFreeList(), 0);
    for (int i = 0; i < 16; ++i) {
        EXPECT_EQ(tree.GetNode(i).Parent, i < 15 ? i + 1 : -1);
        EXPECT_EQ(tree.GetNode(i).Height, -1);
    }
}

TEST(DynamicTreeTest, EmptyTreeReportsNothing) {
    const Tree tree;
    EXPECT_TRUE(QueryIds(tree, Units(-100, -100, 100, 100)).empty());
    struct Counting : IDynmicTreeRayCastHandler {
        int calls = 0;
        int64_t OnHitTreeNode(RayCastInput /*input*/, int /*nodeId*/) override {
            ++calls;
            return -1;
        }
    } handler;
    RayCastInput ray;
    ray.StartPos = Vector2d(0, 0);
    ray.Direction = Vector2d(kOne, 0);
    ray.MaxDistance = 100 * kOne;
    tree.RayCast(handler, ray);
    EXPECT_EQ(handler.calls, 0);
    EXPECT_EQ(tree.GetHeight(), 0);
    EXPECT_EQ(tree.ComputeHeight(), 0);
    EXPECT_EQ(tree.GetMaxBalance(), 0);
    EXPECT_EQ(tree.GetAreaRatio(), 0);
}

TEST(DynamicTreeTest, CreateProxyAddsTheMarginOnEverySide) {
    Tree tree;
    const int id = tree.CreateProxy(Raw(100, 200, 300, 400), 7);
    EXPECT_EQ(id, 0);
    EXPECT_EQ(tree.GetFatAABB(id), Raw(100 - kOne, 200 - kOne, 300 + kOne, 400 + kOne));
    EXPECT_EQ(tree.GetUserData(id), 7);
    EXPECT_EQ(tree.GetRoot(), id);
    EXPECT_EQ(tree.GetNode(id).Parent, Tree::NullNodeId);
    EXPECT_EQ(tree.GetNodeCount(), 1);
    EXPECT_EQ(tree.GetFreeList(), 1);
}

TEST(DynamicTreeTest, QueryOverlapIsStrict) {
    Tree tree;
    const int id = tree.CreateProxy(Units(0, 0, 1, 1), 1);  // fat box (-1,-1)..(2,2)
    ASSERT_EQ(tree.GetFatAABB(id), Units(-1, -1, 2, 2));
    struct Case {
        const char* what;
        AABB2d box;
        bool reported;
    };
    const Case cases[] = {
        {"shares the right edge", Units(2, 0, 3, 1), false},
        {"shares the top edge", Units(0, 2, 1, 3), false},
        {"shares the left edge", Units(-2, 0, -1, 1), false},
        {"shares the bottom edge", Units(0, -2, 1, -1), false},
        {"touches a corner", Units(2, 2, 3, 3), false},
        {"one raw unit over the right edge", Raw(2 * kOne - 1, 0, 3 * kOne, kOne), true},
        {"one raw unit over the bottom edge", Raw(0, -2 * kOne, kOne, -kOne + 1), true},
        {"inside", Units(0, 0, 1, 1), true},
        {"around", Units(-5, -5, 5, 5), true},
        {"far away", Units(10, 10, 11, 11), false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(!QueryIds(tree, c.box).empty(), c.reported) << c.what;
    }
}

TEST(DynamicTreeTest, QueryStopsWhenTheCallbackSaysSoAndGivesItsStackBack) {
    Tree tree;
    for (int i = 0; i < 6; ++i) {
        tree.CreateProxy(Units(i, 0, i + 1, 1), i + 1);
    }
    std::vector<int> calls;
    const auto stop = [&](int id) {
        calls.push_back(id);
        return false;
    };
    tree.Query(stop, Units(-10, -10, 20, 20));  // warm-up: the pool holds a stack afterwards
    const int freeStacks = DynamicTreeStacks::Pool().FreeCount();
    calls.clear();
    tree.Query(stop, Units(-10, -10, 20, 20));
    EXPECT_EQ(calls.size(), 1u);
    EXPECT_EQ(DynamicTreeStacks::Pool().FreeCount(), freeStacks);
    EXPECT_EQ(QueryIds(tree, Units(-10, -10, 20, 20)), (std::vector<int>{0, 1, 3, 5, 7, 9}));
    EXPECT_EQ(DynamicTreeStacks::Pool().FreeCount(), freeStacks);
}

TEST(DynamicTreeTest, MoveProxyKeepsTheLeafWhileTheFatBoxHoldsTheBox) {
    const AABB2d start = Units(0, 0, 1, 1);
    const AABB2d fat = Units(-1, -1, 2, 2);
    struct Case {
        const char* what;
        AABB2d box;
        Vector2d displacement;
        bool moved;
        AABB2d fatAfter;
    };
    const Case cases[] = {
        {"the fat box itself", fat, Vector2d(5 * kOne, 5 * kOne), false, fat},
        {"inside the fat box", Units(1, 1, 2, 2), Vector2d(kOne, kOne), false, fat},
        {"one raw unit past the right edge", Raw(-kOne, -kOne, 2 * kOne + 1, 2 * kOne), Vector2d(0, 0), true,
         Raw(-2 * kOne, -2 * kOne, 3 * kOne + 1, 3 * kOne)},
        {"one raw unit past the bottom edge", Raw(-kOne, -kOne - 1, 2 * kOne, 2 * kOne), Vector2d(0, 0), true,
         Raw(-2 * kOne, -2 * kOne - 1, 3 * kOne, 3 * kOne)},
        // (-3, +2): six to the left and four upwards, on top of the margin.
        {"moved by (-3, +2)", Units(-3, 2, -2, 3), Vector2d(-3 * kOne, 2 * kOne), true, Units(-4 - 6, 1, -1, 4 + 4)},
        {"moved by (+2, -3)", Units(2, -3, 3, -2), Vector2d(2 * kOne, -3 * kOne), true, Units(1, -4 - 6, 4 + 4, -1)},
    };
    for (const Case& c : cases) {
        Tree tree;
        const int id = tree.CreateProxy(start, 3);
        const int other = tree.CreateProxy(Units(20, 20, 21, 21), 4);
        EXPECT_EQ(tree.MoveProxy(id, c.box, c.displacement), c.moved) << c.what;
        EXPECT_EQ(tree.GetFatAABB(id), c.fatAfter) << c.what;
        EXPECT_EQ(tree.GetUserData(id), 3) << c.what;
        ExpectValid(tree, {{id, c.box}, {other, Units(20, 20, 21, 21)}});
    }
}

TEST(DynamicTreeTest, SeventeenthSlotDoublesTheCapacityAndFreedSlotsComeBackLastFirst) {
    Tree tree;
    std::map<int, AABB2d> given;
    for (int i = 0; i < 8; ++i) {  // 8 leaves and 7 internal nodes: 15 slots
        const AABB2d box = Units(3 * i, 0, 3 * i + 1, 1);
        given[tree.CreateProxy(box, 0)] = box;
    }
    EXPECT_EQ(tree.GetNodeCount(), 15);
    EXPECT_EQ(tree.GetNodeCapacity(), 16);
    const AABB2d ninth = Units(24, 0, 25, 1);
    const int ninthId = tree.CreateProxy(ninth, 0);  // its leaf takes slot 15, its parent the 17th slot
    given[ninthId] = ninth;
    EXPECT_EQ(ninthId, 15);
    EXPECT_EQ(tree.GetNode(ninthId).Parent, 16);
    EXPECT_EQ(tree.GetNodeCount(), 17);
    EXPECT_EQ(tree.GetNodeCapacity(), 32);
    EXPECT_EQ(tree.GetFreeList(), 17);
    for (int i = 17; i < 32; ++i) {
        EXPECT_EQ(tree.GetNode(i).Parent, i < 31 ? i + 1 : -1);
        EXPECT_EQ(tree.GetNode(i).Height, -1);
    }
    ExpectValid(tree, given);
    // Destroying a proxy frees its parent first and then its own slot, so a new proxy gets the
    // destroyed one's slot and its parent the freed parent's.
    const int victim = 3;
    const int victimParent = tree.GetNode(victim).Parent;
    tree.DestroyProxy(victim);
    given.erase(victim);
    EXPECT_EQ(tree.GetFreeList(), victim);
    EXPECT_EQ(tree.GetNode(victim).Parent, victimParent);
    const AABB2d again = Units(50, 50, 51, 51);
    const int reused = tree.CreateProxy(again, 0);
    EXPECT_EQ(reused, victim);
    EXPECT_EQ(tree.GetNode(reused).Parent, victimParent);
    given[reused] = again;
    ExpectValid(tree, given);
}

/// The tree's shape as "root(child1,child2)", leaves by their slot.
std::string Shape(const Tree& tree, int id) {
    const Tree::DynamicTreeNode& node = tree.GetNode(id);
    if (node.IsLeaf()) {
        return std::to_string(id);
    }
    return std::to_string(id) + "(" + Shape(tree, node.Child1) + "," + Shape(tree, node.Child2) + ")";
}
std::string Shape(const Tree& tree) { return tree.GetRoot() == Tree::NullNodeId ? "" : Shape(tree, tree.GetRoot()); }

/// A unit square at x (whole units) on the x axis.
AABB2d At(int64_t x) { return Units(x, 0, x + 1, 1); }

TEST(DynamicTreeTest, EqualDescentCostsGoIntoTheSecondChild) {
    Tree tree;
    std::map<int, AABB2d> given;
    for (const int64_t x : {0, 10}) {
        given[tree.CreateProxy(At(x), 1)] = At(x);
    }
    ASSERT_EQ(Shape(tree), "2(0,1)");
    // Halfway between the two: both children cost 22 units and the root's own cost is 64.
    given[tree.CreateProxy(At(5), 1)] = At(5);
    EXPECT_EQ(Shape(tree), "2(0,4(1,3))");
    ExpectValid(tree, given);
}

TEST(DynamicTreeTest, RotationsKeepTheTallerOrTheSecondGrandchild) {
    struct Case {
        const char* what;
        std::vector<int64_t> xs;  // unit squares inserted in order (proxy i gets slot 2i - 1 for i > 0)
        int destroy;              // a proxy slot destroyed afterwards, -1 for none
        const char* before;       // the shape before the last step
        const char* after;
    };
    const Case cases[] = {
        // The sixth leaf makes node 8 two taller than its sibling 0: 8 rotates up, keeps its
        // taller child 10 and gives 1 to node 2.
        {"insertion lifts the second child", {0, 2, 100, 102, 4}, -1, "4(2(0,8(1,7)),6(3,5))", ""},
        // The seventh makes node 8 two taller than its sibling 6: 8 rotates up as the first
        // child of the root, keeps 10 (equal heights keep the second child) and gives 2 to node 4.
        {"insertion lifts the first child", {0, 2, 100, 102, 4, 6}, -1, "4(8(2(0,1),10(7,9)),6(3,5))", ""},
        // Removing 0 leaves node 4 with a leaf against node 8 of height 2 whose children are
        // equally tall: 8 keeps its second child 10 and gives its first, 6, to node 4.
        {"removal, equal grandchildren",
         {0, 2, 100, 102, 200, 202},
         0,
         "4(2(0,1),8(6(3,5),10(7,9)))",
         "8(4(1,6(3,5)),10(7,9))"},
        // The same with a taller first grandchild: 8 keeps 6 and gives the leaf 7 to node 4.
        {"removal, taller first grandchild", {0, 2, 100, 102, 200}, 0, "4(2(0,1),8(6(3,5),7))", "8(4(1,7),6(3,5))"},
    };
    const char* grown[] = {"4(8(2(0,1),10(7,9)),6(3,5))", "8(4(2(0,1),6(3,5)),10(7,12(9,11)))"};
    int growth = 0;
    for (const Case& c : cases) {
        Tree tree;
        std::map<int, AABB2d> given;
        for (const int64_t x : c.xs) {
            given[tree.CreateProxy(At(x), 1)] = At(x);
        }
        EXPECT_EQ(Shape(tree), c.before) << c.what;
        if (c.destroy >= 0) {
            tree.DestroyProxy(c.destroy);
            given.erase(c.destroy);
            EXPECT_EQ(Shape(tree), c.after) << c.what;
        } else {
            const int64_t x = c.xs.back() + 2;
            given[tree.CreateProxy(At(x), 1)] = At(x);
            EXPECT_EQ(Shape(tree), grown[growth++]) << c.what;
        }
        ExpectValid(tree, given);
    }
}

/// Records every leaf the ray reaches and answers with a fixed value.
struct RecordingHandler : IDynmicTreeRayCastHandler {
    int64_t answer = -1;
    std::vector<int> leaves;
    std::vector<RayCastInput> inputs;
    int64_t OnHitTreeNode(RayCastInput input, int nodeId) override {
        leaves.push_back(nodeId);
        inputs.push_back(input);
        return answer;
    }
};

RayCastInput Ray(Vector2d start, Vector2d direction, int64_t maxDistance) {
    RayCastInput ray;
    ray.StartPos = start;
    ray.Direction = direction;
    ray.MaxDistance = maxDistance;
    ray.IgnoreStart = true;  // the tree hands its handler false
    return ray;
}

TEST(DynamicTreeTest, RayCastHandlerEndsIgnoresOrShortensTheRay) {
    Tree tree;
    for (const int64_t x : {2, 6, 10}) {  // fat boxes from x - 1 to x + 2
        tree.CreateProxy(At(x), 1);
    }
    const RayCastInput ray = Ray(Vector2d(0, kOne / 2), Vector2d(kOne, 0), 20 * kOne);
    struct Case {
        const char* what;
        int64_t answer;
        size_t calls;
    };
    const Case cases[] = {
        {"0 ends the cast at the first leaf", 0, 1},
        {"a negative answer ignores each leaf", -1, 3},
        {"0.5 shortens the ray short of every fat box", kOne / 2, 1},
        {"30 lengthens the ray and every leaf is reached", 30 * kOne, 3},
    };
    for (const Case& c : cases) {
        RecordingHandler handler;
        handler.answer = c.answer;
        tree.RayCast(handler, ray);
        ASSERT_EQ(handler.leaves.size(), c.calls) << c.what;
        for (size_t i = 0; i < handler.inputs.size(); ++i) {
            const RayCastInput& in = handler.inputs[i];
            EXPECT_EQ(in.StartPos, ray.StartPos) << c.what;
            EXPECT_EQ(in.Direction, ray.Direction) << c.what;
            EXPECT_FALSE(in.IgnoreStart) << c.what;
            EXPECT_EQ(in.MaxDistance, i == 0 || c.answer < 0 ? ray.MaxDistance : c.answer) << c.what;
        }
    }
}

TEST(DynamicTreeTest, RayCastShortenedRayMissesFartherLeaves) {
    Tree tree;
    for (const int64_t x : {2, 6, 10}) {
        tree.CreateProxy(At(x), 1);
    }
    // Every leaf answers 4.5: whichever is reached first, the ray then ends inside the fat box
    // of the leaf at 6 (5..8), so the leaf at 10 (9..12) is reached only when it came first.
    RecordingHandler handler;
    handler.answer = 4'500'000;
    tree.RayCast(handler, Ray(Vector2d(0, kOne / 2), Vector2d(kOne, 0), 20 * kOne));
    ASSERT_FALSE(handler.leaves.empty());
    for (size_t i = 1; i < handler.leaves.size(); ++i) {
        EXPECT_NE(handler.leaves[i], 5) << "the leaf at 10 was reached after the ray was shortened";
    }
}

TEST(DynamicTreeTest, RayCastSkipsBoxesTheLineMisses) {
    Tree tree;
    const int near = tree.CreateProxy(Units(3, 0, 4, 1), 1);     // fat (2,-1)..(5,2)
    tree.CreateProxy(Raw(5'500'000, 0, 5'800'000, 300'000), 2);  // fat (4.5,-1)..(6.8,1.3)
    RecordingHandler handler;
    // From the origin along (0.6, 0.8) for 10: the segment box (0,0)..(6,8) overlaps both fat
    // boxes, but the line passes 1.21 beyond the second one's reach.
    tree.RayCast(handler, Ray(Vector2d(0, 0), Vector2d(600'000, 800'000), 10 * kOne));
    EXPECT_EQ(handler.leaves, (std::vector<int>{near}));
}

TEST(DynamicTreeTest, AreaRatioSumsEveryPerimeterOverTheRoots) {
    Tree tree;
    const int a = tree.CreateProxy(At(0), 1);
    EXPECT_EQ(tree.GetAreaRatio(), 1'000'000);
    tree.CreateProxy(At(10), 1);  // two leaves of perimeter 12 under a root of perimeter 32
    EXPECT_EQ(tree.GetAreaRatio(), 1'750'000);
    EXPECT_EQ(tree.GetHeight(), 1);
    EXPECT_EQ(tree.GetMaxBalance(), 0);
    tree.DestroyProxy(a);
    EXPECT_EQ(tree.GetAreaRatio(), 1'000'000);
}

TEST(DynamicTreeTest, MaxBalanceComparesTheChildrenOfTallNodes) {
    Tree tree;
    for (const int64_t x : {0, 2, 100, 102, 200}) {
        tree.CreateProxy(At(x), 1);
    }
    ASSERT_EQ(Shape(tree), "4(2(0,1),8(6(3,5),7))");
    EXPECT_EQ(tree.GetHeight(), 3);
    EXPECT_EQ(tree.GetMaxBalance(), 1);  // node 4: 2 against 1; node 8: 0 against 1
}

TEST(DynamicTreeTest, RebuildBottomUpJoinsTheCheapestPairsFirst) {
    Tree tree;
    std::map<int, AABB2d> given;
    for (const int64_t x : {0, 10, 5}) {
        given[tree.CreateProxy(At(x), 1)] = At(x);
    }
    ASSERT_EQ(Shape(tree), "2(0,4(1,3))");
    tree.RebuildBottomUp();
    // Leaves 0, 1, 3: the pairs (0,3) and (1,3) both cost 22 units, (0,1) 32, and the first
    // found wins. The internal slots were freed in order (2, then 4), so 4 is taken first.
    EXPECT_EQ(Shape(tree), "2(4(0,3),1)");
    ExpectValid(tree, given);

    Tree empty;
    empty.RebuildBottomUp();
    EXPECT_EQ(empty.GetRoot(), Tree::NullNodeId);
    Tree single;
    single.CreateProxy(At(0), 1);
    single.RebuildBottomUp();
    EXPECT_EQ(Shape(single), "0");
}

TEST(DynamicTreeTest, ShiftOriginMovesEverySlotsBox) {
    Tree tree;
    const int id = tree.CreateProxy(At(5), 1);
    const Vector2d origin(2 * kOne, -3 * kOne);
    tree.ShiftOrigin(origin);
    EXPECT_EQ(tree.GetFatAABB(id), Units(4 - 2, -1 + 3, 7 - 2, 2 + 3));
    EXPECT_EQ(tree.GetNode(5).Aabb, Units(-2, 3, -2, 3));  // a slot never used, shifted too
    EXPECT_EQ(QueryIds(tree, Units(3, 2, 4, 3)), (std::vector<int>{id}));
}

TEST(DynamicTreeTest, InvariantsHoldOverSeededRandomEdits) {
    std::mt19937 rng(287);
    const auto coord = [&](int64_t range) { return static_cast<int64_t>(rng() % static_cast<uint32_t>(range)); };
    const auto randomBox = [&] {
        const int64_t x = coord(60 * kOne) - 30 * kOne;
        const int64_t y = coord(60 * kOne) - 30 * kOne;
        return Raw(x, y, x + 1 + coord(3 * kOne), y + 1 + coord(3 * kOne));
    };
    Tree tree;
    std::map<int, AABB2d> given;
    std::vector<int> live;
    int moved = 0;
    for (int step = 0; step < 1000; ++step) {
        const uint32_t op = rng() % 10;
        if (live.size() < 4 || op < 4) {
            const AABB2d box = randomBox();
            const int id = tree.CreateProxy(box, 1);
            ASSERT_EQ(given.count(id), 0u) << "step " << step;
            given[id] = box;
            live.push_back(id);
        } else if (op < 8) {
            const int id = live[rng() % live.size()];
            const Vector2d d(coord(4 * kOne) - 2 * kOne, coord(4 * kOne) - 2 * kOne);
            const AABB2d box(given[id].Min + d, given[id].Max + d);
            moved += tree.MoveProxy(id, box, d) ? 1 : 0;
            given[id] = box;
        } else {
            const size_t k = rng() % live.size();
            tree.DestroyProxy(live[k]);
            given.erase(live[k]);
            live.erase(live.begin() + static_cast<std::ptrdiff_t>(k));
        }
        ExpectValid(tree, given);
        const AABB2d query = randomBox();
        std::vector<int> scan;
        for (const auto& [id, box] : given) {
            if (tree.GetFatAABB(id).TestOverlap(query)) {
                scan.push_back(id);
            }
        }
        ASSERT_EQ(QueryIds(tree, query), scan) << "step " << step;
        if (::testing::Test::HasFailure()) {
            FAIL() << "invariants broken at step " << step;
        }
    }
    EXPECT_GT(moved, 0);
    EXPECT_GT(live.size(), 50u);
    tree.RebuildBottomUp();
    ExpectValid(tree, given);
    for (const auto& [id, box] : given) {
        EXPECT_EQ(QueryIds(tree, tree.GetFatAABB(id)).empty(), false);
    }
}

}  // namespace
}  // namespace wendle
