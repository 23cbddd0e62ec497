// The battle's spatial index: building both sides' trees per step against sorting the same
// points by x, and the nearest, nearest-in-range and radius searches with the common checker
// against a plain scan with the same checker, in the same run; the radius searches and their scans
// are timed in turn, in pieces of 500 queries each. Building may take at most three times the
// sort; each search must be at least ten times faster than the scan. Once warmed up no step
// allocates, and every benchmark gives the same digest twice (and the same as its scan).
// Today's figures on a loaded machine: the radius search 0.089 to 0.090 of the scan, the nearest in
// range 0.082 to 0.084, the builds 2.40 to 2.53 times the sort (goal 3; the sort's own time moves
// by 4 % with where the program's code lands, and the nearest-in-range scan's by 6 %: 11.0 instead
// of 11.7 ms after a change elsewhere in the library, and that ratio 0.089 instead of 0.082). The
// radius search has less than a fifth of room. Its 10,000 queries take 0.96 ms: about 0.33 ms the
// checks and the grid's pass over the cells the radius covers, 0.38 ms the test of each entry found
// (some ten a query) and the setting of its bit in its leaf's word, of which the reads of the units
// for the checker are a third (with every unit read from a line already at hand the whole takes
// 12 % less), and 0.12 ms ordering the leaves met into the walk's order; emitting the hits and the
// digest take the rest. Each part is a few instructions a hit, and moving work between them (taking
// the units' tests first, two words a leaf, no branch on the number of leaves) made it slower. So
// did, or changed nothing: the units' tests first into a mask held in a register, up to three
// leaves ranked without a branch, always four rows, a row's two blocks tested as one, a leaf's hits
// written in rounds of eight or two leaves' hits at their ranks' places, a unit's three fields read
// as one word, the list's old hits kept instead of zeroed; three points a grid cell take 2 % off
// both radius searches and add 18 % to the nearest.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "battle/spatial/KDFilters.h"
#include "battle/spatial/KDQuery.h"
#include "battle/spatial/KDTree.h"
#include "battle/spatial/KDTreeFilter.h"
#include "support/AllocationCounter.h"
#include "support/BenchSupport.h"

namespace {

using namespace wendle;
using eng::Vector2;

constexpr float kExtent = 100.0f;   // the battlefield's side, iso units
constexpr float kRangeSqr = 16.0f;  // a radius of 4
constexpr int kQueries = 10000;
constexpr int kSearchPoints = 2048;

/// Seeded points on the field; one of eight is a wall, one of four flies.
std::vector<kd::Node> MakeUnits(int n, uint32_t seed) {
    std::mt19937 rng(seed);
    std::vector<kd::Node> units(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        kd::Node& u = units[static_cast<size_t>(i)];
        u.uniqueId = i + 1;
        u.entity = eng::ecs::Entity{i + 1, 1};
        u.centerIso = {static_cast<float>(rng() % 100000) * (kExtent / 100000.0f),
                       static_cast<float>(rng() % 100000) * (kExtent / 100000.0f)};
        u.special = i % 8 == 0 ? ItemSpecial::Wall : ItemSpecial::None;
        u.isAir = i % 4 == 1;
        u.landAir = u.isAir ? ItemLandAir::Air : ItemLandAir::Land;
    }
    return units;
}

std::vector<Vector2> PositionsOf(const std::vector<kd::Node>& units) {
    std::vector<Vector2> out;
    for (const kd::Node& u : units) {
        out.push_back(u.centerIso);
    }
    return out;
}

std::vector<Vector2> MakeQueries(uint32_t seed) {
    std::mt19937 rng(seed);
    std::vector<Vector2> out(kQueries);
    for (Vector2& q : out) {
        q = {static_cast<float>(rng() % 100000) * (kExtent / 100000.0f),
             static_cast<float>(rng() % 100000) * (kExtent / 100000.0f)};
    }
    return out;
}

constexpr uint64_t kDigestSeed = 1469598103934665603ull;

uint64_t Mix(uint64_t h, uint64_t v) { return (h ^ v) * 1099511628211ull; }

/// A digest of the indexes as a set: the tree lists them in its visiting order, the scan in index
/// order, and neither side pays for sorting them.
uint64_t SetDigest(const std::vector<int>& indexes) {
    uint64_t sum = indexes.size();
    for (const int i : indexes) {
        sum += Mix(1469598103934665603ull, static_cast<uint64_t>(i)) * 0x9E3779B97F4A7C15ull;
    }
    return sum;
}

// ---- building ----

uint64_t TreeDigest(const KDTree& tree) {
    uint64_t h = 1469598103934665603ull;
    for (int i = 0; i < tree.Count(); ++i) {
        h = Mix(h, static_cast<uint64_t>(tree.Permutation()[static_cast<size_t>(i)]));
    }
    return Mix(h, static_cast<uint64_t>(tree.NodesInUse()));
}

void BM_BuildBothTrees(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    const std::vector<Vector2> attackers = PositionsOf(MakeUnits(n, 11));
    const std::vector<Vector2> defenders = PositionsOf(MakeUnits(n, 12));
    KDTree attackerTree(32), defenderTree(32);
    attackerTree.BuildArray(attackers, n);  // warm-up: the pool and arrays reach their size
    defenderTree.BuildArray(defenders, n);
    const uint64_t first = Mix(TreeDigest(attackerTree), TreeDigest(defenderTree));
    uint64_t digest = 0;
    {
        bench::AllocationMeter meter(state);
        for (auto _ : state) {
            attackerTree.BuildArray(attackers, n);
            defenderTree.BuildArray(defenders, n);
            benchmark::DoNotOptimize(attackerTree.RootNode());
            benchmark::DoNotOptimize(defenderTree.RootNode());
        }
        digest = Mix(TreeDigest(attackerTree), TreeDigest(defenderTree));
    }
    bench::Check(state, digest == first, "two builds of the same points give the same tree");
    state.SetItemsProcessed(state.iterations() * 2 * n);
}

void BM_SortBothSidesByX(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    const std::vector<Vector2> attackers = PositionsOf(MakeUnits(n, 11));
    const std::vector<Vector2> defenders = PositionsOf(MakeUnits(n, 12));
    std::vector<Vector2> a(attackers.size()), d(defenders.size());
    const auto byX = [](Vector2 p, Vector2 q) { return p.x < q.x; };
    {
        bench::AllocationMeter meter(state);
        for (auto _ : state) {
            std::copy(attackers.begin(), attackers.end(), a.begin());
            std::copy(defenders.begin(), defenders.end(), d.begin());
            std::sort(a.begin(), a.end(), byX);
            std::sort(d.begin(), d.end(), byX);
            benchmark::DoNotOptimize(a.data());
            benchmark::DoNotOptimize(d.data());
        }
    }
    bench::Check(state, std::is_sorted(a.begin(), a.end(), byX), "the points came out sorted");
    state.SetItemsProcessed(state.iterations() * 2 * n);
}

// ---- searching ----

enum class Search { Closest, RadiusClosest, Radius };

/// One side's units behind the battle's own filter, with the common checker of an attacker that
/// hits ground units and skips walls.
struct SearchBench {
    PlayerTeam attackers, defenders;
    KDTreeFilter filter{attackers, defenders};
    KDFilter_Common checker{false, true, static_cast<int>(ItemToLandAir::Land)};
    KDTree tree{32};
    KDQuery query{filter, PlayerTeam::MAX_UNIT_COUNT_PER_TEAM};
    std::vector<Vector2> queries = MakeQueries(99);
    std::vector<int> found;

    SearchBench() {
        const std::vector<kd::Node> units = MakeUnits(kSearchPoints, 21);
        for (size_t i = 0; i < units.size(); ++i) {
            defenders.datas[i] = units[i];
            defenders.positions[i] = units[i].centerIso;
        }
        defenders.countSole = kSearchPoints;
        tree.BuildArray(defenders.positions, kSearchPoints);
        filter.searcherIsAttacker = true;
        filter.checker = &checker;
        found.reserve(kSearchPoints);
    }

    uint64_t RunTree(Search kind) { return RunTree(kind, 0, queries.size(), kDigestSeed); }
    uint64_t RunScan(Search kind) { return RunScan(kind, 0, queries.size(), kDigestSeed); }

    /// Queries [begin, end) with the tree, the digest going on from `h`.
    uint64_t RunTree(Search kind, size_t begin, size_t end, uint64_t h) {
        for (size_t k = begin; k < end; ++k) {
            const Vector2 q = queries[k];
            switch (kind) {
                case Search::Closest:
                    h = Mix(h, static_cast<uint64_t>(query.ClosestPoint(tree, q) + 1));
                    break;
                case Search::RadiusClosest:
                    h = Mix(h, static_cast<uint64_t>(query.RadiusClosest(tree, q, kRangeSqr) + 1));
                    break;
                case Search::Radius:
                    query.Radius(tree, q, kRangeSqr, found);
                    h = Mix(h, SetDigest(found));
                    break;
            }
        }
        return h;
    }

    /// Queries [begin, end) with a plain scan, the digest going on from `h`.
    uint64_t RunScan(Search kind, size_t begin, size_t end, uint64_t h) {
        const int n = defenders.countSole;
        for (size_t k = begin; k < end; ++k) {
            const Vector2 q = queries[k];
            switch (kind) {
                case Search::Closest:
                case Search::RadiusClosest: {
                    // Equally near points: the tree's choice is its visiting order; the digest
                    // compares the distance found, which is the same.
                    float best = std::numeric_limits<float>::infinity();
                    int result = -1;
                    for (int i = 0; i < n; ++i) {
                        const float d = SqrDistance(q, defenders.positions[static_cast<size_t>(i)]);
                        if ((kind == Search::Closest || d <= kRangeSqr) && d < best && filter.OnFilter(i)) {
                            best = d;
                            result = i;
                        }
                    }
                    h = Mix(h, static_cast<uint64_t>(result + 1));
                    break;
                }
                case Search::Radius:
                    found.clear();
                    for (int i = 0; i < n; ++i) {
                        if (SqrDistance(q, defenders.positions[static_cast<size_t>(i)]) <= kRangeSqr &&
                            filter.OnFilter(i)) {
                            found.push_back(i);
                        }
                    }
                    h = Mix(h, SetDigest(found));
                    break;
            }
        }
        return h;
    }
};

template <bool Tree>
void BM_Search(benchmark::State& state, Search kind, const char* name) {
    SearchBench b;
    const uint64_t first = Tree ? b.RunTree(kind) : b.RunScan(kind);  // also the warm-up
    uint64_t digest = 0;
    {
        bench::AllocationMeter meter(state);
        for (auto _ : state) {
            digest = Tree ? b.RunTree(kind) : b.RunScan(kind);
            benchmark::DoNotOptimize(digest);
        }
    }
    bench::Check(state, digest == first, "two runs of the same queries give the same digest");
    bench::Keep(name, static_cast<double>(digest % 1000000007ull));
    state.SetItemsProcessed(state.iterations() * kQueries);
}

// Queries of each side per iteration: the tree and the scan take turns (see PairedSides), a
// piece of the tree's taking some 80 microseconds and one of the scan's about a millisecond. Each
// side's time stays that of all the queries, a piece covering a share of them.
constexpr int kQueriesPerPiece = 500;
static_assert(kQueries % kQueriesPerPiece == 0, "pieces cover the queries exactly");

/// One side's run through the queries piece by piece: every pass through all of them must give
/// the digest of the warm-up's pass.
struct PiecewisePasses {
    SearchBench& b;
    Search kind;
    bool useTree;
    uint64_t first = 0;
    uint64_t h = kDigestSeed;
    size_t next = 0;
    uint64_t last = 0;
    bool same = true;

    void Piece() {
        const size_t end = next + kQueriesPerPiece;
        h = useTree ? b.RunTree(kind, next, end, h) : b.RunScan(kind, next, end, h);
        next = end;
        if (next == b.queries.size()) {
            same = same && h == first;
            last = h;
            h = kDigestSeed;
            next = 0;
        }
    }
};

// A search with the tree against the plain scan, a piece of each in turn.
void BM_SearchVsScan(benchmark::State& state, Search kind, const char* ours, const char* baseline) {
    // Both sides search the same units: a copy of its own for each would only have one piece
    // evict the other's from the cache.
    const auto b = std::make_unique<SearchBench>();
    PiecewisePasses tree{*b, kind, true};
    PiecewisePasses scan{*b, kind, false};
    tree.first = b->RunTree(kind);  // also the warm-up
    scan.first = b->RunScan(kind);
    constexpr double kShare = static_cast<double>(kQueriesPerPiece) / kQueries;
    {
        bench::PieceAllocations allocations(state, kShare);  // both sides: each has a goal of none
        bench::PairedSides sides(state, ours, baseline, kShare);
        for (auto _ : state) {
            sides.Time(0, [&] { allocations.Count([&] { tree.Piece(); }); });
            sides.Time(1, [&] { allocations.Count([&] { scan.Piece(); }); });
        }
    }
    while (tree.next != 0) {  // the last pass, left partway, is finished untimed for its digest
        tree.Piece();
        scan.Piece();
    }
    benchmark::DoNotOptimize(tree.last);
    benchmark::DoNotOptimize(scan.last);
    bench::Check(state, tree.same, "two runs of the same queries give the same digest");
    bench::Check(state, scan.same, "two scans of the same queries give the same digest");
    bench::Keep(ours, static_cast<double>(tree.last % 1000000007ull));
    bench::Keep(baseline, static_cast<double>(scan.last % 1000000007ull));
    state.SetItemsProcessed(state.iterations() * kQueriesPerPiece);
}

void BM_KDClosestPoint(benchmark::State& s) { BM_Search<true>(s, Search::Closest, "BM_KDClosestPoint"); }
void BM_ScanClosestPoint(benchmark::State& s) { BM_Search<false>(s, Search::Closest, "BM_ScanClosestPoint"); }
void BM_KDRadiusClosestVsScan(benchmark::State& s) {
    BM_SearchVsScan(s, Search::RadiusClosest, "BM_KDRadiusClosest", "BM_ScanRadiusClosest");
}
void BM_KDRadiusVsScan(benchmark::State& s) { BM_SearchVsScan(s, Search::Radius, "BM_KDRadius", "BM_ScanRadius"); }

BENCHMARK(BM_BuildBothTrees)->Arg(400)->Arg(2048);
BENCHMARK(BM_SortBothSidesByX)->Arg(400)->Arg(2048);
BENCHMARK(BM_KDClosestPoint);
BENCHMARK(BM_ScanClosestPoint);
BENCHMARK(BM_KDRadiusClosestVsScan);
BENCHMARK(BM_KDRadiusVsScan);

}  // namespace

int main(int argc, char** argv) {
    bench::RatioReporter reporter(bench::TimeBase::Cpu);
    for (const char* n : {"400", "2048"}) {
        const std::string build = std::string("BM_BuildBothTrees/") + n;
        reporter.RatioGoal(build, std::string("BM_SortBothSidesByX/") + n, 3.0);
        reporter.AllocGoal(build, 0);
    }
    const char* searches[][2] = {{"BM_KDClosestPoint", "BM_ScanClosestPoint"},
                                 {"BM_KDRadiusClosest", "BM_ScanRadiusClosest"},
                                 {"BM_KDRadius", "BM_ScanRadius"}};
    for (const auto& s : searches) {
        reporter.RatioGoal(s[0], s[1], 0.1);
        reporter.AllocGoal(s[0], 0);
        reporter.AllocGoal(s[1], 0);
    }
    for (const auto& s : searches) {
        reporter.SameResult(s[0], s[1], 0);  // random points: no two equally near, so one answer
    }
    return bench::RunBenchmarks(argc, argv, reporter, [&] {
        std::printf("\nsummary (ratio = tree time / baseline time, same run; build <= 3, searches <= 0.1)\n");
        bench::PrintRatio(reporter, "BM_BuildBothTrees/400", "BM_SortBothSidesByX/400");
        bench::PrintRatio(reporter, "BM_BuildBothTrees/2048", "BM_SortBothSidesByX/2048");
        for (const auto& s : searches) {
            bench::PrintRatio(reporter, s[0], s[1]);
        }
    });
}
