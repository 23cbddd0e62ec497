// The KD queries against a plain reference walk of the same tree: the reference follows the node
// pointers with a managed heap and a plain queue, exactly as the walk is defined, so every answer
// must match it to the index and every list to its order, ties included. Point sets on a coarse
// grid with duplicates make equal distances (and equal cell keys) common.
#include <cmath>
#include <cstdint>
#include <deque>
#include <limits>
#include <random>
#include <vector>

#include <gtest/gtest.h>

#include "battle/spatial/KDFilters.h"
#include "battle/spatial/KDQuery.h"
#include "battle/spatial/KDTree.h"
#include "battle/spatial/KDTreeFilter.h"
#include "ecs/core/KSmallestHeap.h"
#include "ecs/core/MinHeap.h"

namespace wendle::test {
namespace {

using eng::Vector2;

/// Accepts, classes and flags points by a seeded hash of their index.
class HashFilter : public Filter {
public:
    uint32_t salt = 0;
    int rejectOneIn = 4;  // 0 accepts every point
    bool OnFilter(int index) override { return rejectOneIn == 0 || Hash(index) % rejectOneIn != 0; }
    int GetPriority(int index) override { return static_cast<int>((Hash(index) >> 8) % 3); }
    bool IsAir(int index) override { return (Hash(index) >> 16) % 3 == 0; }

private:
    [[nodiscard]] uint32_t Hash(int index) const { return (static_cast<uint32_t>(index) * 2654435761u) ^ salt; }
};

/// The walks as defined: records by pointer, cells by node pointer, a growing managed min-heap
/// for the nearest searches and a first-in first-out queue for the radius searches.
struct ReferenceWalk {
    struct Rec {
        const KDNode* node;
        Vector2 tcp;
    };

    const KDTree& tree;
    Filter& filter;

    [[nodiscard]] Vector2 PointAt(int index) const { return tree.Points()[static_cast<size_t>(index)]; }

    template <class Visit, class Best>
    void Heap(Vector2 p, Visit visit, Best best) const {
        std::deque<Rec> recs;
        MinHeap<const Rec*> heap(1);
        const KDNode* root = tree.RootNode();
        recs.push_back({root, root->bounds.ClosestPoint(p)});
        heap.PushObj(&recs.back(), SqrDistance(p, recs.back().tcp));
        while (heap.Count() > 0) {
            float key = 0;
            const Rec* q = heap.PopObj(key);
            if (key > best()) {
                continue;
            }
            const KDNode* node = q->node;
            if (!node->Leaf()) {
                Vector2 tcp = q->tcp;
                const int axis = node->partitionAxis;
                const bool nearNeg = AxisOf(tcp, axis) - node->partitionCoordinate < 0;
                const KDNode* nearChild = nearNeg ? node->negativeChild : node->positiveChild;
                const KDNode* farChild = nearNeg ? node->positiveChild : node->negativeChild;
                recs.push_back({nearChild, tcp});
                heap.PushObj(&recs.back(), SqrDistance(p, tcp));
                AxisOf(tcp, axis) = node->partitionCoordinate;
                if (farChild->Count() > 0) {
                    recs.push_back({farChild, tcp});
                    heap.PushObj(&recs.back(), SqrDistance(p, tcp));
                }
            } else {
                for (int i = node->start; i < node->end; ++i) {
                    const int index = tree.Permutation()[static_cast<size_t>(i)];
                    visit(index, SqrDistance(p, PointAt(index)));
                }
            }
        }
    }

    template <class Visit>
    void Queue(Vector2 p, float radiusSq, Visit visit) const {
        std::deque<Rec> queue;
        const KDNode* root = tree.RootNode();
        queue.push_back({root, root->bounds.ClosestPoint(p)});
        while (!queue.empty()) {
            const Rec q = queue.front();
            queue.pop_front();
            const KDNode* node = q.node;
            if (!node->Leaf()) {
                Vector2 tcp = q.tcp;
                const int axis = node->partitionAxis;
                const bool nearNeg = AxisOf(tcp, axis) - node->partitionCoordinate < 0;
                const KDNode* nearChild = nearNeg ? node->negativeChild : node->positiveChild;
                const KDNode* farChild = nearNeg ? node->positiveChild : node->negativeChild;
                queue.push_back({nearChild, tcp});
                AxisOf(tcp, axis) = node->partitionCoordinate;
                if (SqrDistance(p, tcp) <= radiusSq && farChild->Count() > 0) {
                    queue.push_back({farChild, tcp});
                }
            } else {
                for (int i = node->start; i < node->end; ++i) {
                    const int index = tree.Permutation()[static_cast<size_t>(i)];
                    visit(index, SqrDistance(p, PointAt(index)));
                }
            }
        }
    }

    [[nodiscard]] int Closest(Vector2 p) const {
        float best = std::numeric_limits<float>::infinity();
        int result = -1;
        Heap(
            p,
            [&](int index, float d) {
                if (d <= best && filter.OnFilter(index)) {
                    result = index;
                    best = d;
                }
            },
            [&] { return best; });
        return result;
    }
    void KNearest(Vector2 p, int k, std::vector<int>& indexes, std::vector<float>& dists) const {
        KSmallestHeap<int> heap(k);
        float best = std::numeric_limits<float>::infinity();
        Heap(
            p,
            [&](int index, float d) {
                if (d <= best) {
                    heap.PushObj(index, d);
                    if (heap.Full()) {
                        best = heap.HeadValue();
                    }
                }
            },
            [&] { return best; });
        heap.FlushResult(indexes, &dists);
    }
    [[nodiscard]] int RadiusClosest(Vector2 p, float radiusSq) const {
        float best = std::numeric_limits<float>::infinity();
        int result = -1;
        Queue(p, radiusSq, [&](int index, float d) {
            if (d <= radiusSq && d < best && filter.OnFilter(index)) {
                result = index;
                best = d;
            }
        });
        return result;
    }
    /// kind 0: all, 1: air only, 2: ground only; with `high`, split by priority class.
    void Radius(Vector2 p, float radiusSq, int kind, std::vector<int>& out, std::vector<int>* low) const {
        Queue(p, radiusSq, [&](int index, float d) {
            if ((kind == 1 && !filter.IsAir(index)) || (kind == 2 && filter.IsAir(index))) {
                return;
            }
            if (d <= radiusSq && filter.OnFilter(index)) {
                (low && filter.GetPriority(index) != 0 ? *low : out).push_back(index);
            }
        });
    }
};

struct Case {
    const char* name;
    int leaf;    // points per leaf
    int maxN;    // points per set, below
    float cell;  // the grid step of the coordinates; 0 for free coordinates
    int spread;  // grid cells per side
    int rounds;
    float offset = 0;  // added to every coordinate, points and queries
    int oddOneIn = 0;  // one point in this many gets a non-finite coordinate; 0 for none
};

TEST(KDQueryTest, EveryAnswerAndOrderMatchesTheReferenceWalk) {
    const Case cases[] = {
        {"battle leaves on a coarse grid", 32, 2100, 1.0f, 40, 12},
        {"small leaves on a coarse grid", 2, 300, 1.0f, 12, 20},
        {"single-point leaves, half steps", 1, 200, 0.5f, 16, 20},
        {"medium leaves, free coordinates", 8, 900, 0.0f, 100, 12},
        {"crowded spot below the split floor", 4, 400, 0.05f, 6, 12},
        {"battle leaves, free coordinates", 32, 2100, 0.0f, 100, 8},
        // Far from the origin the coordinates are coarse for their size, and equal distances
        // are common again.
        {"far from the origin", 8, 900, 0.0625f, 60, 10, 100000.0f},
        {"free coordinates far from the origin", 32, 2100, 0.0f, 100, 6, -250000.0f},
        // A point with no place on any grid.
        {"a few infinite and NaN coordinates", 8, 600, 0.0f, 50, 10, 0.0f, 50},
    };
    std::mt19937 rng(20261229);
    HashFilter filter;
    KDQuery query(filter, 2);  // starts small, so the walks grow their records on the way
    for (const Case& c : cases) {
        KDTree tree(c.leaf);
        for (int round = 0; round < c.rounds; ++round) {
            const int n = static_cast<int>(rng() % static_cast<uint32_t>(c.maxN));
            std::vector<Vector2> pts;
            const auto coord = [&] {
                if (c.cell == 0) {
                    return static_cast<float>(rng() % 100000) / 100000.f * static_cast<float>(c.spread);
                }
                return static_cast<float>(rng() % static_cast<uint32_t>(c.spread)) * c.cell;
            };
            while (static_cast<int>(pts.size()) < n) {
                Vector2 v{coord() + c.offset, coord() + c.offset};
                if (c.oddOneIn > 0 && rng() % static_cast<uint32_t>(c.oddOneIn) == 0) {
                    const float odd[] = {std::numeric_limits<float>::infinity(),
                                         -std::numeric_limits<float>::infinity(),
                                         std::numeric_limits<float>::quiet_NaN()};
                    (rng() % 2 == 0 ? v.x : v.y) = odd[rng() % 3];
                }
                pts.push_back(v);
                if (rng() % 6 == 0 && static_cast<int>(pts.size()) < n) {
                    pts.push_back(v);  // a duplicate
                }
            }
            tree.BuildArray(pts, n);
            filter.salt = rng();
            filter.rejectOneIn = static_cast<int>(rng() % 4);
            const ReferenceWalk ref{tree, filter};
            for (int q = 0; q < 40; ++q) {
                // Queries on grid points and between them, and outside the set's box.
                const float span = static_cast<float>(c.spread) * (c.cell == 0 ? 1.f : c.cell);
                const float step = c.cell == 0 ? 0.25f : c.cell * 0.5f;
                const auto qc = [&] {
                    return static_cast<float>(static_cast<int>(rng() % static_cast<uint32_t>(span / step * 1.4f + 1))) *
                               step -
                           span * 0.2f;
                };
                const Vector2 p{qc() + c.offset, qc() + c.offset};
                const float r = static_cast<float>(rng() % 9) * (c.cell == 0 ? 1.f : c.cell);
                const float radiusSq = r * r;
                SCOPED_TRACE(testing::Message() << c.name << " round " << round << " query " << q << " at " << p.x
                                                << "," << p.y << " r2 " << radiusSq);
                if (n > 0) {
                    ASSERT_EQ(query.ClosestPoint(tree, p), ref.Closest(p));
                    ASSERT_EQ(query.RadiusClosest(tree, p, radiusSq), ref.RadiusClosest(p, radiusSq));
                }
                std::vector<int> got, want, got2, want2;
                query.Radius(tree, p, radiusSq, got);
                if (n > 0) {
                    ref.Radius(p, radiusSq, 0, want, nullptr);
                }
                ASSERT_EQ(got, want);
                want.clear();
                query.RadiusOnlyAir(tree, p, radiusSq, got);
                if (n > 0) {
                    ref.Radius(p, radiusSq, 1, want, nullptr);
                }
                ASSERT_EQ(got, want);
                want.clear();
                query.RadiusOnlyLand(tree, p, radiusSq, got);
                if (n > 0) {
                    ref.Radius(p, radiusSq, 2, want, nullptr);
                }
                ASSERT_EQ(got, want);
                want.clear();
                query.RadiusPriority(tree, p, radiusSq, got, got2);
                if (n > 0) {
                    ref.Radius(p, radiusSq, 0, want, &want2);
                }
                ASSERT_EQ(got, want);
                ASSERT_EQ(got2, want2);
                const int k = 1 + static_cast<int>(rng() % 12);
                std::vector<int> kGot, kWant;
                std::vector<float> dGot, dWant;
                query.KNearest(tree, p, k, kGot, dGot);
                if (n > 0) {
                    ref.KNearest(p, k, kWant, dWant);
                }
                ASSERT_EQ(kGot, kWant);
                ASSERT_EQ(dGot, dWant);
            }
        }
    }
}

// The battle's own filter with the common checker is answered without its virtual slots; every
// answer and list must still be the one its virtual test gives, for either searched side and
// every setting of the checker.
TEST(KDQueryTest, TheBattleFilterAnswersAsItsVirtualTestDoes) {
    struct Setting {
        bool aggressiveOnly;
        bool noWall;
        int landAir;
        bool searcherIsAttacker;
    };
    const Setting settings[] = {
        {false, true, 1, true},  {true, true, 1, true},   {false, false, 3, true},
        {true, false, 2, false}, {false, true, 3, false}, {false, false, 0, false},
    };
    std::mt19937 rng(20261230);
    PlayerTeam attackers, defenders;
    KDTreeFilter filter(attackers, defenders);
    const KDPriority_Common priority;
    filter.priority = &priority;
    KDQuery query(filter, 2);
    const auto fill = [&](PlayerTeam& team, int n, float cell) {
        for (int i = 0; i < n; ++i) {
            kd::Node& node = team.datas[static_cast<size_t>(i)];
            node.uniqueId = i + 1;
            node.special = rng() % 5 == 0 ? ItemSpecial::Wall : ItemSpecial::None;
            node.aggressive = rng() % 2 == 0;
            node.isAir = rng() % 4 == 0;
            node.landAir = node.isAir ? ItemLandAir::Air : ItemLandAir::Land;
            node.type = rng() % 3 == 0 ? ItemType::Hero : ItemType::Army;
            const auto coord = [&] {
                return cell > 0 ? static_cast<float>(rng() % 30) * cell : static_cast<float>(rng() % 100000) * 0.001f;
            };
            team.positions[static_cast<size_t>(i)] = {coord(), coord()};
        }
        team.countSole = n;
    };
    for (const float cell : {0.0f, 1.0f}) {
        for (const Setting& s : settings) {
            const int n = 200 + static_cast<int>(rng() % 1800);
            fill(attackers, n, cell);
            fill(defenders, n, cell);
            const KDFilter_Common checker(s.aggressiveOnly, s.noWall, s.landAir);
            filter.checker = &checker;
            filter.searcherIsAttacker = s.searcherIsAttacker;
            const PlayerTeam& searched = s.searcherIsAttacker ? defenders : attackers;
            KDTree tree(32);
            tree.BuildArray(searched.positions, n);
            const ReferenceWalk ref{tree, filter};
            for (int q = 0; q < 200; ++q) {
                const Vector2 p{static_cast<float>(rng() % 1200) * 0.1f - 10.f,
                                static_cast<float>(rng() % 1200) * 0.1f - 10.f};
                const float radiusSq = static_cast<float>(rng() % 50);
                SCOPED_TRACE(testing::Message() << "cell " << cell << " setting " << (&s - settings) << " at " << p.x
                                                << "," << p.y << " r2 " << radiusSq);
                ASSERT_EQ(query.ClosestPoint(tree, p), ref.Closest(p));
                ASSERT_EQ(query.RadiusClosest(tree, p, radiusSq), ref.RadiusClosest(p, radiusSq));
                std::vector<int> got, want, got2, want2;
                query.Radius(tree, p, radiusSq, got);
                ref.Radius(p, radiusSq, 0, want, nullptr);
                ASSERT_EQ(got, want);
                for (const int kind : {1, 2}) {
                    want.clear();
                    (kind == 1 ? query.RadiusOnlyAir(tree, p, radiusSq, got)
                               : query.RadiusOnlyLand(tree, p, radiusSq, got));
                    ref.Radius(p, radiusSq, kind, want, nullptr);
                    ASSERT_EQ(got, want);
                }
                want.clear();
                query.RadiusPriority(tree, p, radiusSq, got, got2);
                ref.Radius(p, radiusSq, 0, want, &want2);
                ASSERT_EQ(got, want);
                ASSERT_EQ(got2, want2);
            }
        }
    }
    filter.checker = nullptr;
}

/// Accepts exactly the points whose tags pass a tag test.
struct TagFilter : Filter {
    const std::vector<uint32_t>* tags = nullptr;
    KDTagTest test;
    bool OnFilter(int index) override {
        const uint32_t t = (*tags)[static_cast<size_t>(index)];
        return (t & test.reject) == 0 && (t & test.want) != 0;
    }
};

// A tree built with tags answers a tag test as a filter accepting exactly the passing points
// does, ties between leaves (which the filter settles) included.
TEST(KDQueryTest, TagTestsAnswerAsTheFilterTheyStandFor) {
    const KDTagTest tests[] = {{0, 1}, {1u << 8, 3}, {3u << 8, 2}, {1u << 9, 0xFF}, {0, 0}};
    std::mt19937 rng(20261231);
    TagFilter filter;
    KDQuery query(filter, 2);
    for (const float cell : {0.0f, 1.0f}) {
        for (const KDTagTest& test : tests) {
            const int n = 1 + static_cast<int>(rng() % 2000);
            std::vector<Vector2> pts(static_cast<size_t>(n));
            std::vector<uint32_t> tags(static_cast<size_t>(n));
            for (int i = 0; i < n; ++i) {
                const auto coord = [&] {
                    return cell > 0 ? static_cast<float>(rng() % 30) * cell
                                    : static_cast<float>(rng() % 100000) * 0.001f;
                };
                pts[static_cast<size_t>(i)] = {coord(), coord()};
                tags[static_cast<size_t>(i)] =
                    (1u + rng() % 3) | (rng() % 4 == 0 ? 1u << 8 : 0u) | (rng() % 2 == 0 ? 1u << 9 : 0u);
            }
            KDTree tree(32);
            tree.BuildArray(pts, n, tags);
            filter.tags = &tags;
            filter.test = test;
            const ReferenceWalk ref{tree, filter};
            for (int q = 0; q < 300; ++q) {
                const Vector2 p{static_cast<float>(rng() % 1200) * 0.1f - 10.f,
                                static_cast<float>(rng() % 1200) * 0.1f - 10.f};
                const float radiusSq = static_cast<float>(rng() % 50);
                SCOPED_TRACE(testing::Message() << "cell " << cell << " test " << test.reject << "/" << test.want
                                                << " at " << p.x << "," << p.y << " r2 " << radiusSq);
                ASSERT_EQ(query.ClosestPoint(tree, p, test), ref.Closest(p));
                ASSERT_EQ(query.RadiusClosest(tree, p, radiusSq, test), ref.RadiusClosest(p, radiusSq));
            }
            // Built again without tags, the tree leaves every answer to the filter.
            tree.BuildArray(pts, n);
            ASSERT_FALSE(tree.PointGrid().tagged);
            const Vector2 p{5.f, 5.f};
            ASSERT_EQ(query.RadiusClosest(tree, p, 30.f, test), ref.RadiusClosest(p, 30.f));
        }
    }
}

// Points crowding ever closer to one corner make a tree far deeper than the usual one; the
// radius lists must keep the walk's order there too.
TEST(KDQueryTest, RadiusListsOfAVeryDeepTreeKeepTheWalksOrder) {
    std::vector<Vector2> pts;
    for (int k = 0; k < 90; ++k) {
        const float v = std::ldexp(1.0f, k - 10);
        pts.push_back({v, v * 0.75f});
        pts.push_back({v * 0.75f, v});
    }
    KDTree tree(1);
    tree.BuildArray(pts, static_cast<int>(pts.size()));
    ASSERT_GT(tree.Depth(), 64);
    HashFilter filter;
    filter.rejectOneIn = 5;
    KDQuery query(filter, 2);
    const ReferenceWalk ref{tree, filter};
    for (const int e : {-8, 0, 3, 20, 40, 70}) {
        const Vector2 p{std::ldexp(1.0f, e), std::ldexp(0.9f, e)};
        for (const float radiusSq : {1.0f, 1e6f, 1e30f}) {
            SCOPED_TRACE(testing::Message() << "at " << p.x << "," << p.y << " r2 " << radiusSq);
            std::vector<int> got, want, got2, want2;
            query.Radius(tree, p, radiusSq, got);
            ref.Radius(p, radiusSq, 0, want, nullptr);
            ASSERT_EQ(got, want);
            query.RadiusPriority(tree, p, radiusSq, got, got2);
            want.clear();
            ref.Radius(p, radiusSq, 0, want, &want2);
            ASSERT_EQ(got, want);
            ASSERT_EQ(got2, want2);
            ASSERT_EQ(query.RadiusClosest(tree, p, radiusSq), ref.RadiusClosest(p, radiusSq));
        }
    }
}

// A radius small for the set's density lets the tag search scan the few grid cells it covers in
// one pass. Dense lattices (many points on one spot, many equal distances within a leaf and
// between leaves), radii that land exactly on lattice distances and queries on, between and off
// the points must give the reference walk's answers there too.
TEST(KDQueryTest, SmallRadiusTagSearchesAnswerAsTheReferenceWalk) {
    struct Set {
        const char* name;
        int leaf;           // points per leaf
        int n;              // points
        float cell;         // the lattice step; 0 for free coordinates
        int spread;         // lattice steps (or units) per side
        float maxRadiusSq;  // radii up to this many squared units
    };
    const Set sets[] = {
        {"unit lattice, several on a spot", 32, 2000, 1.0f, 30, 5.0f},
        {"half lattice, small leaves", 4, 1500, 0.5f, 60, 6.0f},
        {"free coordinates at battle density", 32, 2048, 0.0f, 100, 40.0f},
        {"sparse free coordinates", 8, 200, 0.0f, 100, 400.0f},
        {"every point on one spot", 2, 40, 1.0f, 1, 2.0f},
        {"two rows of a lattice", 32, 300, 1.0f, 2, 3.0f},
    };
    const KDTagTest tests[] = {{1u << 8, 1}, {3u << 8, 3}, {0, 0xFF}};
    std::mt19937 rng(20261230);
    TagFilter filter;
    KDQuery query(filter, 2);
    for (const Set& set : sets) {
        std::vector<Vector2> pts(static_cast<size_t>(set.n));
        std::vector<uint32_t> tags(static_cast<size_t>(set.n));
        const auto coord = [&](int steps) {
            return set.cell > 0 ? static_cast<float>(rng() % static_cast<uint32_t>(steps)) * set.cell
                                : static_cast<float>(rng() % 100000) / 100000.f * static_cast<float>(set.spread);
        };
        for (int i = 0; i < set.n; ++i) {
            // The second set's rows are two steps apart on y, so the grid is wide and flat.
            pts[static_cast<size_t>(i)] = {coord(set.spread), set.spread == 2 ? coord(2) * 2 : coord(set.spread)};
            tags[static_cast<size_t>(i)] =
                (1u + rng() % 3) | (rng() % 4 == 0 ? 1u << 8 : 0u) | (rng() % 2 == 0 ? 1u << 9 : 0u);
        }
        KDTree tree(set.leaf);
        tree.BuildArray(pts, set.n, tags);
        ASSERT_TRUE(tree.PointGrid().tagged);
        filter.tags = &tags;
        const ReferenceWalk ref{tree, filter};
        const float extent = set.cell > 0 ? set.cell * static_cast<float>(set.spread) : static_cast<float>(set.spread);
        for (const KDTagTest& test : tests) {
            filter.test = test;
            for (int q = 0; q < 400; ++q) {
                Vector2 p;
                switch (q % 3) {
                    case 0:  // on a point
                        p = pts[rng() % pts.size()];
                        break;
                    case 1:  // between lattice points, or anywhere for free coordinates
                        p = {static_cast<float>(rng() % 1000) * 0.001f * extent,
                             static_cast<float>(rng() % 1000) * 0.001f * extent};
                        if (set.cell > 0) {
                            p = {std::round(p.x / set.cell) * set.cell + set.cell * 0.5f,
                                 std::round(p.y / set.cell) * set.cell + set.cell * 0.5f};
                        }
                        break;
                    default:  // near and beyond the set's edges
                        p = {static_cast<float>(rng() % 1000) * 0.0014f * extent - extent * 0.2f,
                             static_cast<float>(rng() % 1000) * 0.0014f * extent - extent * 0.2f};
                        break;
                }
                // Exactly a lattice distance (0 included) or any value up to the largest.
                const float step = set.cell > 0 ? set.cell : 1.0f;
                const float radiusSq =
                    q % 2 == 0
                        ? static_cast<float>(rng() % static_cast<uint32_t>(set.maxRadiusSq / (step * step) + 1)) *
                              step * step
                        : static_cast<float>(rng() % 1000) * 0.001f * set.maxRadiusSq;
                SCOPED_TRACE(testing::Message() << set.name << " test " << test.reject << "/" << test.want << " at "
                                                << p.x << "," << p.y << " r2 " << radiusSq);
                ASSERT_EQ(query.RadiusClosest(tree, p, radiusSq, test), ref.RadiusClosest(p, radiusSq));
            }
        }
    }
}

// One tree rebuilt over new points and tags, searched with more tag tests than it keeps lists
// for, each test asked now and again: a search alone and a block of searches (runs of one test
// and changes of test, kept lists and not) must give the reference walk's answers after every
// build, and a block must settle nearly all of its searches itself.
TEST(KDQueryTest, BlockAndRepeatedTagSearchesAnswerAsTheReferenceWalkAfterEveryBuild) {
    std::vector<KDTagTest> tests;
    for (const uint32_t reject : {0u, 1u << 8, 1u << 9, 3u << 8}) {
        for (const uint32_t want : {1u, 2u, 3u}) {
            tests.push_back({reject, want});
        }
    }
    std::mt19937 rng(20261233);
    TagFilter filter;
    KDQuery query(filter, 2);
    KDTree tree(32);
    for (const int n : {2048, 700, 1500, 40}) {
        std::vector<Vector2> pts(static_cast<size_t>(n));
        std::vector<uint32_t> tags(static_cast<size_t>(n));
        for (int i = 0; i < n; ++i) {
            pts[static_cast<size_t>(i)] = {static_cast<float>(rng() % 100000) * 0.001f,
                                           static_cast<float>(rng() % 100000) * 0.001f};
            tags[static_cast<size_t>(i)] =
                (1u + rng() % 3) | (rng() % 4 == 0 ? 1u << 8 : 0u) | (rng() % 2 == 0 ? 1u << 9 : 0u);
        }
        tree.BuildArray(pts, n, tags);
        filter.tags = &tags;
        const ReferenceWalk ref{tree, filter};
        std::vector<KDTagSearch> block;
        for (int round = 0; round < 40; ++round) {
            block.clear();
            const KDTagTest& first = tests[rng() % tests.size()];
            for (int k = 0; k < 64; ++k) {
                const Vector2 p{static_cast<float>(rng() % 1100) * 0.1f - 5.f,
                                static_cast<float>(rng() % 1100) * 0.1f - 5.f};
                // Mostly runs of one test, now and then another one.
                const KDTagTest& test = rng() % 8 == 0 ? tests[rng() % tests.size()] : first;
                block.push_back({p, static_cast<float>(rng() % 400) * 0.1f, test});
            }
            std::vector<int> got(block.size());
            query.RadiusClosest(tree, block, got);
            int settled = 0;
            for (size_t k = 0; k < block.size(); ++k) {
                const KDTagSearch& s = block[k];
                filter.test = s.test;
                SCOPED_TRACE(testing::Message()
                             << n << " points, round " << round << " search " << k << " test " << s.test.reject << "/"
                             << s.test.want << " at " << s.p.x << "," << s.p.y << " r2 " << s.radiusSq);
                const int want = ref.RadiusClosest(s.p, s.radiusSq);
                ASSERT_EQ(query.RadiusClosest(tree, s.p, s.radiusSq, s.test), want);
                if (got[k] != KDQuery::kUnsettled) {
                    ASSERT_EQ(got[k], want);
                    ++settled;
                }
            }
            EXPECT_GE(settled, 56);
        }
    }
    // A tree without tags leaves every search of a block to the caller; an empty one finds none.
    const std::vector<Vector2> pts = {{1, 1}, {2, 2}};
    tree.BuildArray(pts, 2);
    const std::vector<KDTagSearch> two = {{{1, 1}, 4.f, tests[0]}, {{2, 2}, 0.f, tests[1]}};
    std::vector<int> got(2);
    query.RadiusClosest(tree, two, got);
    EXPECT_EQ(got, (std::vector<int>{KDQuery::kUnsettled, KDQuery::kUnsettled}));
    tree.BuildArray(pts, 0, std::vector<uint32_t>{});
    query.RadiusClosest(tree, two, got);
    EXPECT_EQ(got, (std::vector<int>{-1, -1}));
}

}  // namespace
}  // namespace wendle::test
