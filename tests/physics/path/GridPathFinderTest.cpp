// GridPathFinder: routes on small grids with and without merging, the neighbour order and tie
// rule, corners and borders, the iteration budget, unreachable goals, refusals, and a check of
// random mazes against the movement rules with both forms of passability.
#include <cstdint>
#include <cstdlib>
#include <deque>
#include <limits>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Subscription.h"
#include "foundation/datatype/LinkNode.h"
#include "physics/path/GridPathFinder.h"

namespace wendle {
namespace {

using Cell = std::pair<int32_t, int32_t>;
using Cells = std::vector<Cell>;

// A grid drawn as text: row strings from y = 0 down, '#' blocked, anything else passable.
struct Grid {
    int32_t width = 0;
    int32_t height = 0;
    // Indexed by column first, the same layout FindPath takes, so a test can hand this member
    // straight to the finder.
    std::vector<std::vector<bool>> table;  // [x][y]

    // Needs at least one row, and no row shorter than the first: the width comes from rows.front()
    // and each row is then read up to that width without a bounds check.
    explicit Grid(const std::vector<std::string>& rows)
        : width(static_cast<int32_t>(rows.front().size())), height(static_cast<int32_t>(rows.size())) {
        table.assign(static_cast<size_t>(width), std::vector<bool>(static_cast<size_t>(height), true));
        for (int32_t y = 0; y < height; ++y) {
            for (int32_t x = 0; x < width; ++x) {
                table[static_cast<size_t>(x)][static_cast<size_t>(y)] =
                    rows[static_cast<size_t>(y)][static_cast<size_t>(x)] != '#';
            }
        }
    }
    [[nodiscard]] bool Open(int32_t x, int32_t y) const {
        // The bounds are tested before the lookup, so a cell outside the grid counts as blocked
        // and callers may ask about x = -1 or x = width without indexing past the table.
        return x >= 0 && y >= 0 && x < width && y < height && table[static_cast<size_t>(x)][static_cast<size_t>(y)];
    }
};

// The listener captures this, so an object must stay where it was built. lines is declared before
// listen, which makes it exist before the first message can arrive and outlive the subscription.
struct LogLines {
    std::vector<std::string> lines;
    eng::Subscription listen =
        eng::Logger::AddListener([this](eng::LogType, std::string_view text) { lines.emplace_back(text); });
};

// The waypoints in order, checked for consistent links, then given back to the pool.
Cells Take(GridPath* first) {
    // The positions are copied out before the nodes are recycled, so the result stays valid
    // afterwards while the list itself must not be touched again. A null first gives an empty
    // result.
    Cells cells;
    EXPECT_TRUE(!first || !first->Prev);
    for (GridPath* w = first; w; w = w->Next) {
        cells.emplace_back(w->Pos.x, w->Pos.y);
        EXPECT_TRUE(!w->Next || w->Next->Prev == w);
    }
    LinkNodeExtension::UnlinkAndRecycleList(first);
    return cells;
}

// Searches with both forms of passability, expects them to agree, and returns the route.
Cells Search(GridPathFinder& finder, const Grid& grid, Cell start, Cell end, bool merge, int32_t maxIter = 1000) {
    // The finder takes 16-bit coordinates, so cells passed here must fit in int16_t; a larger
    // value would be narrowed to another cell.
    const ShortVec2 s(static_cast<int16_t>(start.first), static_cast<int16_t>(start.second));
    const ShortVec2 e(static_cast<int16_t>(end.first), static_cast<int16_t>(end.second));
    // Take gives the nodes of this search back before the second search starts, so the two routes
    // are compared as plain copies. A mismatch is reported but does not stop the caller, which
    // goes on with the checker's route.
    const Cells byChecker =
        Take(finder.FindPath([&grid](int32_t x, int32_t y) { return grid.Open(x, y); }, s, e, merge, maxIter));
    const Cells byTable = Take(finder.FindPath(grid.table, s, e, merge, maxIter));
    EXPECT_EQ(byChecker, byTable);
    return byChecker;
}

const std::vector<std::string> Open3 = {"...", "...", "..."};
const std::vector<std::string> Open5 = {".....", ".....", ".....", ".....", "....."};

TEST(GridPathFinderTest, RoutesOnSmallGrids) {
    struct Case {
        const char* name;
        std::vector<std::string> rows;
        Cell start, end;
        Cells unmerged, merged;
    };
    // In the merged lists a cell stays where the direction changes or the route ends. In the
    // L-shaped corridor (1, 0) drops out because the walk goes on to the right, (2, 0) stays as
    // the turn, (2, 1) drops out and (2, 2) stays as the end. In the blocked-corner cases the
    // diagonal (1, 1) to (2, 2) needs both (2, 1) and (1, 2), so one blocked corner forces two
    // straight steps through the other.
    const Case cases[] = {
        {"start is the end", Open3, {1, 1}, {1, 1}, {}, {}},
        {"corridor", {"......"}, {0, 0}, {5, 0}, {{1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}}, {{5, 0}}},
        {"corridor backwards", {"......"}, {5, 0}, {1, 0}, {{4, 0}, {3, 0}, {2, 0}, {1, 0}}, {{1, 0}}},
        {"one interior diagonal", Open5, {1, 1}, {2, 2}, {{2, 2}}, {{2, 2}}},
        {"two interior diagonals", Open5, {1, 1}, {3, 3}, {{2, 2}, {3, 3}}, {{3, 3}}},
        {"L-shaped corridor",
         {"...", "##.", "##."},
         {0, 0},
         {2, 2},
         {{1, 0}, {2, 0}, {2, 1}, {2, 2}},
         {{2, 0}, {2, 2}}},
        {"blocked corner on the x side",
         {".....", "..#..", ".....", ".....", "....."},
         {1, 1},
         {2, 2},
         {{1, 2}, {2, 2}},
         {{1, 2}, {2, 2}}},
        {"blocked corner on the y side",
         {".....", ".....", ".#...", ".....", "....."},
         {1, 1},
         {2, 2},
         {{2, 1}, {2, 2}},
         {{2, 1}, {2, 2}}},
        {"corner of a 5 x 5 border", Open5, {1, 1}, {0, 0}, {{1, 0}, {0, 0}}, {{1, 0}, {0, 0}}},
        {"walled in", {"...", ".#.", "#.#", ".#."}, {1, 2}, {0, 0}, {}, {}},
    };
    // One finder serves grids of different sizes, so Initialize has to come before the searches on
    // each new grid. This also shows that nothing left from an earlier grid or search leaks into
    // the next result.
    GridPathFinder finder;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Grid grid(c.rows);
        finder.Initialize(grid.width, grid.height);
        EXPECT_EQ(Search(finder, grid, c.start, c.end, false), c.unmerged);
        EXPECT_EQ(Search(finder, grid, c.start, c.end, true), c.merged);
    }
}

TEST(GridPathFinderTest, BorderCellsAreNeverEnteredDiagonallyAndTheLatestOfEqualTotalsGoesFirst) {
    // From the centre of a 3 x 3 grid every corner is a border cell. Of the two straight
    // neighbours with equal totals, the one offered later (left, down, right, up) is expanded first.
    struct Case {
        Cell end;
        Cells route;
    };
    // For the goal (0, 0), left (0, 1) and down (1, 0) both cost 10 with an estimate of 10, a
    // total of 20, while right and up total 10 + 24 = 34. The tie rule alone decides between the
    // first two.
    const Case cases[] = {
        {{0, 0}, {{1, 0}, {0, 0}}},  // down after left
        {{0, 2}, {{1, 2}, {0, 2}}},  // up after left
        {{2, 0}, {{2, 1}, {2, 0}}},  // right after down
        {{2, 2}, {{1, 2}, {2, 2}}},  // up after right
    };
    const Grid grid(Open3);
    GridPathFinder finder;
    finder.Initialize(3, 3);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.end.first) + "," + std::to_string(c.end.second));
        EXPECT_EQ(Search(finder, grid, {1, 1}, c.end, false), c.route);
    }
}

TEST(GridPathFinderTest, TheIterationBudgetBoundsTheExpandedCells) {
    struct Case {
        int32_t maxIter;
        Cells route;
    };
    // Visiting a cell that is not the goal uses up one iteration, the start included. A budget of
    // 2 therefore covers the start and (1, 0), and the search ends with the route to the nearest
    // cell visited. The goal is recognised before it is counted, so 6 is enough to reach (5, 0)
    // although six cells come before or at it. Zero and negative budgets behave like 1 and leave
    // just the start, which gives an empty route.
    const Case cases[] = {
        {-5, {}},
        {0, {}},
        {1, {}},
        {2, {{1, 0}}},
        {3, {{1, 0}, {2, 0}}},
        {5, {{1, 0}, {2, 0}, {3, 0}, {4, 0}}},
        {6, {{1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}}},
    };
    const Grid grid({"......"});
    GridPathFinder finder;
    finder.Initialize(6, 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.maxIter);
        EXPECT_EQ(Search(finder, grid, {0, 0}, {5, 0}, false, c.maxIter), c.route);
    }
}

TEST(GridPathFinderTest, AnUnreachableGoalGivesTheRouteToTheFirstVisitedCellOfSmallestEstimate) {
    struct Case {
        const char* name;
        std::vector<std::string> rows;
        Cell start, end;
        Cells route;
    };
    // A goal outside the grid is not refused: the search runs out of cells and falls back to the
    // nearest one. In the last case the start lies 30 from the goal and the other reachable cell,
    // (0, 0), lies 40, so the start stays the best and the route is empty.
    const Case cases[] = {
        // (3, 1) and (1, 1) both lie 34 from the goal; (3, 1) is visited first.
        {"behind a wall", {".....", "..#..", "#####", ".....", "....."}, {2, 0}, {2, 4}, {{3, 0}, {3, 1}}},
        {"behind a block", {".....#."}, {0, 0}, {6, 0}, {{1, 0}, {2, 0}, {3, 0}, {4, 0}}},
        {"beyond the right edge", {"...."}, {0, 0}, {10, 0}, {{1, 0}, {2, 0}, {3, 0}}},
        {"beyond the left edge", {"...."}, {3, 0}, {-5, 0}, {{2, 0}, {1, 0}, {0, 0}}},
        {"nothing nearer than the start", {"..#.."}, {1, 0}, {4, 0}, {}},
    };
    GridPathFinder finder;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Grid grid(c.rows);
        finder.Initialize(grid.width, grid.height);
        EXPECT_EQ(Search(finder, grid, c.start, c.end, false), c.route);
    }
}

TEST(GridPathFinderTest, TheCheckerIsAskedInNeighbourOrderAndStopsAtTheFirstRefusal) {
    // One expansion of (1, 1) on a 4 x 4 grid: the straight neighbours, then the one interior
    // diagonal (2, 2) with its two corners.
    struct Case {
        const char* name;
        Cell refused;
        Cells asked;
    };
    // The other three diagonals of (1, 1) lie on the border and are dropped before the checker is
    // asked. (1, 2) shows up twice in the full list, once as a straight neighbour and once as a
    // corner of (2, 2), so answers are not remembered between the two uses. The refused cell (-1,
    // -1) is never asked about, which makes the first case fully passable.
    const Case cases[] = {
        {"all passable", {-1, -1}, {{0, 1}, {1, 0}, {2, 1}, {1, 2}, {2, 2}, {1, 2}, {2, 1}}},
        {"diagonal blocked", {2, 2}, {{0, 1}, {1, 0}, {2, 1}, {1, 2}, {2, 2}}},
        {"first corner blocked", {1, 2}, {{0, 1}, {1, 0}, {2, 1}, {1, 2}, {2, 2}, {1, 2}}},
    };
    GridPathFinder finder;
    finder.Initialize(4, 4);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Cells asked;
        // The cell is recorded before the answer is given, so a refused cell still appears in the
        // list. The budget of 2 used below lets the start be expanded and stops at the next
        // visited cell, which keeps the list to one expansion.
        const auto checker = [&](int32_t x, int32_t y) {
            asked.emplace_back(x, y);
            return Cell{x, y} != c.refused;
        };
        (void)Take(finder.FindPath(checker, ShortVec2(1, 1), ShortVec2(3, 3), false, 2));
        EXPECT_EQ(asked, c.asked);
    }
}

TEST(GridPathFinderTest, GetDistanceCountsFourteenPerDiagonalAndTenPerStraightStep) {
    struct Case {
        int32_t sx, sy, ex, ey;
        int32_t distance;
    };
    // The smaller of the two differences counts as diagonals and the rest as straight steps: (5,
    // 5) to (2, 9) differs by 3 and 4, so 3 * 14 + 1 * 10 = 52. The last case spans the whole
    // int32_t range, where the true figure does not fit, and expects the largest int32_t instead
    // of a wrapped value.
    const Case cases[] = {
        {0, 0, 0, 0, 0},
        {0, 0, 3, 0, 30},
        {0, 0, 3, 1, 34},
        {5, 5, 2, 9, 52},
        {2, 9, 5, 5, 52},
        {-3, -3, 3, 3, 84},
        {std::numeric_limits<int32_t>::min(), 0, std::numeric_limits<int32_t>::max(), 0,
         std::numeric_limits<int32_t>::max()},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GridPathFinder::GetDistance(c.sx, c.sy, c.ex, c.ey), c.distance)
            << c.sx << "," << c.sy << " -> " << c.ex << "," << c.ey;
    }
}

TEST(GridPathFinderTest, BadInputGivesNoRouteWithALogLine) {
    struct Case {
        const char* name;
        int32_t countX, countY;
        std::vector<std::vector<bool>> table;
        ShortVec2 start;
    };
    const std::vector<std::vector<bool>> full(4, std::vector<bool>(4, true));
    // Valid rows of a 4 x 4 grid are 0 to 3, so y = 4 is the first one outside. The table is a
    // list of columns, hence "too narrow" has three columns and "too short" has four columns of
    // three cells.
    const Case cases[] = {
        {"start left of the grid", 4, 4, full, ShortVec2(-1, 0)},
        {"start below the grid", 4, 4, full, ShortVec2(0, 4)},
        {"empty grid", 0, 4, full, ShortVec2(0, 0)},
        {"negative size", 4, -2, full, ShortVec2(0, 0)},
        {"table too narrow", 4, 4, std::vector<std::vector<bool>>(3, std::vector<bool>(4, true)), ShortVec2(0, 0)},
        {"table too short", 4, 4, std::vector<std::vector<bool>>(4, std::vector<bool>(3, true)), ShortVec2(0, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GridPathFinder finder;
        // Listening starts before Initialize, so a line logged there counts as well as one logged
        // by FindPath. The finder is new for each case, so no size from the case before can stand
        // in for a refused one.
        LogLines log;
        finder.Initialize(c.countX, c.countY);
        EXPECT_EQ(finder.FindPath(c.table, c.start, ShortVec2(3, 3), false, 100), nullptr);
        EXPECT_FALSE(log.lines.empty());
    }
}

// Whether the route is a walk the finder may make from start: unit steps onto passable cells, a
// diagonal only between two passable corners and never onto the border.
void ExpectLegalWalk(const Grid& grid, Cell start, const Cells& route) {
    // The ASSERT macros leave this function only, not the test that calls it, so the caller
    // carries on after a failure here. An empty route passes, and the start itself is not checked.
    Cell at = start;
    for (const Cell& next : route) {
        const int32_t dx = next.first - at.first;
        const int32_t dy = next.second - at.second;
        ASSERT_TRUE(std::abs(dx) <= 1 && std::abs(dy) <= 1 && (dx != 0 || dy != 0));
        ASSERT_TRUE(grid.Open(next.first, next.second));
        if (dx != 0 && dy != 0) {
            // The two corners share a column with one end of the step and a row with the other:
            // for (1, 1) to (2, 2) they are (1, 2) and (2, 1).
            ASSERT_TRUE(grid.Open(at.first, next.second) && grid.Open(next.first, at.second));
            // The border rule looks at the cell being entered, so leaving a border cell
            // diagonally, such as (0, 0) to (1, 1), is legal.
            ASSERT_TRUE(next.first >= 1 && next.first < grid.width - 1 && next.second >= 1 &&
                        next.second < grid.height - 1);
        }
        at = next;
    }
}

// The cells reachable from start by the same moves.
std::vector<std::vector<bool>> Reachable(const Grid& grid, Cell start) {
    std::vector<std::vector<bool>> seen(static_cast<size_t>(grid.width),
                                        std::vector<bool>(static_cast<size_t>(grid.height), false));
    std::deque<Cell> queue{start};
    // Cells are marked when they are queued, not when they are taken out, so each one enters the
    // queue once and the loop ends.
    seen[static_cast<size_t>(start.first)][static_cast<size_t>(start.second)] = true;
    while (!queue.empty()) {
        const Cell c = queue.front();
        queue.pop_front();
        for (int32_t dx = -1; dx <= 1; ++dx) {
            for (int32_t dy = -1; dy <= 1; ++dy) {
                const int32_t x = c.first + dx;
                const int32_t y = c.second + dy;
                // Open must come before the lookup in seen, because it is what rejects neighbours
                // outside the grid, whose indices would be invalid.
                if ((dx == 0 && dy == 0) || !grid.Open(x, y) || seen[static_cast<size_t>(x)][static_cast<size_t>(y)]) {
                    continue;
                }
                // A forbidden diagonal is skipped without marking the cell, which can still be
                // reached by another move.
                if (dx != 0 && dy != 0 &&
                    (!grid.Open(c.first, y) || !grid.Open(x, c.second) || x < 1 || x >= grid.width - 1 || y < 1 ||
                     y >= grid.height - 1)) {
                    continue;
                }
                seen[static_cast<size_t>(x)][static_cast<size_t>(y)] = true;
                queue.emplace_back(x, y);
            }
        }
    }
    return seen;
}

// The cells of `route` where the direction changes, and its last cell.
Cells Turns(Cell start, const Cells& route) {
    Cells turns;
    Cell at = start;
    for (size_t k = 0; k < route.size(); ++k) {
        const Cell step{route[k].first - at.first, route[k].second - at.second};
        // Tested first in the condition below, so route[k + 1] is not read past the end. The last
        // cell is thus kept whatever its direction, and an empty route gives no turns.
        const bool last = k + 1 == route.size();
        if (last || Cell{route[k + 1].first - route[k].first, route[k + 1].second - route[k].second} != step) {
            turns.push_back(route[k]);
        }
        at = route[k];
    }
    return turns;
}

// A plain A* by the same rules, without the sorted array: it takes the open node of lowest
// total, of equal totals the one pushed last, and an improved node counts as pushed anew.
Cells PlainSearch(const Grid& grid, Cell start, Cell end, int32_t maxIter) {
    // last is the position in nodes of the cell this one was reached from, -1 for the start. stamp
    // grows with each push or improvement and settles ties between equal totals.
    struct Node {
        Cell cell;
        int64_t cost, total;
        int32_t last;
        bool open;
        int64_t stamp;
    };
    const auto estimate = [&end](int32_t x, int32_t y) {
        return GridPathFinder::GetDistance(x, y, end.first, end.second);
    };
    // The start sits at position 0 and stays there: its cost is 0, so no later path can replace
    // it. The walk back at the end relies on this.
    std::vector<Node> nodes{{start, 0, estimate(start.first, start.second), -1, true, 0}};
    std::map<Cell, int32_t> index{{start, 0}};
    int64_t stamp = 1;
    int32_t best = -1;
    int32_t bestEstimate = std::numeric_limits<int32_t>::max();
    int64_t iterations = 1;
    int32_t reached = -1;
    // Left, down, right, up, then the diagonals. The order decides the stamps and with them the
    // ties, so it has to match the finder's or equally good routes would differ.
    const int32_t dxs[8] = {-1, 0, 1, 0, -1, -1, 1, 1};
    const int32_t dys[8] = {0, -1, 0, 1, -1, 1, -1, 1};
    for (;;) {
        int32_t c = -1;
        // A full scan picks the lowest total and, among equals, the highest stamp. It is slow, but
        // leaves no ordered structure that could share a mistake with the finder.
        for (int32_t k = 0; k < static_cast<int32_t>(nodes.size()); ++k) {
            const Node& n = nodes[static_cast<size_t>(k)];
            if (n.open &&
                (c < 0 || n.total < nodes[static_cast<size_t>(c)].total ||
                 (n.total == nodes[static_cast<size_t>(c)].total && n.stamp > nodes[static_cast<size_t>(c)].stamp))) {
                c = k;
            }
        }
        if (c < 0) {
            break;
        }
        nodes[static_cast<size_t>(c)].open = false;
        // Copied rather than referenced, because push_back below may move the nodes.
        const Cell at = nodes[static_cast<size_t>(c)].cell;
        // The goal is tested before the visit is counted, so reaching it on the last allowed
        // iteration still succeeds.
        if (at == end) {
            reached = c;
            break;
        }
        ++iterations;
        // The strict comparison keeps the first visited cell among equal estimates. It runs before
        // the budget check, so the last cell the budget allows can still become the best.
        if (estimate(at.first, at.second) < bestEstimate) {
            best = c;
            bestEstimate = estimate(at.first, at.second);
        }
        if (iterations > maxIter) {
            break;
        }
        for (int32_t d = 0; d < 8; ++d) {
            const int32_t x = at.first + dxs[d];
            const int32_t y = at.second + dys[d];
            const bool legal = d < 4 ? grid.Open(x, y)
                                     : x >= 1 && x < grid.width - 1 && y >= 1 && y < grid.height - 1 &&
                                           grid.Open(x, y) && grid.Open(at.first, y) && grid.Open(x, at.second);
            if (!legal) {
                continue;
            }
            // Diagonal steps cost 10 here like straight ones, although the estimate counts 14 for
            // them. The costs must follow the finder's, or the expansion order and the routes
            // would part.
            const int64_t cost = nodes[static_cast<size_t>(c)].cost + 10;
            const int64_t total = cost + estimate(x, y);
            const auto known = index.find(Cell{x, y});
            const int32_t found = known == index.end() ? -1 : known->second;
            if (found < 0) {
                index.emplace(Cell{x, y}, static_cast<int32_t>(nodes.size()));
                nodes.push_back({{x, y}, cost, total, c, true, stamp++});
            } else if (cost < nodes[static_cast<size_t>(found)].cost) {
                // The node may already be closed; writing it anew with open set puts it back in
                // the search. It keeps its position, so the index and the last links of other
                // nodes stay valid.
                nodes[static_cast<size_t>(found)] = {{x, y}, cost, total, c, true, stamp++};
            }
        }
    }
    Cells route;
    // Stops at position 0, so the start is left out of the route. If the start is the goal or the
    // best cell found, the result is empty.
    for (int32_t k = reached >= 0 ? reached : best; k > 0; k = nodes[static_cast<size_t>(k)].last) {
        route.push_back(nodes[static_cast<size_t>(k)].cell);
    }
    return Cells(route.rbegin(), route.rend());
}

TEST(GridPathFinderTest, RandomMazesMatchAPlainSearchAndGiveLegalWalks) {
    // A fixed seed makes the sequence of mazes the same on each run, so a failing round number can
    // be reproduced.
    uint32_t seed = 2027;
    const auto next = [&seed](uint32_t bound) {
        // Unsigned arithmetic wraps by definition. The low eight bits are dropped because they
        // repeat soonest in such a generator; the result lies in 0 to bound - 1.
        seed = seed * 1664525u + 1013904223u;
        return static_cast<int32_t>((seed >> 8) % bound);
    };
    GridPathFinder finder;
    for (int round = 0; round < 1000; ++round) {
        SCOPED_TRACE(round);
        const int32_t width = 2 + next(40);
        const int32_t height = 2 + next(40);
        std::vector<std::string> rows(static_cast<size_t>(height), std::string(static_cast<size_t>(width), '.'));
        const int32_t blocked = next(40);
        for (std::string& row : rows) {
            for (char& cell : row) {
                cell = next(100) < blocked ? '#' : '.';
            }
        }
        // Braces evaluate their items from left to right, which fixes which random number becomes
        // x and which y.
        const Cell start{next(width), next(height)};
        // Each coordinate runs from -1 to one past the last cell, so both kinds of outside goal
        // occur.
        const Cell end{next(width + 2) - 1, next(height + 2) - 1};  // now and then outside
        // The start is cleared after the walls are drawn; the goal is not, so it may be blocked.
        rows[static_cast<size_t>(start.second)][static_cast<size_t>(start.first)] = '.';
        // About one round in four gets a budget of 1 to 30 to exercise cut-off searches. The value
        // 100000 also serves below as the mark of a round without such a cut.
        const int32_t maxIter = next(4) == 0 ? 1 + next(30) : 100000;
        const Grid grid(rows);
        finder.Initialize(width, height);
        const Cells route = Search(finder, grid, start, end, false, maxIter);
        ASSERT_EQ(route, PlainSearch(grid, start, end, maxIter));
        ExpectLegalWalk(grid, start, route);
        // Also false for a blocked goal, and tested before Reachable is indexed with the goal's
        // coordinates.
        const bool inside = grid.Open(end.first, end.second);
        if (maxIter == 100000 && start != end && inside &&
            Reachable(grid, start)[static_cast<size_t>(end.first)][static_cast<size_t>(end.second)]) {
            ASSERT_FALSE(route.empty());
            EXPECT_EQ(route.back(), end);
        }
        // Merging may only drop cells inside straight runs, so the merged route must equal the
        // turns of the unmerged one.
        EXPECT_EQ(Search(finder, grid, start, end, true, maxIter), Turns(start, route));
    }
}

}  // namespace
}  // namespace wendle
