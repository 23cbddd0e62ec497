// The collision world's searches: one report per collider, push-out with its static pair and the
// world edges, the segment walk, ray casts, circle and sector tests, facing, the seeded pick with
// a sight line, priorities, typed object searches, cells and the ban on nested searches.
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <random>
#include <vector>

#include <gtest/gtest.h>

#include "foundation/math/FixedMath.h"
#include "foundation/math/MathPrinters.h"
#include "physics/grid/CollisionManager.h"
#include "physics/grid/CollisionWorld.h"

namespace wendle::test {
namespace {

constexpr CampCheckType All = CampCheckType::All;

// Keeps the list's own order, so a comparison with the result checks the order in which a search
// met its objects as well as which objects it found.
std::vector<int> Ids(const PooledList<Unit*>& list) {
    std::vector<int> ids;
    for (const Unit* u : list) {
        ids.push_back(u->id);
    }
    return ids;
}

// A search walks grid cells, and the circle, spanning 1.5 to 2.5 on both axes, is listed in four
// of them. Every row's area takes in more than one of these cells, so a search that did not
// remember what it had already reported would count the circle more than once.
TEST(CollisionQueriesTest, AColliderOverFourCellsIsReportedOnce) {
    World w;
    w.Circle(At(2, 2), kOne / 2);  // cells (1, 1) to (2, 2)
    w.manager.UpdateFrame();
    CollisionManager& m = w.manager;
    const Vector2d c = At(2, 2);
    const int64_t r = 2 * kOne;
    // Each search is held as a function and run only when the loop calls it. Callback searches
    // count inside the callback, while list searches give the size of their result, so both kinds
    // compare with 1.
    struct Row {
        const char* search;
        std::function<int()> count;
    };
    const Row rows[] = {
        {"QueryCircle",
         [&] {
             int n = 0;
             // The return value is true on every call because n is raised before the comparison.
             m.QueryCircle(c, r, 0, All, 1, {}, [&](SimCollider*) { return ++n > 0; });
             return n;
         }},
        {"QuerySector",
         [&] {
             int n = 0;
             m.QuerySector(At(0.5, 0.5), 3 * kOne, At(1, 1), FixedMath::PiOver2, 0, All, 1, {}, [&](SimCollider*) {
                 ++n;
                 return true;
             });
             return n;
         }},
        {"RayCastAll",
         [&] {
             int n = 0;
             // The segment passes exactly through (2, 2), the corner shared by the four cells as
             // well as the circle's centre, so the walk meets the circle in several cells one
             // after another.
             m.RayCastAll(At(1.2, 1.2), At(2.8, 2.8), false, 0, All, 1, {}, [&](SimCollider*) { ++n; });
             return n;
         }},
        {"GetCollidersIncircle", [&] { return static_cast<int>(m.GetCollidersIncircle(c, r, 0, All, 1).size()); }},
        {"GetObjectsIncircle", [&] { return static_cast<int>(m.GetObjectsIncircle<Unit>(c, r, 0, All, 1).size()); }},
        {"GetObjectsPosIncircle",
         [&] { return static_cast<int>(m.GetObjectsPosIncircle<Unit>(c, r, 0, All, 1).size()); }},
        {"GetObjectsInAnnulus",
         [&] {
             // The circle's centre lies 1.2 from (2, 3.2), in the middle of the ring, and its
             // radius equals the half width. It therefore fills the band from 0.7 to 1.7 exactly.
             return static_cast<int>(m.GetObjectsInAnnulus<Unit>(At(2, 3.2), 1'200'000, kOne / 2, 0, All, 1).size());
         }},
        {"GetObjectsInRect",
         [&] { return static_cast<int>(m.GetObjectsInRect<Unit>(c, At(3, 3), 0, 0, All, 1).size()); }},
        {"GetObjectsInSector",
         [&] {
             return static_cast<int>(
                 m.GetObjectsInSector<Unit>(At(0.5, 0.5), FixedMath::Pi / 4, kOne, 4 * kOne, 0, All, 1, {}).size());
         }},
        {"GetObjectsInRay",
         [&] { return static_cast<int>(m.GetObjectsInRay<Unit>(At(1.2, 1.2), At(2.8, 2.8), 0, All, 1).size()); }},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(row.count(), 1) << row.search;
    }
}

// A push towards negative coordinates lands in the min offset and one towards positive coordinates
// in the max offset. The static pair repeats only the share that comes from static colliders, so
// it stays zero for movable ones.
TEST(CollisionQueriesTest, TestCollisionPushesOutByStaticWallsFullyAndMovableCollidersByAThird) {
    struct Row {
        const char* what;
        ColliderFlag flag;
        bool rect;
        Vector2d offsetMin, offsetMax, staticMin, staticMax;
    };
    // The query circle at (4.8, 5) of radius 0.5 overlaps the neighbour by 0.3.
    const Row rows[] = {
        {"a static wall", ColliderFlag::Static, true, Vector2d(-300'000, 0), Vector2d(), Vector2d(-300'000, 0),
         Vector2d()},
        {"a movable wall", ColliderFlag::None, true, Vector2d(-100'000, 0), Vector2d(), Vector2d(), Vector2d()},
        {"a movable circle", ColliderFlag::None, false, Vector2d(-100'000, 0), Vector2d(), Vector2d(), Vector2d()},
    };
    // The wall's left edge is at 5.0 and the query's right edge at 5.3, an overlap of 0.3. For the
    // two circles the centres are 0.7 apart and the radii add up to 1.0, again 0.3. A static
    // neighbour pushes by all of it, -300,000, and a movable one by a third, -100,000.
    for (const Row& r : rows) {
        World w;
        const BodyOptions options{.flag = r.flag, .cmask = 1, .targetCMask = 0};
        if (r.rect) {
            w.Rect(At(5.5, 5), At(1, 4), options);
        } else {
            w.Circle(At(5.5, 5), kOne / 2, options);
        }
        w.manager.UpdateFrame();
        // The starting value of 7 matches no expected offset, so an output that the call leaves
        // untouched fails the comparison even where zero is expected.
        Vector2d omin(7, 7), omax(7, 7), smin(7, 7), smax(7, 7);  // all four are written
        w.manager.TestCollision(At(4.8, 5), kOne / 2, omin, omax, smin, smax, 0, All, 0, 1);
        EXPECT_EQ(omin, r.offsetMin) << r.what;
        EXPECT_EQ(omax, r.offsetMax) << r.what;
        EXPECT_EQ(smin, r.staticMin) << r.what;
        EXPECT_EQ(smax, r.staticMax) << r.what;
    }
}

TEST(CollisionQueriesTest, TestCollisionCountsOnlyWhatWouldCollideAndWhatTheFilterTakes) {
    World w;
    // The collider's Mask is 1 and its CMask 2, so a targetCMask of 2 meets only the first-level
    // bit of CMask and one of 1 only that of Mask. Both have to be met, which 3 does.
    w.Rect(At(5.5, 5), At(1, 4), {.flag = ColliderFlag::Static, .cmask = 2, .targetCMask = 0});
    w.manager.UpdateFrame();
    Vector2d omin, omax, smin, smax;
    w.manager.TestCollision(At(4.8, 5), kOne / 2, omin, omax, smin, smax, 0, All, 0, 2);
    EXPECT_EQ(omin, Vector2d(0, 0)) << "the wall's Mask (1) does not meet targetCMask 2: its cell is skipped";
    w.manager.TestCollision(At(4.8, 5), kOne / 2, omin, omax, smin, smax, 0, All, 0, 1);
    EXPECT_EQ(omin, Vector2d(0, 0)) << "the wall's CMask (2) does not meet targetCMask 1";
    w.manager.TestCollision(At(4.8, 5), kOne / 2, omin, omax, smin, smax, 0, All, 0, 3,
                            [](SimCollider*) { return false; });
    EXPECT_EQ(omin, Vector2d(0, 0)) << "refused by the filter";
    // The same call as the one before but without the filter. It shows that the zero above came
    // from the refusal and not from the masks or the position.
    w.manager.TestCollision(At(4.8, 5), kOne / 2, omin, omax, smin, smax, 0, All, 0, 3);
    EXPECT_EQ(omin, Vector2d(-300'000, 0));
}

TEST(CollisionQueriesTest, TestCollisionKeepsTheCircleInsideTheWorldEdges) {
    struct Row {
        const char* what;
        Vector2d at;
        uint32_t targetCMask;
        Vector2d offsetMin, offsetMax;
    };
    const Row rows[] = {
        {"x 0.3, radius 0.5", At(0.3, 5), 4, Vector2d(), Vector2d(200'000, 0)},
        {"without the edge bit", At(0.3, 5), 1, Vector2d(), Vector2d()},
        {"the far edges", At(9.8, 9.6), 4, Vector2d(-300'000, -100'000), Vector2d()},
        {"inside", At(5, 5), 4, Vector2d(), Vector2d()},
    };
    for (const Row& r : rows) {
        World w(10, 10, 4);
        Vector2d omin, omax, smin, smax;
        w.manager.TestCollision(r.at, kOne / 2, omin, omax, smin, smax, 0, All, 0, r.targetCMask);
        EXPECT_EQ(omin, r.offsetMin) << r.what;
        EXPECT_EQ(omax, r.offsetMax) << r.what;
        EXPECT_EQ(smin, r.offsetMin) << r.what << ": the edges count as static";
        EXPECT_EQ(smax, r.offsetMax) << r.what << ": the edges count as static";
    }
}

// Drains a rasterizer into a list of cell indices; a negative index ends the walk. The limit of
// 1000 turns a walk that never ends into a failed comparison instead of a hang. The rasterizer is
// pooled, so it has to be recycled after its last use and not touched afterwards.
std::vector<int32_t> Walk(const Vector2d& from, const Vector2d& to, int32_t w = 10, int32_t h = 10) {
    CollisionManager::Rasterizer* r = CollisionManager::Rasterizer::Alloc(from, to, w, h);
    std::vector<int32_t> cells;
    for (int32_t i = r->GetNext(); i >= 0 && cells.size() < 1000; i = r->GetNext()) {
        cells.push_back(i);
    }
    r->Recycle();
    return cells;
}

TEST(CollisionQueriesTest, TheSegmentWalkVisitsCellsInOrder) {
    struct Row {
        const char* what;
        Vector2d from, to;
        std::vector<int32_t> cells;  // y × 10 + x
    };
    // The first segment rises a third of a cell per column, so it reaches y 1 exactly at x 2, on a
    // cell corner. It goes 1, 11, 12 there, taking the row step first and never entering cell 2.
    // The way back passes the same corner from 12 to 11 and drops to row 0 inside column 1, so
    // both directions visit the same five cells.
    const Row rows[] = {
        {"(0.5,0.5) to (3.5,1.5)", At(0.5, 0.5), At(3.5, 1.5), {0, 1, 11, 12, 13}},
        {"backwards: it leaves column 1 at y 0.667", At(3.5, 1.5), At(0.5, 0.5), {13, 12, 11, 1, 0}},
        {"vertical: only its column", At(2.5, 0.5), At(2.5, 3.5), {2, 12, 22, 32}},
        {"vertical downwards", At(2.5, 3.5), At(2.5, 1.5), {32, 22, 12}},
        {"horizontal", At(7.5, 4.5), At(9.9, 4.5), {47, 48, 49}},
        {"steep: it crosses x 1 at y 2", At(0.5, 0.5), At(1.5, 3.5), {0, 10, 20, 21, 31}},
        {"clamped to the grid", At(-3, 0.5), At(1.5, 0.5), {0, 1}},
        {"one cell", At(4.2, 4.2), At(4.8, 4.7), {44}},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(Walk(r.from, r.to), r.cells) << r.what;
    }
    // With no cells there is nothing to clamp the ends to, and the very first index is already
    // negative.
    EXPECT_TRUE(Walk(At(1, 1), At(2, 2), 0, 0).empty()) << "a grid of no cells";
}

TEST(CollisionQueriesTest, SeededSegmentWalksAreConnectedAndStayInTheGrid) {
    // The fixed seed makes a run repeatable, so the walk number in a failure message leads back to
    // its segment. The standard fixes the engine's numbers but not how the distribution maps them,
    // so another standard library may draw other segments.
    std::mt19937 rng(287);
    // Ends inside the grid: the walk runs from the start's cell to the end's.
    std::uniform_int_distribution<int64_t> inside(0, 10 * kOne - 1);
    // Ends anywhere: the walk stays in the grid and stops where the segment leaves it.
    std::uniform_int_distribution<int64_t> anywhere(-5 * kOne, 15 * kOne);
    // Integer division truncates towards zero, so this is right only for points inside the grid.
    // That is why the inside distribution ends at 10 * kOne - 1: one more would give column or row
    // 10.
    auto cellOf = [](const Vector2d& p) { return static_cast<int32_t>((p.y / kOne) * 10 + p.x / kOne); };
    for (int i = 0; i < 4000; ++i) {
        // Even walks have both ends inside the grid and odd ones may start or end outside. The
        // checks on the first and last cell below depend on the same parity.
        auto& dist = i % 2 == 0 ? inside : anywhere;
        const Vector2d from(dist(rng), dist(rng));
        const Vector2d to(dist(rng), dist(rng));
        const std::vector<int32_t> cells = Walk(from, to);
        // This holds for odd walks too: even a segment that lies wholly outside the grid yields at
        // least one cell.
        ASSERT_FALSE(cells.empty());
        // A walk that never turns back takes at most 9 column steps and 9 row steps after its
        // first cell, which makes 19 cells.
        ASSERT_LE(cells.size(), 19u) << "at most every column and every row once";
        if (i % 2 == 0) {
            EXPECT_EQ(cells.front(), cellOf(from)) << "walk " << i;
            EXPECT_EQ(cells.back(), cellOf(to)) << "walk " << i;
        }
        for (size_t k = 0; k < cells.size(); ++k) {
            ASSERT_TRUE(cells[k] >= 0 && cells[k] < 100) << "walk " << i;
            if (k > 0) {
                const int32_t dx = cells[k] % 10 - cells[k - 1] % 10;
                const int32_t dy = cells[k] / 10 - cells[k - 1] / 10;
                // Each step changes either the column or the row by one. A segment through a cell
                // corner therefore passes through a side neighbour and does not jump diagonally,
                // and no cell is repeated directly.
                EXPECT_EQ(std::abs(dx) + std::abs(dy), 1) << "step " << k << " of walk " << i;
            }
        }
    }
}

TEST(CollisionQueriesTest, RayCastStopsAfterTheFirstCellWithAHit) {
    World w;
    // The ray runs up column 0. `big` is first met in row 1 but is hit in row 2; `small` lies
    // nearer, in row 2 only.
    Body& big = w.Circle(At(1.5, 3), 1'200'000);
    Body& small = w.Circle(At(0.5, 2.15), 100'000);
    w.manager.UpdateFrame();
    SimCollider* hit = nullptr;
    int64_t dist = -1;
    // The ray meets big at about y 2.34, a distance of 1.84, and small at y 2.05, a distance of
    // 1.55. Big still wins: it is already listed in row 1, its shape is tested there along the
    // whole ray, and the walk ends after that cell.
    EXPECT_TRUE(w.manager.RayCast(At(0.5, 0.5), At(0.5, 9.5), false, 0, All, 1, {}, hit, dist));
    EXPECT_EQ(hit, big.collider);
    // Casting the same ray at the shape itself gives the expected distance, so the test needs no
    // rounded square root written out by hand.
    RayCastInput up{false, At(0.5, 0.5), Vector2d(0, kOne), 9 * kOne};
    RayCastOutput own;
    ASSERT_TRUE(big.collider->Shape->RayCast(up, own));
    EXPECT_EQ(dist, own.Distance);

    EXPECT_TRUE(w.manager.RayCast(At(0.5, 0.5), At(0.5, 9.5), false, 0, All, 1));
    std::vector<SimCollider*> all;
    // Unlike RayCast, this goes on to the end of the segment. The order is that in which the walk
    // first meets each collider, not the order of distance, so big comes before the nearer small.
    w.manager.RayCastAll(At(0.5, 0.5), At(0.5, 9.5), false, 0, All, 1, {}, [&](SimCollider* c) { all.push_back(c); });
    EXPECT_EQ(all, (std::vector<SimCollider*>{big.collider, small.collider}));

    // Without `big`, the nearest of what the first cell with a hit holds.
    EXPECT_TRUE(w.manager.RayCast(
        At(0.5, 0.5), At(0.5, 9.5), false, 0, All, 1, [&](SimCollider* c) { return c != big.collider; }, hit, dist));
    EXPECT_EQ(hit, small.collider);
    // The bottom of small is at 2.15 - 0.1 = 2.05, and the ray starts at 0.5, which leaves 1.55.
    EXPECT_EQ(dist, 1'550'000);
}

TEST(CollisionQueriesTest, ARayOfLengthZeroHitsNothingAndWalksNoCell) {
    World w;
    w.Circle(At(2.5, 2.5), kOne);
    w.manager.UpdateFrame();
    int asked = 0;
    // The filter takes every collider and counts its calls. A final count of zero shows that no
    // candidate was even offered, although the point lies inside the circle.
    const CollisionManager::ColliderFilter count = [&](SimCollider*) { return ++asked > 0; };
    SimCollider* hit = w.bodies.front().collider;  // must be cleared
    // Neither -1 here nor the collider in hit is a valid answer for this ray, so the checks below
    // show that both outputs are written on a miss.
    int64_t dist = -1;
    EXPECT_FALSE(w.manager.RayCast(At(2.5, 2.5), At(2.5, 2.5), false, 0, All, 1, count, hit, dist));
    EXPECT_EQ(hit, nullptr);
    EXPECT_EQ(dist, 0);
    EXPECT_FALSE(w.manager.RayCast(At(2.5, 2.5), At(2.5, 2.5), false, 0, All, 1, count));
    EXPECT_TRUE(w.manager.GetObjectsInRay<Unit>(At(2.5, 2.5), At(2.5, 2.5), 0, All, 1).empty());
    EXPECT_EQ(asked, 0);
    // The ray runs away from the circle, whose right edge is at 3.5. It is 4 long, and that length
    // is what the distance holds after a miss.
    EXPECT_FALSE(w.manager.RayCast(At(5.5, 2.5), At(9.5, 2.5), false, 0, All, 1, count, hit, dist));
    EXPECT_EQ(dist, 4 * kOne) << "a miss keeps the ray's length";
}

TEST(CollisionQueriesTest, CircleAndSectorSearches) {
    World w;
    Body& a = w.Circle(At(3, 3), kOne / 2);
    Body& b = w.Circle(At(5, 3), kOne / 2, {.camp = 1, .cct = CampCheckType::SelfCamp, .mask = 2});
    w.manager.UpdateFrame();
    CollisionManager& m = w.manager;

    // From x 3.9 the centre of a is 0.9 away, within the summed radii of 1.0, and that of b is 1.1
    // away. From 4.1 the two distances are swapped. Each position thus reaches one circle only,
    // and the mask decides whether that one counts.
    EXPECT_TRUE(m.CircleTest(At(3.9, 3), kOne / 2, 0, All, 1));
    EXPECT_FALSE(m.CircleTest(At(3.9, 3), kOne / 2, 0, All, 2)) << "b's mask is 2 but b is out of reach";
    EXPECT_TRUE(m.CircleTest(At(4.1, 3), kOne / 2, 0, All, 2));
    EXPECT_FALSE(m.CircleTest(At(4.1, 3), kOne / 2, 0, CampCheckType::SelfCamp, 2)) << "b is of camp 1";
    EXPECT_TRUE(m.CircleTest(At(4.1, 3), kOne / 2, 0, CampCheckType::EnemyCamp, 2));
    EXPECT_FALSE(m.CircleTest(At(3.9, 3), kOne / 2, 0, All, 1, [](SimCollider*) { return false; }));

    // The callback's result is no stop signal: both circles are seen whether it returns true or
    // false.
    for (const bool answer : {false, true}) {
        std::vector<SimCollider*> seen;
        m.QueryCircle(At(4, 3), 2 * kOne, 0, All, 3, {}, [&](SimCollider* c) {
            seen.push_back(c);
            return answer;
        });
        EXPECT_EQ(seen.size(), 2u) << "the callback's " << answer << " does not end the query";
    }

    EXPECT_EQ(m.FindNearestInCircle(At(4.2, 3), 2 * kOne, 0, All, 3), b.collider);
    EXPECT_EQ(m.FindNearestInCircle(At(3.8, 3), 2 * kOne, 0, All, 3), a.collider);
    EXPECT_EQ(m.FindNearestInCircle(At(4.2, 3), 2 * kOne, 0, All, 3, [&](SimCollider* c) { return c != b.collider; }),
              a.collider);
    EXPECT_EQ(m.FindNearestInCircle(At(4, 6), kOne, 0, All, 3), nullptr) << "no shape within the circle";

    // A quarter sector from (3, 1) facing up reaches a; turned right by a quarter it misses both.
    EXPECT_TRUE(m.SectorTest(At(3, 1), 3 * kOne, Vector2d(0, kOne), FixedMath::PiOver2, 0, All, 3));
    // The opening is halved here as well. A quarter opening to the right would have b, which lies
    // at 45 degrees, on its rim, while an eighth reaches only 22.5 degrees to each side.
    EXPECT_FALSE(m.SectorTest(At(3, 1), 3 * kOne, Vector2d(kOne, 0), FixedMath::PiOver2 / 2, 0, All, 3));
    std::vector<int> ids;
    // b lies at 45 degrees, on the rim of a quarter sector: an eighth leaves it out.
    for (const Unit* u :
         m.GetObjectsInSector<Unit>(At(3, 1), 3 * kOne, Vector2d(0, kOne), FixedMath::PiOver2 / 2, 0, All, 3)) {
        ids.push_back(u->id);
    }
    EXPECT_EQ(ids, std::vector<int>{a.unit.id});
}

TEST(CollisionQueriesTest, FacingDifferencesWrapIntoAHalfTurn) {
    struct Row {
        int64_t facing, angle, diff;
    };
    // A full turn is 6,283,184 in these units. Facing 3,000,000 against -3,000,000 differs by
    // 6,000,000, and less one turn that is -283,184. For 10,000,000 one turn leaves 3,716,816,
    // still more than half a turn, so a second one is taken off and gives -2,566,368.
    const Row rows[] = {
        {3'000'000, -3'000'000, -283'184}, {-3'000'000, 3'000'000, 283'184}, {1'000'000, 400'000, 600'000}, {0, 0, 0},
        {10'000'000, 0, -2'566'368},  // more than a full turn away
    };
    for (const Row& r : rows) {
        EXPECT_EQ(CollisionManager::FacingDifference(r.facing, r.angle), r.diff) << r.facing << " " << r.angle;
    }

    // A collider seen at angle a, faced from a + 6,000,000: the difference is -283,184.
    World w;
    const Vector2d center = At(5, 5);
    const Vector2d at = center + Vector2d(-989'992, -141'120);
    w.Circle(at, kOne / 10);
    w.manager.UpdateFrame();
    // The angle is read back from the position instead of being written out, so rounding in
    // ToAngle cannot shift the tight limits tested below.
    const int64_t a = (at - center).ToAngle();
    // Half the opening is compared with the difference of 283,184: 566,368 / 2 is just enough, so
    // the limit is inclusive, and 566,366 / 2 = 283,183 falls one short. The collider's radius of
    // 0.1 does not widen the sector, since only the angle of its centre counts.
    for (const auto& [rad, found] : {std::pair{int64_t{566'368}, true}, std::pair{int64_t{566'366}, false}}) {
        const auto list = w.manager.GetObjectsInSector<Unit>(center, a + 6'000'000, rad, 2 * kOne, 0, All, 1, {});
        EXPECT_EQ(list.size(), found ? 1u : 0u) << "opening " << rad;
    }
}

TEST(CollisionQueriesTest, TheSeededPickSkipsBlockedCandidates) {
    struct Row {
        const char* what;
        int64_t seed;
        uint32_t blockMask;
        bool wall;  // a wall between the centre and the first candidate
        int expected;
    };
    // With a blockMask, the expected candidate k, counted from 1, is the first for which the seed
    // is divisible by k + 1; if none fits, the last is taken. Blocked candidates are not counted:
    // with the first one hidden, seed 2 is tried against the second with divisor 2. Seed -3 is
    // divisible by 3 and gives the second, whereas read as an unsigned 64-bit number it would be
    // divisible by neither 2, 3 nor 4 and give the third.
    const Row rows[] = {
        {"seed 3: not divisible by 2 but by 3, the second", 3, 8, false, 2},
        {"seed 2: the first", 2, 8, false, 1},
        {"seed 5: none divides, the last", 5, 8, false, 3},
        {"no blockMask: the first whatever the seed", 3, 0, false, 1},
        {"no blockMask: a wall does not count", 3, 0, true, 1},
        {"the first blocked, seed 2: the second", 2, 8, true, 2},
        {"a negative seed keeps its sign", -3, 8, false, 2},
    };
    // Every row gets a new world, so the ids start at 1 again and follow the order in which the
    // circles are added.
    for (const Row& r : rows) {
        World w;
        // Row 5, columns 4, 5, 6: met in that order.
        w.Circle(At(4.5, 5.5), 300'000);
        w.Circle(At(5.5, 5.5), 300'000);
        w.Circle(At(6.5, 5.5), 300'000);
        if (r.wall) {
            // It sits on the line from the search centre to the first candidate. Its mask of 8
            // does not meet the search mask of 1, so it can block but is never picked, and being
            // added last it leaves the candidates' ids at 1 to 3.
            w.Circle(At(5.0, 5.5), 100'000, {.flag = ColliderFlag::Static, .mask = 8});
        }
        w.manager.UpdateFrame();
        Unit* u = w.manager.FindRandomObjectInCircle<Unit>(At(5.5, 5.5), 2 * kOne, 0, All, 1, r.seed, {}, r.blockMask);
        ASSERT_NE(u, nullptr) << r.what;
        EXPECT_EQ(u->id, r.expected) << r.what;
    }
}

TEST(CollisionQueriesTest, TheNearestObjectGoesByPriorityThenDistance) {
    struct Row {
        const char* what;
        bool checker;
        int32_t nearPriority, farPriority;
        double farX;
        int expected;  // 1 near, 2 far, 0 none
    };
    // The search circle about (5, 5) has radius 3. The near body is 1 away and the far one 2.5, or
    // 3.5 in the row with 8.5, where even its rim at 3.25 is out of reach.
    const Row rows[] = {
        {"priority 2 farther beats priority 1 nearer", true, 1, 2, 7.5, 2},
        {"equal priorities: the nearer", true, 1, 1, 7.5, 1},
        {"without a checker: the nearer", false, 1, 2, 7.5, 1},
        {"a higher priority outside the circle does not count", true, 1, 2, 8.5, 1},
        {"a lower priority farther away is skipped", true, 2, 1, 7.5, 1},
    };
    for (const Row& r : rows) {
        World w;
        Body& nearBody = w.Circle(At(6, 5), kOne / 4);
        Body& farBody = w.Circle(At(r.farX, 5), kOne / 4);
        nearBody.unit.priority = r.nearPriority;
        farBody.unit.priority = r.farPriority;
        w.manager.UpdateFrame();
        // Left empty when the row has no checker, which makes the search go by distance alone.
        std::function<int32_t(Unit*, int32_t)> checker;
        if (r.checker) {
            checker = [](Unit* u, int32_t) { return u->priority; };
        }
        Unit* u = w.manager.FindNearestObjectIncircle<Unit>(At(5, 5), 3 * kOne, 0, All, 1, checker, 0);
        EXPECT_EQ(u ? u->id : 0, r.expected) << r.what;
    }
}

TEST(CollisionQueriesTest, ASightLineBlocksOnlyThroughBlockingColliders) {
    World w;
    Body& target = w.Circle(At(8, 5), kOne / 4);
    // The wall spans y 3.5 to 6.5 across the line from (5, 5) to the target. Its mask of 8 keeps
    // it out of the candidates, which are searched with mask 1, so it matters only as a sight
    // blocker when blockMask contains 8.
    w.Rect(At(6.5, 5), At(0.2, 3), {.flag = ColliderFlag::Static, .mask = 8});
    w.manager.UpdateFrame();
    CollisionManager& m = w.manager;
    const auto priority = [](Unit*, int32_t) { return 0; };
    EXPECT_EQ(m.FindObjectInCircle<Unit>(At(5, 5), 4 * kOne, 0, All, 1, {}, 0), &target.unit);
    EXPECT_EQ(m.FindObjectInCircle<Unit>(At(5, 5), 4 * kOne, 0, All, 1, {}, 8), nullptr);
    EXPECT_EQ(m.FindObjectInCircle<Unit>(At(5, 5), 4 * kOne, 0, All, 1, {}, 4), &target.unit) << "another kind";
    EXPECT_EQ(m.FindNearestObjectIncircle<Unit>(At(5, 5), 4 * kOne, 0, All, 1, priority, 8), nullptr);
    // The only candidate is blocked, so the result is null: the rule that the last candidate is
    // taken when no divisor fits does not bring back a hidden one.
    EXPECT_EQ(m.FindRandomObjectInCircle<Unit>(At(5, 5), 4 * kOne, 0, All, 1, 7, {}, 8), nullptr);
    EXPECT_EQ(m.FindObjectInCircle<Unit>(At(7.5, 6), 4 * kOne, 0, All, 1, {}, 8), &target.unit) << "behind the wall";
}

TEST(CollisionQueriesTest, TypedObjectSearches) {
    World w;
    Body& a = w.Circle(At(3, 3), kOne / 2);        // id 1
    Body& b = w.Circle(At(5, 3), kOne);            // id 2
    Body& c = w.Point(At(3.2, 5.5));               // id 3 (a point on a column line would cover no cell)
    SimCollider* other = w.manager.AddCollider();  // carries an int, not a Unit
    // The collider holds plain pointers to this int and to the transform below, so both have to
    // outlive the searches.
    int notAUnit = 0;
    PlainTransform t;
    t.pos = At(4, 4);
    other->Mask = 1;
    other->SetCamp(0);
    other->UserData = &notAUnit;
    other->Transform = &t;
    other->SetCircle(kOne / 2, false);
    other->IsEnable = true;
    other->Ready();
    w.manager.UpdateFrame();
    CollisionManager& m = w.manager;
    const CollisionManager::ObjectFilter<Unit> notB = [&](Unit* u) { return u != &b.unit; };

    struct Row {
        const char* what;
        std::vector<int> ids;
        std::vector<int> expected;
    };
    // The distances are chosen close to the limits. From (3, 4), c is 1.513 away: inside 1.6 but
    // outside 1.5. From (3, 3) it is 2.508 away, which a ring reaching 2.6 takes and one reaching
    // 2.5 does not. The rim of b is 1.236 from (3, 4), so it is found with radius 1.6 and not with
    // 1.
    const Row rows[] = {
        {"bounding circles within 1.6 of (3, 4)",
         Ids(m.GetObjectsIncircle<Unit>(At(3, 4), 1'600'000, 0, All, 1)),
         {1, 2, 3}},
        {"bounding circles within 1 of (3, 4)", Ids(m.GetObjectsIncircle<Unit>(At(3, 4), kOne, 0, All, 1)), {1}},
        {"with a filter", Ids(m.GetObjectsIncircle<Unit>(At(4.5, 3), 1'200'000, 0, All, 1, notB)), {1}},
        {"centres strictly within 1.5 of (3, 4)",
         Ids(m.GetObjectsPosIncircle<Unit>(At(3, 4), 1'500'000, 0, All, 1)),
         {1}},
        // c lies in the ring's outer band, in a row the circle of radius 2 does not reach; a,
        // wider than the hole, is left out although it meets the ring.
        {"a ring of radius 2 and half width 0.6 about (3, 3): b and c",
         Ids(m.GetObjectsInAnnulus<Unit>(At(3, 3), 2 * kOne, 600'000, 0, All, 1)),
         {2, 3}},
        {"a ring of radius 2 and half width 0.5 about (3, 3): b",
         Ids(m.GetObjectsInAnnulus<Unit>(At(3, 3), 2 * kOne, kOne / 2, 0, All, 1)),
         {2}},
        {"a rectangle 1 × 3.2 about (3, 4): a and c",
         Ids(m.GetObjectsInRect<Unit>(At(3, 4), At(1, 3.2), 0, 0, All, 1)),
         {1, 3}},
        // Turned a quarter, a's centre (3, 3) turns to (4, 4) and c's to (1.5, 4.2): both outside.
        {"the same rectangle turned a quarter",
         Ids(m.GetObjectsInRect<Unit>(At(3, 4), At(1, 3.2), FixedMath::PiOver2, 0, All, 1)),
         {}},
        {"a rectangle 3.2 × 1 turned a quarter: a and c",
         Ids(m.GetObjectsInRect<Unit>(At(3, 4), At(3.2, 1), FixedMath::PiOver2, 0, All, 1)),
         {1, 3}},
        {"a ray along y = 3", Ids(m.GetObjectsInRay<Unit>(At(1.5, 3.2), At(6.5, 3.2), 0, All, 1)), {1, 2}},
        {"facing east from (1, 3), opening 0.2",
         Ids(m.GetObjectsInSector<Unit>(At(1, 3), 0, 200'000, 5 * kOne, 0, All, 1, {})),
         {1, 2}},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(r.ids, r.expected) << r.what;
    }
    EXPECT_TRUE(m.CheckObjectsPosIncircle<Unit>(At(3, 4), 1'100'000, 0, All, 1));
    EXPECT_FALSE(m.CheckObjectsPosIncircle<Unit>(At(3, 4), kOne, 0, All, 1)) << "a centre on the rim is outside";
    // The centre of the collider with the int is exactly at (4, 4), so only the type check can
    // make this false; no Unit has its centre within 0.5.
    EXPECT_FALSE(m.CheckObjectsPosIncircle<Unit>(At(4, 4), kOne / 2, 0, All, 1)) << "the int is not a Unit";
    // The centres of a and b are equally far from (4, 4), at the square root of 2, and the tie
    // goes to a. Measured to the rims, b would be nearer because of its larger radius, so the
    // distance goes by centres.
    EXPECT_EQ(m.FindNearestInCircle<Unit>(At(4, 4), 2 * kOne, 0, All, 1), &a.unit) << "the int is not a Unit";
    EXPECT_EQ(m.FindNearestInCircle<Unit>(At(4.2, 3), 2 * kOne, 0, All, 1), &b.unit);
    EXPECT_EQ(m.FindNearestInCircle<Unit>(At(4.2, 3), 2 * kOne, 0, All, 1, notB), &a.unit);
    EXPECT_EQ(m.FindNearestInCircle<Unit>(At(3.2, 5.7), kOne / 4, 0, All, 1), &c.unit);
    EXPECT_EQ(m.FindObjectInCircle<Unit>(At(3, 3), kOne / 10, 0, All, 1, {}, 0), &a.unit);
}

TEST(CollisionQueriesTest, GetGridNodeTruncatesTowardZero) {
    World w;
    Body& a = w.Circle(At(0.5, 0.5), kOne / 4);
    Body& b = w.Circle(At(9.5, 9.5), kOne / 4);
    w.manager.UpdateFrame();
    struct Row {
        Vector2d at;
        const SimCollider* collider;  // null for none
    };
    // Division that truncates maps -0.5 to column 0, so points up to one cell below the grid still
    // find the border cell, while -1.5 becomes -1 and gives null. The lookup goes by cell and not
    // by shape: (0.99, 0.99) lies outside a's circle but in its cell.
    const Row rows[] = {
        {At(-0.5, 0.5), a.collider}, {At(0.5, -0.5), a.collider}, {At(0.99, 0.99), a.collider},
        {At(-1.5, 0.5), nullptr},    {At(10, 0.5), nullptr},      {At(9.99, 9.99), b.collider},
        {At(5, 5), nullptr},
    };
    for (const Row& r : rows) {
        const GridNode* n = w.manager.GetGridNode(r.at);
        // A null node and a node without a collider both count as none, so the row for the empty
        // cell at (5, 5) passes with either.
        EXPECT_EQ(n ? n->Collider : nullptr, r.collider) << r.at.x << ", " << r.at.y;
    }
    EXPECT_EQ(w.manager.GetGridNode(0, 0), w.manager.GetGridNode(At(-0.5, 0.5)));
    EXPECT_EQ(w.manager.GetGridNode(-1, 0), nullptr);
    EXPECT_EQ(w.manager.GetGridNode(0, 10), nullptr);
}

TEST(CollisionQueriesTest, SearchesDoNotNest) {
    World w;
    w.Circle(At(3, 3), kOne / 2);
    w.manager.UpdateFrame();
    CollisionManager& m = w.manager;
    // The inner search starts from the callback while the outer one is still running. The death is
    // expected in debug builds only; with NDEBUG the macro just runs the statement. A callback
    // that needs another search has to note the colliders and search after the outer call has
    // returned.
    EXPECT_DEBUG_DEATH(m.QueryCircle(At(3, 3), kOne, 0, All, 1, {},
                                     [&](SimCollider*) { return m.CircleTest(At(3, 3), kOne, 0, All, 1); }),
                       "inside another");
}

}  // namespace
}  // namespace wendle::test
