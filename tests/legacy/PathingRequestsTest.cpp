// The path grid filled from buildings, and path requests: grouping, end points in buildings and beyond the grid,
// straightening, walls on a route, the time budget and dropping requests.
#include <functional>
#include <memory>
#include <set>
#include <string_view>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "config/legacy/Item.gen.h"
#include "engine/core/Log.h"
#include "engine/core/Subscription.h"
#include "legacy/CommonUtil.h"
#include "legacy/EntityManager.h"
#include "legacy/Game.h"
#include "legacy/GameWorld.h"
#include "legacy/LegacyTestSupport.h"
#include "legacy/Pathing.h"
#include "legacy/PathingObj.h"
#include "legacy/Unit.h"

namespace wendle::legacy::test {
namespace {

using CellSet = std::set<std::pair<int32_t, int32_t>>;

// A unit that records the routes delivered to it.
class Pather : public Unit {
public:
    // The arguments of one delivery. The route is a copy; the target is only compared, never
    // followed.
    struct Call {
        std::vector<eng::Vector2> route;
        Entity* target;
        bool retargeting;
    };
    // The call is recorded before onDeliver runs, so a callback that clears the requests or moves
    // the clock finds this delivery already counted. The result is always true: this unit refuses
    // no route.
    bool SetWaypoints(const std::vector<eng::Vector2>& waypoints, Entity* target, bool retargeting) override {
        calls.push_back({waypoints, target, retargeting});
        if (onDeliver) {
            onDeliver();
        }
        return true;
    }
    std::vector<Call> calls;
    // Runs in the middle of the grid's serving, which lets a test spend time or drop requests
    // between two deliveries.
    std::function<void()> onDeliver;
};

// The iso point of a grid point, and the screen point of one.
eng::Vector2 Iso(float gx, float gy) { return Pathing::FromGrid({gx, gy}); }
// Requests are made in iso points while routes arrive in screen points, so tests use Iso() for
// what they ask and Screen() for what they expect.
eng::Vector2 Screen(float gx, float gy) { return CommonUtil::Iso2Screen(Pathing::FromGrid({gx, gy})); }

// A test places buildings with Add() or writes cells by hand, asks with GetPath() and lets
// TickFast() serve. GetPath() only puts a request into a group; routes are delivered during the
// tick.
class PathingRequestsTest : public LegacyTest {
protected:
    PathingRequestsTest() { Game::Init(); }

    Pathing& grid() { return *Game::Pathing(); }

    // A placed building of `type` whose anchor is grid point (gx, gy), with a square row of `size`.
    std::shared_ptr<Building> Add(uint32_t id, int32_t type, int32_t size, float gx = 40, float gy = 50) {
        auto b = std::make_shared<Building>();
        b->Id = id;
        b->Type = type;
        b->IsPlaced = true;
        b->ItemConfig = std::make_shared<Item>();
        // Row sizes count ten to a cell, so 40 means four cells.
        b->ItemConfig->sizeX = size;
        b->ItemConfig->sizeY = size;
        const eng::Vector2 s = Screen(gx, gy);
        b->X = s.x;
        b->Y = s.y;
        b->Position = s;
        // Being in the dictionary does not cover any cell yet. That takes ResetCosts() or a direct
        // write to the map.
        Game::EntityMgr()->m_dictBuildings[id] = b;
        return b;
    }

    static CellSet CellsOf(uint32_t id) {
        CellSet out;
        for (int32_t y = 0; y < Pathing::kHeight; ++y) {
            for (int32_t x = 0; x < Pathing::kWidth; ++x) {
                // A cell holds the id of the building on it. The result is empty when the id is
                // nowhere on the grid.
                if (Pathing::MAP()[static_cast<size_t>(x + 128 * y)] == static_cast<int32_t>(id)) {
                    out.emplace(x, y);
                }
            }
        }
        return out;
    }

    static CellSet Square(int32_t x0, int32_t y0, int32_t n) {
        CellSet out;
        // The upper ends are left out: Square(37, 47, 2) is the cells 37..38 by 47..48.
        for (int32_t y = y0; y < y0 + n; ++y) {
            for (int32_t x = x0; x < x0 + n; ++x) {
                out.emplace(x, y);
            }
        }
        return out;
    }

    std::shared_ptr<Pather> NewPather(bool attacker = false) {
        auto p = std::make_shared<Pather>();
        p->IsAttacker = attacker;
        // The fixture keeps each unit alive to the end of the test, since a request does not own
        // the unit it is for.
        pathers.push_back(p);
        return p;
    }

    std::vector<std::shared_ptr<Pather>> pathers;
};

TEST_F(PathingRequestsTest, BuildingsCoverTheirFootprintLessTheMargin) {
    struct Case {
        const char* what;
        int32_t baseId;
        int32_t type;
        int32_t sizeY;
        // The footprint ends just before the anchor (40, 50): size 4 spans 36..39 by 46..49, and a
        // margin of 1 on each side leaves 37..38 by 47..48. Size 10 spans 30..39 by 40..49,
        // leaving 6 x 6 cells with margin 2 and 8 x 8 with margin 1. Size 2 with margin 1 has no
        // cell left.
        CellSet cells;
        bool destroyed = false;
        bool placed = true;
    } cases[] = {
        {"size 4, margin 1", 2000, 20, 40, Square(37, 47, 2)},
        {"a wall of size 1, margin 0", 2000, 17, 10, {{39, 49}}},
        {"size 10 below base 2000, margin 2", 1999, 20, 100, Square(32, 42, 6)},
        {"size 10 from base 2000, margin 1", 2000, 20, 100, Square(31, 41, 8)},
        {"a mine", 2000, 24, 40, {}},
        {"loot", 2000, 40, 40, {}},
        {"destroyed", 2000, 20, 40, {}, true},
        {"not placed", 2000, 20, 40, {}, false, false},
        {"size 2, margin 1: nothing left", 2000, 20, 20, {}},
    };
    for (const Case& c : cases) {
        Game::EntityMgr()->m_dictBuildings.clear();
        // The margin of a large building depends on the base id, so it is set before the grid is
        // filled.
        Game::World()->SetBaseId(c.baseId);
        const auto b = Add(1, c.type, c.sizeY);
        b->IsDestroyed = c.destroyed;
        b->IsPlaced = c.placed;
        // This is cell (5, 0), which lies outside every expected footprint, so id 1 left there
        // would fail the comparison.
        Pathing::MAP()[5] = 1;  // left over from before: the fill starts afresh
        grid().ResetCosts();
        EXPECT_EQ(CellsOf(1), c.cells) << c.what;
    }
}

TEST_F(PathingRequestsTest, FilledWallCellsCostAttackersLessThanOthers) {
    Game::World()->SetBaseId(2000);
    Add(1, 17, 10);          // a wall on (39, 49)
    Add(2, 20, 40, 60, 50);  // any other building, on (57..58, 47..48)
    grid().ResetCosts();
    struct Case {
        int32_t x, y;
        bool attacker;
        // An attacker sees the wall cell at 6 instead of 9, which makes a way through a wall
        // cheaper for it than one through another building. The free cell (40, 49) right beside
        // the wall costs 0.
        int32_t want;
    } cases[] = {{39, 49, true, 6}, {39, 49, false, 9}, {57, 47, true, 9}, {57, 47, false, 9}, {40, 49, true, 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(grid().GetMapData(c.x, c.y, c.attacker), c.want) << c.x << "," << c.y << " " << c.attacker;
    }
}

TEST_F(PathingRequestsTest, CloseRequestsInSightShareOneSearch) {
    const auto a = NewPather();
    const auto b = NewPather();
    grid().GetPath(Iso(10.5f, 10.5f), Iso(30.5f, 10.5f), a.get(), nullptr);
    // One cell to the right of the first request at both ends, so the two are close and nothing
    // stands between them.
    grid().GetPath(Iso(11.5f, 10.5f), Iso(31.5f, 10.5f), b.get(), nullptr);
    ASSERT_EQ(grid().m_arrPathingGroups.size(), 1u);
    ASSERT_EQ(grid().m_arrPathingGroups[0].size(), 2u);
    // The centre of the ends is (31, 10.5). The first start is 20.5 away from it and the second
    // 19.5, so the second request leads although it came later. It is fetched before the tick,
    // which empties the groups.
    const auto representative = grid().m_arrPathingGroups[0][1];  // its start is nearer the ends' centre
    grid().TickFast();
    // The other request hangs below the representative and gets its route from that search.
    EXPECT_EQ(representative->subPathes.size(), 1u);
    ASSERT_EQ(a->calls.size(), 1u);
    ASSERT_EQ(b->calls.size(), 1u);
    const std::vector<eng::Vector2>& shared = b->calls[0].route;
    ASSERT_EQ(shared.size(), 2u) << "a straight route keeps its ends";
    // Route points stand for cells, not for the exact points asked: 11.5 falls in cell 11 and
    // comes back as 11.
    EXPECT_EQ(shared.front(), Screen(11, 10));
    EXPECT_EQ(shared.back(), Screen(31, 10));
    // The first unit's route has four points: (10, 10), then the shared (11, 10) and (31, 10),
    // then its own end (30, 10).
    std::vector<eng::Vector2> framed{Screen(10, 10)};
    framed.insert(framed.end(), shared.begin(), shared.end());
    framed.push_back(Screen(30, 10));
    EXPECT_EQ(a->calls[0].route, framed) << "own start, the shared route, own end";
    EXPECT_FALSE(a->calls[0].retargeting);
    EXPECT_TRUE(grid().m_arrPathingGroups.empty());
    EXPECT_TRUE(grid().m_arrFloods.empty());

    const auto far = NewPather();
    grid().GetPath(Iso(10.5f, 10.5f), Iso(30.5f, 10.5f), a.get(), nullptr);
    // Thirty rows below the first request, with nothing in between: distance alone keeps them
    // apart.
    grid().GetPath(Iso(10.5f, 40.5f), Iso(30.5f, 40.5f), far.get(), nullptr);
    EXPECT_EQ(grid().m_arrPathingGroups.size(), 2u) << "far apart: a group each";
}

TEST_F(PathingRequestsTest, ASingleRequestIsItsOwnRepresentative) {
    const auto a = NewPather();
    // It is never placed on the grid. It is only handed through, so that the unit learns what the
    // route was for.
    const auto target = std::make_shared<Building>();
    grid().GetPath(Iso(10.5f, 10.5f), Iso(10.5f, 20.5f), a.get(), target.get());
    // Fetched before the tick, because afterwards the group no longer exists.
    const auto request = grid().m_arrPathingGroups.at(0).at(0);
    grid().TickFast();
    EXPECT_TRUE(request->subPathes.empty());
    ASSERT_EQ(a->calls.size(), 1u);
    EXPECT_EQ(a->calls[0].target, target.get()) << "the target comes back with the route";
    EXPECT_EQ(a->calls[0].route, (std::vector<eng::Vector2>{Screen(10, 10), Screen(10, 20)}));
}

TEST_F(PathingRequestsTest, EndsInBuildingsOrBeyondTheGridGetTheirPointsAfterTheRoute) {
    Game::World()->SetBaseId(2000);
    Add(1, 20, 40);  // covers (37..38, 47..48)
    grid().ResetCosts();
    struct Case {
        const char* what;
        eng::Vector2 from, to;  // grid points
        // Cell (36, 48) is the first free one to the left of the building. A goal inside is added
        // as a last point behind it, while a start inside is dropped and the route begins at the
        // free cell. For the end beyond the grid, 127 is the last column, and the end itself keeps
        // its fraction, 200.5, as it belongs to no cell.
        std::vector<eng::Vector2> route;
    } cases[] = {
        {"a goal inside a building: beside it, then the goal",
         {20.5f, 48.5f},
         {38.5f, 48.5f},
         {Screen(20, 48), Screen(36, 48), Screen(38, 48)}},
        {"a start inside a building: from beside it", {38.5f, 48.5f}, {20.5f, 48.5f}, {Screen(36, 48), Screen(20, 48)}},
        {"an end beyond the grid: the border crossing, then the end",
         {100.5f, 20.5f},
         {200.5f, 20.5f},
         {Screen(100, 20), Screen(127, 20), Screen(200.5f, 20.5f)}},
    };
    for (const Case& c : cases) {
        const auto p = NewPather();
        grid().GetPath(Iso(c.from.x, c.from.y), Iso(c.to.x, c.to.y), p.get(), nullptr);
        grid().TickFast();
        ASSERT_EQ(p->calls.size(), 1u) << c.what;
        const auto& got = p->calls[0].route;
        // Asserted first, because the loop reads both lists by the same index.
        ASSERT_EQ(got.size(), c.route.size()) << c.what;
        for (size_t i = 0; i < got.size(); ++i) {
            EXPECT_NEAR(got[i].x, c.route[i].x, 0.05) << c.what << " " << i;
            EXPECT_NEAR(got[i].y, c.route[i].y, 0.05) << c.what << " " << i;
        }
    }
}

TEST_F(PathingRequestsTest, StraighteningSkipsWhatALineSeesPast) {
    // Size 0, since the covered cell is written by hand below; the building is there so that id 1
    // on the map belongs to something.
    Add(1, 20, 0);
    Pathing::MAP()[20 + 128 * 20] = 1;  // a building on (20, 20)
    struct Case {
        const char* what;
        // Round the building, the line from (19.5, 19.5) to (21.5, 21.5) crosses cell (20, 20), so
        // the corner (21.5, 19.5) stays. From there the line to (22.5, 22.5) keeps to x 21.5 and
        // above, so (21.5, 21.5) goes.
        std::vector<eng::Vector2> in, out;
    } cases[] = {
        {"two waypoints stay", {Screen(10, 10), Screen(30, 30)}, {Screen(10, 10), Screen(30, 30)}},
        {"a corner in the open goes",
         {Screen(10.5f, 10.5f), Screen(15.5f, 10.5f), Screen(15.5f, 15.5f)},
         {Screen(10.5f, 10.5f), Screen(15.5f, 15.5f)}},
        {"a corner round a building stays",
         {Screen(19.5f, 19.5f), Screen(21.5f, 19.5f), Screen(21.5f, 21.5f), Screen(22.5f, 22.5f)},
         {Screen(19.5f, 19.5f), Screen(21.5f, 19.5f), Screen(22.5f, 22.5f)}},
    };
    for (const Case& c : cases) {
        // A copy, because MakePathStraight() changes the list it is given.
        std::vector<eng::Vector2> w = c.in;
        grid().MakePathStraight(w);
        EXPECT_EQ(w, c.out) << c.what;
    }
}

TEST_F(PathingRequestsTest, AWallUnderAWaypointIsFoundAndTheWaypointAfterItGoes) {
    const auto wall = Add(1, 17, 10);
    // The wall's cell is set by hand, away from its anchor, since only the id on the map matters
    // here.
    Pathing::MAP()[50 + 128 * 50] = 1;
    const eng::Vector2 w = Screen(50.5f, 50.5f);
    const eng::Vector2 p1 = Screen(10.5f, 10.5f), p2 = Screen(20.5f, 10.5f), p3 = Screen(30.5f, 10.5f);
    struct Case {
        const char* what;
        // The waypoint after the wall goes only if it is not the last, so a route never loses its
        // end. With {w, p1, p2, p3} that is p1; with {p1, w, p2} the next one is the end and
        // stays.
        std::vector<eng::Vector2> in, out;
    } cases[] = {
        {"under the last", {p1, p2, w}, {p1, p2, w}},
        {"under the one before the last", {p1, w, p2}, {p1, w, p2}},
        {"under the first of four", {w, p1, p2, p3}, {w, p2, p3}},
    };
    for (const Case& c : cases) {
        std::vector<eng::Vector2> route = c.in;
        EXPECT_EQ(grid().GetWallInPath(route), wall) << c.what;
        EXPECT_EQ(route, c.out) << c.what;
    }
    std::vector<eng::Vector2> open{p1, p2};
    EXPECT_EQ(grid().GetWallInPath(open), nullptr);
    Add(2, 20, 10);
    // The cell now belongs to the second building, which is no wall. Four waypoints are used so
    // that a wrongly removed one would show in the size.
    Pathing::MAP()[50 + 128 * 50] = 2;
    std::vector<eng::Vector2> other{p1, w, p2, p3};
    EXPECT_EQ(grid().GetWallInPath(other), nullptr) << "only walls count";
    EXPECT_EQ(other.size(), 4u);
}

TEST_F(PathingRequestsTest, AnAttackersRouteThroughAWallStartsWhereItMeetsTheWall) {
    Add(1, 17, 10);
    for (int32_t y = 0; y < Pathing::kHeight; ++y) {
        // The column is closed from top to bottom, so the only way to the other side leads through
        // the wall.
        Pathing::MAP()[static_cast<size_t>(20 + 128 * y)] = 1;  // a wall across the grid on x = 20
    }
    const auto attacker = NewPather(true);
    grid().GetPath(Iso(10.5f, 50.5f), Iso(30.5f, 50.5f), attacker.get(), nullptr);
    grid().TickFast();
    ASSERT_EQ(attacker->calls.size(), 1u);
    const auto& route = attacker->calls[0].route;
    ASSERT_GE(route.size(), 2u);
    // Turned back from screen to grid to compare cells. The route does not begin at the unit's own
    // start (10, 50) but at the wall.
    const eng::Vector2 meet = Pathing::ToGrid(CommonUtil::Screen2Iso(route.front()));
    EXPECT_EQ(static_cast<int32_t>(meet.x), 20) << "the first wall cell met from the start";
    EXPECT_EQ(static_cast<int32_t>(meet.y), 50);
    EXPECT_EQ(route.back(), Screen(30, 50));

    // The same request from a unit that is not an attacker: it is still answered, but with an
    // empty route, so the unit does not wait forever.
    const auto other = NewPather(false);
    grid().GetPath(Iso(10.5f, 50.5f), Iso(30.5f, 50.5f), other.get(), nullptr);
    grid().TickFast();
    ASSERT_EQ(other->calls.size(), 1u);
    EXPECT_TRUE(other->calls[0].route.empty()) << "no way round within the pools";
}

TEST_F(PathingRequestsTest, TheTimeBudgetServesEachRequestOnce) {
    std::vector<std::shared_ptr<Pather>> units;
    for (int i = 0; i < 3; ++i) {
        const auto p = NewPather();
        // The clock is moved by hand, in seconds, so the budget is used up by the first delivery
        // of each tick whatever the real run time.
        p->onDeliver = [this] { h.time().Advance(0.025); };  // each search takes 25 ms
        units.push_back(p);
        // The starts are 30 rows apart, which is too far to share a search, so there are three
        // groups with one request each.
        grid().GetPath(Iso(10.5f, 10.5f + 30.0f * static_cast<float>(i)), Iso(40.5f, 10.5f + 30.0f * i), p.get(),
                       nullptr);
    }
    // One row per tick. The last repeats the one before: a further tick must not serve anybody
    // again.
    const std::vector<size_t> servedAfter[] = {{1, 0, 0}, {1, 1, 0}, {1, 1, 1}, {1, 1, 1}};
    for (const auto& want : servedAfter) {
        grid().TickFast();
        for (size_t i = 0; i < units.size(); ++i) {
            EXPECT_EQ(units[i]->calls.size(), want[i]) << "unit " << i;
        }
    }
    EXPECT_TRUE(grid().m_arrFloods.empty());
}

TEST_F(PathingRequestsTest, AdjustingAnEndInAFullRowEnds) {
    const auto b = Add(1, 20, 40);
    for (int32_t x = 0; x < Pathing::kWidth; ++x) {
        // Row 48 is taken over its whole width, so a walk along it for a free cell finds none and
        // has to give up by itself.
        Pathing::MAP()[static_cast<size_t>(x + 128 * 48)] = 1;
    }
    int lines = 0;
    // The subscription must stay in scope for the lines to be counted. It is declared after the
    // counter it refers to, so it ends before the counter does.
    const eng::Subscription listening = eng::Logger::AddListener([&](eng::LogType, std::string_view text) {
        lines += text.find("AdjustEndPoint") != std::string_view::npos ? 1 : 0;
    });
    const eng::Vector2 e = grid().AdjustEndPoint(*b, {38, 48});
    // The cell returned is itself taken. It is the fallback when the row has no free one: 36 is
    // the building's low side, 40 - 4.
    EXPECT_EQ(e, (eng::Vector2{36, 48})) << "the walk's first cell";
    EXPECT_EQ(lines, 1) << "logged once";

    for (int32_t x = 0; x < Pathing::kWidth; ++x) {
        Pathing::MAP()[static_cast<size_t>(x + 128 * 48)] = 0;
    }
    // The row was emptied first, so only 36 and 37 are taken now and the walk to the left stops at
    // 35.
    Pathing::MAP()[37 + 128 * 48] = 1;
    Pathing::MAP()[36 + 128 * 48] = 1;
    EXPECT_EQ(grid().AdjustEndPoint(*b, {38, 48}), (eng::Vector2{35, 48})) << "free once past the building";
    const auto edge = Add(2, 20, 40, 3, 50);  // its low side on x = 0
    for (int32_t x = 0; x < 3; ++x) {
        // Cells 0 to 2 are taken, so there is nothing free to the left. The walk must turn round
        // at the edge and finds 3.
        Pathing::MAP()[static_cast<size_t>(x + 128 * 60)] = 2;
    }
    EXPECT_EQ(grid().AdjustEndPoint(*edge, {0, 60}), (eng::Vector2{3, 60})) << "bounced at the grid's edge";
}

TEST_F(PathingRequestsTest, ClearingTellsOnlyUnitsWaitingForTheirRoute) {
    const auto grouped = NewPather();
    // Without a tick this request is still in its group when Clear() runs.
    grid().GetPath(Iso(10.5f, 10.5f), Iso(40.5f, 10.5f), grouped.get(), nullptr);
    grid().Clear();
    EXPECT_TRUE(grouped->calls.empty()) << "a member of a group is not told";
    grid().TickFast();
    EXPECT_TRUE(grouped->calls.empty()) << "its request is gone";

    const auto first = NewPather();
    const auto waiting = NewPather();
    first->onDeliver = [this] { h.time().Advance(0.025); };
    grid().GetPath(Iso(10.5f, 10.5f), Iso(40.5f, 10.5f), first.get(), nullptr);
    // Fifty rows apart, so it gets a search of its own instead of being served along with the
    // first.
    grid().GetPath(Iso(10.5f, 60.5f), Iso(40.5f, 60.5f), waiting.get(), nullptr);
    grid().TickFast();  // the budget is spent on the first
    ASSERT_EQ(first->calls.size(), 1u);
    ASSERT_TRUE(waiting->calls.empty());
    grid().Clear();
    ASSERT_EQ(waiting->calls.size(), 1u);
    EXPECT_TRUE(waiting->calls[0].route.empty());
    EXPECT_EQ(waiting->calls[0].target, nullptr);
    // Empty route, no target, and the flag that makes a military unit search for a target at once:
    // the waiting unit is set free instead of standing still.
    EXPECT_TRUE(waiting->calls[0].retargeting);
    EXPECT_EQ(first->calls.size(), 1u) << "a served request is not told again";
    EXPECT_TRUE(grid().m_arrFloods.empty());
}

TEST_F(PathingRequestsTest, CellsLeftOfOrAboveTheGridCountAsItsFirstColumnOrRow) {
    struct Case {
        eng::Vector2 from, to;  // grid points of a segment that misses the grid
        // A negative coordinate becomes 0 while one inside the grid keeps its cell: (-3.5, 50.5)
        // gives (0, 50). In the first case both ends fall on (0, 0), and even then a route
        // arrives.
        NodePosition start, end;
    } cases[] = {
        {{-10.5f, -10.5f}, {-20.5f, -5.5f}, {0, 0}, {0, 0}},
        {{-3.5f, 50.5f}, {-8.5f, 70.5f}, {0, 50}, {0, 70}},
        {{50.5f, -2.5f}, {60.5f, -9.5f}, {50, 0}, {60, 0}},
    };
    for (const Case& c : cases) {
        const auto p = NewPather();
        grid().GetPath(Iso(c.from.x, c.from.y), Iso(c.to.x, c.to.y), p.get(), nullptr);
        // The newest group is the one just asked for; the tick at the end of each case serves it.
        const auto request = grid().m_arrPathingGroups.back().at(0);
        EXPECT_EQ(request->start, c.start) << c.from.x << "," << c.from.y;
        EXPECT_EQ(request->end, c.end) << c.to.x << "," << c.to.y;
        grid().TickFast();
        ASSERT_EQ(p->calls.size(), 1u);
        EXPECT_FALSE(p->calls[0].route.empty());
        EXPECT_EQ(p->calls[0].route.front(), Screen(static_cast<float>(c.start.x), static_cast<float>(c.start.y)));
    }
}

TEST_F(PathingRequestsTest, ADeliveryThatDropsTheRequestsEndsTheServing) {
    const auto first = NewPather();
    const auto second = NewPather();
    // Clear() is called from inside the serving, while the second request is still waiting in the
    // list being worked through.
    first->onDeliver = [this] { grid().Clear(); };
    grid().GetPath(Iso(10.5f, 10.5f), Iso(40.5f, 10.5f), first.get(), nullptr);
    grid().GetPath(Iso(10.5f, 60.5f), Iso(40.5f, 60.5f), second.get(), nullptr);
    grid().TickFast();
    // Exactly one delivery: the serving must not go on to a request that the clearing has already
    // answered.
    ASSERT_EQ(second->calls.size(), 1u);
    EXPECT_TRUE(second->calls[0].retargeting) << "told by the clearing, not served";
    EXPECT_TRUE(grid().m_arrFloods.empty());
}

TEST_F(PathingRequestsTest, ARequestWhoseUnitIsGoneIsDeliveredToNobody) {
    // Not made with NewPather(), because the fixture would then hold it and reset() would not
    // destroy it.
    auto gone = std::make_shared<Pather>();
    grid().GetPath(Iso(10.5f, 10.5f), Iso(40.5f, 10.5f), gone.get(), nullptr);
    gone.reset();
    // The unit's end is noticed when its turn comes. The request is then removed like a served
    // one.
    grid().TickFast();
    EXPECT_TRUE(grid().m_arrFloods.empty());
}

}  // namespace
}  // namespace wendle::legacy::test
