// The KD tree and its queries: empty and cleared trees, crowded spots, split coordinates, the
// radius edge, ties, k-nearest order, priority classes, and random sets against a plain scan.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <random>
#include <vector>

#include <gtest/gtest.h>

#include "battle/spatial/KDQuery.h"
#include "battle/spatial/KDTree.h"

namespace wendle::test {
namespace {

using eng::Vector2;

/// A filter driven by three functions of the point index.
class FnFilter : public Filter {
public:
    // Each function can be replaced between queries, and the next query uses the new one. The
    // defaults accept every point, put all of them in class 0 and call none an air unit.
    std::function<bool(int)> accept = [](int) { return true; };
    std::function<int(int)> priority = [](int) { return 0; };
    std::function<bool(int)> air = [](int) { return false; };
    bool OnFilter(int index) override { return accept(index); }
    int GetPriority(int index) override { return priority(index); }
    bool IsAir(int index) override { return air(index); }
};

// Takes its own copy, so the caller's list keeps the order the query gave. Radius queries list
// hits in the order they meet them, so the tests compare them sorted.
std::vector<int> Sorted(std::vector<int> v) {
    std::sort(v.begin(), v.end());
    return v;
}

TEST(KDTreeTest, EmptyAndClearedTreesFindNothing) {
    FnFilter filter;
    KDQuery query(filter, 4);
    KDTree empty(32);
    empty.BuildArray({}, 0);
    KDTree cleared(32);
    const std::vector<Vector2> pts = {{1, 1}, {2, 2}, {3, 3}};
    cleared.BuildArray(pts, 3);
    cleared.Clear();
    KDTree fresh(32);  // never built
    for (const KDTree* tree : {&empty, &cleared, &fresh}) {
        EXPECT_EQ(query.ClosestPoint(*tree, {1, 1}), -1);
        EXPECT_EQ(query.RadiusClosest(*tree, {1, 1}, 100), -1);
        // The lists start with a stale 7: the radius queries must empty their output even when the
        // tree has nothing to search. KNearest below appends instead, and so is given lists that
        // are already empty.
        std::vector<int> a = {7}, b = {7};
        query.Radius(*tree, {1, 1}, 100, a);
        EXPECT_TRUE(a.empty());
        a = {7};
        query.RadiusPriority(*tree, {1, 1}, 100, a, b);
        EXPECT_TRUE(a.empty() && b.empty());
        query.RadiusOnlyAir(*tree, {1, 1}, 100, a);
        EXPECT_TRUE(a.empty());
        query.RadiusOnlyLand(*tree, {1, 1}, 100, a);
        EXPECT_TRUE(a.empty());
        std::vector<float> d;
        query.KNearest(*tree, {1, 1}, 2, a, d);
        EXPECT_TRUE(a.empty() && d.empty());
    }
}

TEST(KDTreeTest, CrowdedSpotsStopSplittingAtTheFloorAndAreAllFound) {
    struct Case {
        const char* name;
        float spread;  // the points lie on a diagonal of this width
    };
    for (const Case c : {Case{"one spot", 0.f}, Case{"within 0.4", 0.4f}}) {
        std::vector<Vector2> pts;
        for (int i = 0; i < 100; ++i) {
            // t runs from 0 to the spread, so the points fill a square box of at most 0.4 on a
            // side. That is under the 0.5 a cell has to exceed in both directions to be split
            // again.
            const float t = c.spread * static_cast<float>(i) / 99.f;
            pts.push_back({5 + t, -3 + t});
        }
        KDTree tree(32);
        tree.BuildArray(pts, 100);
        const KDNode* root = tree.RootNode();
        ASSERT_FALSE(root->Leaf()) << c.name << ": the root is always split once";
        EXPECT_TRUE(root->negativeChild->Leaf()) << c.name;
        EXPECT_TRUE(root->positiveChild->Leaf()) << c.name;
        EXPECT_EQ(tree.NodesInUse(), 3) << c.name;
        // More points than the leaf size stay together in one leaf. In the one-spot case all 100
        // lie on the split coordinate and go to the positive child, so 32 must not be taken as an
        // upper limit for a leaf.
        EXPECT_GT(std::max(root->negativeChild->Count(), root->positiveChild->Count()), 32) << c.name;

        FnFilter filter;
        KDQuery query(filter, 2);
        std::vector<int> found;
        query.Radius(tree, {5, -3}, 1, found);
        std::vector<int> all(100);
        for (int i = 0; i < 100; ++i) {
            all[static_cast<size_t>(i)] = i;
        }
        EXPECT_EQ(Sorted(found), all) << c.name;
        std::vector<float> d;
        found.clear();
        query.KNearest(tree, {5, -3}, 100, found, d);
        EXPECT_EQ(Sorted(found), all) << c.name;
    }
}

TEST(KDTreeTest, APointOnTheSplitCoordinateLiesInThePositiveChild) {
    const std::vector<Vector2> pts = {{0, 0}, {2, 0}, {1, 0}};
    KDTree tree(1);
    tree.BuildArray(pts, 3);
    const KDNode* root = tree.RootNode();
    ASSERT_EQ(root->partitionAxis, 0);
    ASSERT_EQ(root->partitionCoordinate, 1.f);  // the midpoint of 0 and 2
    const KDNode* pos = root->positiveChild;
    // The permutation lists point indices cell by cell; a node owns the slots from start up to but
    // not including end. The x values 2 and 1 are both at least 1, so points 1 and 2 must be in
    // this range.
    std::vector<int> inPositive(tree.Permutation().begin() + pos->start, tree.Permutation().begin() + pos->end);
    EXPECT_EQ(Sorted(inPositive), (std::vector<int>{1, 2}));
}

TEST(KDTreeTest, RadiusEdgeTiesKNearestAndPriorities) {
    FnFilter filter;
    KDQuery query(filter, 2);
    {
        // (3, 4) lies exactly at distance 5 from the origin.
        KDTree tree(32);
        const std::vector<Vector2> pts = {{3, 4}, {30, 40}};
        tree.BuildArray(pts, 2);
        std::vector<int> found;
        // Radii are given squared: 3 * 3 + 4 * 4 = 25 is compared with 25, and the edge counts as
        // inside.
        query.Radius(tree, {0, 0}, 25, found);
        EXPECT_EQ(found, std::vector<int>{0});
        EXPECT_EQ(query.RadiusClosest(tree, {0, 0}, 25), 0);
        EXPECT_EQ(query.RadiusClosest(tree, {0, 0}, 24.999f), -1);
    }
    {
        // Two points at distance 1 either side of the root's split line x = 0. The query stands on
        // the line, so the positive cell (point 1) is the near one and is visited first.
        KDTree tree(32);
        const std::vector<Vector2> pts = {{-1, 0}, {1, 0}};
        tree.BuildArray(pts, 2);
        ASSERT_EQ(tree.RootNode()->partitionCoordinate, 0.f);
        // The same tie gives opposite answers: ClosestPoint lets an equally near point replace the
        // one it holds, RadiusClosest keeps the first. Changing either comparison would change
        // which point is picked.
        EXPECT_EQ(query.ClosestPoint(tree, {0, 0}), 0) << "the one visited later";
        EXPECT_EQ(query.RadiusClosest(tree, {0, 0}, 4), 1) << "the one visited first";
    }
    {
        KDTree tree(2);
        const std::vector<Vector2> pts = {{0, 4}, {1, 0}, {0, -5}, {-2, 0}, {3, 0}};
        tree.BuildArray(pts, 5);
        std::vector<int> idx = {99};  // appended to, not cleared
        std::vector<float> d;
        // The squared distances are 16, 1, 25, 4 and 9, so points 1, 3 and 4 are the nearest. The
        // result runs from the farthest of them to the nearest, with the distances in step.
        query.KNearest(tree, {0, 0}, 3, idx, d);
        EXPECT_EQ(idx, (std::vector<int>{99, 4, 3, 1}));
        EXPECT_EQ(d, (std::vector<float>{9, 4, 1}));
        filter.accept = [](int) { return false; };  // the filter does not matter here
        idx.clear();
        d.clear();
        query.KNearest(tree, {0, 0}, 3, idx, d);
        EXPECT_EQ(idx, (std::vector<int>{4, 3, 1}));
        // Put back, because the block below uses the same filter.
        filter.accept = [](int) { return true; };
    }
    {
        KDTree tree(2);
        std::vector<Vector2> pts;
        for (int i = 0; i < 20; ++i) {
            pts.push_back({static_cast<float>(i), 0});
        }
        tree.BuildArray(pts, 20);
        filter.priority = [](int i) { return i % 3 == 0 ? 0 : 2; };
        std::vector<int> high, low;
        query.RadiusPriority(tree, {0, 0}, 100, high, low);  // points 0..10 in range
        EXPECT_EQ(Sorted(high), (std::vector<int>{0, 3, 6, 9}));
        EXPECT_EQ(Sorted(low), (std::vector<int>{1, 2, 4, 5, 7, 8, 10}));
    }
}

// Walks down the tree and checks that each split holds for the whole ranges of its children. A
// failed assertion leaves only the current call, so the caller wraps this in
// ASSERT_NO_FATAL_FAILURE to stop as well.
void CheckPartitions(const KDTree& tree, const KDNode* node) {
    if (node->Leaf()) {
        return;
    }
    const auto coord = [&](int i) {
        const Vector2 p = tree.Points()[static_cast<size_t>(tree.Permutation()[static_cast<size_t>(i)])];
        return node->partitionAxis == 0 ? p.x : p.y;
    };
    for (int i = node->negativeChild->start; i < node->negativeChild->end; ++i) {
        ASSERT_LT(coord(i), node->partitionCoordinate);
    }
    for (int i = node->positiveChild->start; i < node->positiveChild->end; ++i) {
        ASSERT_GE(coord(i), node->partitionCoordinate);
    }
    CheckPartitions(tree, node->negativeChild);
    CheckPartitions(tree, node->positiveChild);
}

/// The build as its rules read, one step at a time on a plain permutation: the tree's cells and
/// order must come out the same, since every tie-break of the searches follows from them.
struct PlainBuild {
    // A leaf keeps axis -1 and no children. The children are indices into cells, not pointers,
    // because the vector may move its elements when it grows.
    struct Cell {
        int axis = -1;
        float coord = 0;
        int start = 0, end = 0;
        int negative = -1, positive = -1;
        KDBounds bounds;
    };
    const std::vector<Vector2>& pts;
    int perLeaf;
    std::vector<int> perm;
    std::vector<Cell> cells;

    // Starts from the points in their given order and splits the root without asking how many
    // points it holds, so even a single point gives a root with two children.
    PlainBuild(const std::vector<Vector2>& points, int leaf) : pts(points), perLeaf(leaf) {
        for (size_t i = 0; i < pts.size(); ++i) {
            perm.push_back(static_cast<int>(i));
        }
        cells.push_back({});
        cells[0].end = static_cast<int>(pts.size());
        Split(0);
    }
    [[nodiscard]] float At(int i, int axis) const {
        const Vector2 v = pts[static_cast<size_t>(perm[static_cast<size_t>(i)])];
        return axis == 0 ? v.x : v.y;
    }
    void Split(int c) {
        constexpr float kMax = std::numeric_limits<float>::max();
        // The box is shrunk to the points before the axis is chosen. An empty cell has none and
        // keeps the box it inherited from its parent.
        if (cells[c].end > cells[c].start) {
            KDBounds b{{kMax, kMax}, {-kMax, -kMax}};
            for (int i = cells[c].start; i < cells[c].end; ++i) {
                for (int a = 0; a < 2; ++a) {
                    // The two tests are separate because the first coordinate met must set both
                    // ends of the inverted starting box. A NaN fails both and leaves the box as it
                    // is.
                    if (At(i, a) < AxisOf(b.min, a)) {
                        AxisOf(b.min, a) = At(i, a);
                    }
                    if (At(i, a) > AxisOf(b.max, a)) {
                        AxisOf(b.max, a) = At(i, a);
                    }
                }
            }
            cells[c].bounds = b;
        }
        const KDBounds b = cells[c].bounds;
        // The wider direction is split; equal sizes go to x.
        const int axis = b.Size().x < b.Size().y ? 1 : 0;
        const int start = cells[c].start, end = cells[c].end;
        float pivot = kMax;
        if (start < end) {
            const float mid = (AxisOf(b.min, axis) + AxisOf(b.max, axis)) * 0.5f;
            bool neg = false, pos = false;
            // The look stops once a point has been seen on each side of the middle. NaN is not
            // less than mid and so counts as the positive side.
            for (int i = start; i < end && !(neg && pos); ++i) {
                (At(i, axis) < mid ? neg : pos) = true;
            }
            if (neg && pos) {
                pivot = mid;
            } else if (neg) {
                pivot = -kMax;
                for (int i = start; i < end; ++i) {
                    pivot = std::max(pivot, At(i, axis));
                }
            } else {
                // With no point below the middle, the pivot moves to the smallest coordinate.
                // Points all at 5 give mid 5 and pivot 5, an empty negative child and everything
                // in the positive one. std::min keeps its first argument when the second is NaN,
                // so the order of the arguments matters.
                for (int i = start; i < end; ++i) {
                    pivot = std::min(pivot, At(i, axis));
                }
            }
        }
        int l = start - 1, r = end;
        // The two ends walk towards each other and swap pairs that stand on the wrong sides.
        // Coordinates 2, 0, 1 with pivot 1 become 0, 2, 1, and l stops at 1, the first positive
        // slot. The order within each part is compared too, so another way of partitioning would
        // not do.
        for (;;) {
            do {
                ++l;
            } while (l < r && At(l, axis) < pivot);
            do {
                --r;
            } while (l < r && At(r, axis) >= pivot);
            if (l >= r) {
                break;
            }
            std::swap(perm[static_cast<size_t>(l)], perm[static_cast<size_t>(r)]);
        }
        cells[c].axis = axis;
        cells[c].coord = pivot;
        Cell negative, positive;
        // Both children take the parent's shrunk box, cut at the pivot. These boxes, not ones
        // fitted to the children's own points, decide below whether a child is split.
        negative.bounds = positive.bounds = b;
        AxisOf(negative.bounds.max, axis) = pivot;
        AxisOf(positive.bounds.min, axis) = pivot;
        negative.start = start;
        negative.end = positive.start = l;
        positive.end = end;
        // Both children are appended before either is split, so their indices are n and n + 1
        // whatever the recursion adds later.
        const int n = static_cast<int>(cells.size());
        cells[c].negative = n;
        cells[c].positive = n + 1;
        cells.push_back(negative);
        cells.push_back(positive);
        for (const int child : {n, n + 1}) {
            const Vector2 size = cells[child].bounds.Size();
            // Both sides must be wider than 0.5, so long but thin cells stay whole: points on a
            // line along one axis are split at the root and nowhere else.
            if (size.x > 0.5f && size.y > 0.5f && cells[child].end - cells[child].start > perLeaf) {
                Split(child);
            }
        }
    }
    void Compare(const KDNode* node, int c) const {
        const Cell& cell = cells[static_cast<size_t>(c)];
        ASSERT_EQ(node->partitionAxis, cell.axis);
        ASSERT_EQ(node->start, cell.start);
        ASSERT_EQ(node->end, cell.end);
        if (cell.axis < 0) {
            return;
        }
        ASSERT_EQ(node->partitionCoordinate, cell.coord);
        Compare(node->negativeChild, cell.negative);
        Compare(node->positiveChild, cell.positive);
    }
};

TEST(KDTreeTest, TheBuildFollowsItsRulesToTheCellAndTheOrder) {
    struct Case {
        const char* name;
        int n;
        int leaf;
        float cell;    // the grid step of the coordinates; 0 for free ones
        int nanOneIn;  // one point in this many has a NaN coordinate; 0 for none
    };
    const Case cases[] = {
        {"battle side, free coordinates", 2048, 32, 0.0f, 0},
        {"coarse grid with many equal coordinates", 700, 4, 1.0f, 0},
        {"single points per leaf", 300, 1, 0.0f, 0},
        {"one point", 1, 32, 0.0f, 0},
        {"NaN coordinates among the points", 500, 8, 0.0f, 25},
    };
    std::mt19937 rng(20261229);
    for (const Case& c : cases) {
        // Rebuilding over the last round's tree shows whether anything of it is left behind.
        KDTree tree(c.leaf);  // rebuilt for every set, as the battle does
        for (int round = 0; round < 4; ++round) {
            std::vector<Vector2> pts;
            for (int i = 0; i < c.n; ++i) {
                const auto coord = [&] {
                    // The grid has 30 * 30 = 900 places for 700 points, so many coordinates on
                    // each axis are equal and can fall on a pivot.
                    return c.cell == 0 ? static_cast<float>(rng() % 100000) / 1000.f
                                       : static_cast<float>(rng() % 30) * c.cell;
                };
                Vector2 v{coord(), coord()};
                if (c.nanOneIn > 0 && rng() % static_cast<uint32_t>(c.nanOneIn) == 0) {
                    (rng() % 2 == 0 ? v.x : v.y) = std::numeric_limits<float>::quiet_NaN();
                }
                pts.push_back(v);
            }
            SCOPED_TRACE(testing::Message() << c.name << " round " << round);
            tree.BuildArray(pts, c.n);
            const PlainBuild plain(pts, c.leaf);
            ASSERT_EQ(tree.Permutation(), plain.perm);
            ASSERT_NO_FATAL_FAILURE(plain.Compare(tree.RootNode(), 0));
        }
    }
}

TEST(KDTreeTest, RandomSetsAnswerAsAPlainScanWithTheSameFilter) {
    std::mt19937 rng(20261228);
    FnFilter filter;
    KDQuery query(filter, 8);
    KDTree tree(32);  // one tree rebuilt for every set, as the battle does
    for (int round = 0; round < 60; ++round) {
        const int n = static_cast<int>(rng() % 700);
        const float extent = round % 3 == 0 ? 3.f : 120.f;  // small extents crowd the points
        std::vector<Vector2> pts;
        for (int i = 0; i < n; ++i) {
            const float x = static_cast<float>(rng() % 100000) / 100000.f * extent - extent / 2;
            const float y = static_cast<float>(rng() % 100000) / 100000.f * extent - extent / 2;
            pts.push_back({x, y});
            // A duplicate uses up one more i, and one made in the last pass leaves n + 1 points;
            // the resize below cuts the list back to n.
            if (rng() % 8 == 0) {
                pts.push_back({x, y});  // duplicates
                ++i;
            }
        }
        pts.resize(static_cast<size_t>(n));
        tree.BuildArray(pts, n);
        ASSERT_NO_FATAL_FAILURE(CheckPartitions(tree, tree.RootNode()));
        const uint32_t salt = rng();
        // The answer depends only on the index and the salt, so the tree and the scan get the same
        // one however often they ask. About one point in five is refused.
        filter.accept = [salt](int i) { return ((static_cast<uint32_t>(i) * 2654435761u) ^ salt) % 5 != 0; };
        filter.air = [](int i) { return i % 3 == 0; };
        filter.priority = [](int i) { return i % 2; };
        for (int q = 0; q < 20; ++q) {
            const Vector2 p{static_cast<float>(rng() % 1000) / 1000.f * extent * 1.4f - extent * 0.7f,
                            static_cast<float>(rng() % 1000) / 1000.f * extent * 1.4f - extent * 0.7f};
            const float r = static_cast<float>(rng() % 1000) / 1000.f * extent / 3;
            const float radiusSq = r * r;
            float bestAll = std::numeric_limits<float>::infinity(), bestIn = bestAll;
            std::vector<int> all, air, land, high, low;
            std::vector<float> dists;
            for (int i = 0; i < n; ++i) {
                const float d = SqrDistance(p, pts[static_cast<size_t>(i)]);
                // Stored before the filter is asked, since KNearest ignores the filter and is
                // compared with the distances of all points.
                dists.push_back(d);
                if (!filter.accept(i)) {
                    continue;
                }
                bestAll = std::min(bestAll, d);
                if (d <= radiusSq) {
                    bestIn = std::min(bestIn, d);
                    all.push_back(i);
                    (filter.air(i) ? air : land).push_back(i);
                    (filter.priority(i) == 0 ? high : low).push_back(i);
                }
            }
            const int c = query.ClosestPoint(tree, p);
            if (std::isinf(bestAll)) {
                EXPECT_EQ(c, -1);
            } else {
                ASSERT_GE(c, 0);
                // Distances are compared rather than indices: duplicates tie, and which of them
                // wins depends on the order of the visit.
                EXPECT_EQ(dists[static_cast<size_t>(c)], bestAll);
                EXPECT_TRUE(filter.accept(c));
            }
            const int rc = query.RadiusClosest(tree, p, radiusSq);
            if (std::isinf(bestIn)) {
                EXPECT_EQ(rc, -1);
            } else {
                ASSERT_GE(rc, 0);
                EXPECT_EQ(dists[static_cast<size_t>(rc)], bestIn);
            }
            std::vector<int> got, got2;
            query.Radius(tree, p, radiusSq, got);
            EXPECT_EQ(Sorted(got), all);
            query.RadiusOnlyAir(tree, p, radiusSq, got);
            EXPECT_EQ(Sorted(got), air);
            query.RadiusOnlyLand(tree, p, radiusSq, got);
            EXPECT_EQ(Sorted(got), land);
            query.RadiusPriority(tree, p, radiusSq, got, got2);
            EXPECT_EQ(Sorted(got), high);
            EXPECT_EQ(Sorted(got2), low);
            const int k = 1 + static_cast<int>(rng() % 10);
            std::vector<int> kIdx;
            std::vector<float> kDist;
            query.KNearest(tree, p, k, kIdx, kDist);
            std::vector<float> expected = dists;
            std::sort(expected.begin(), expected.end());
            // With fewer than k points, all of them are expected. The reversal then gives the
            // farthest-first order of KNearest.
            expected.resize(std::min(expected.size(), static_cast<size_t>(k)));
            std::reverse(expected.begin(), expected.end());
            EXPECT_EQ(kDist, expected);
            for (size_t i = 0; i < kIdx.size(); ++i) {
                EXPECT_EQ(dists[static_cast<size_t>(kIdx[i])], kDist[i]);
            }
        }
    }
}

}  // namespace
}  // namespace wendle::test
