// The box tree's reason to exist: 1,000 box queries over 10,000 proxies through the tree against
// a plain scan of the same fat boxes with the same strict overlap, in the same run, a piece of
// each side in turn. The tree must be at least twenty times faster, allocate nothing per query
// once warm, and find exactly what the scan finds (a different digest fails the run).
#include <cstdint>
#include <cstdio>
#include <memory>
#include <random>
#include <vector>

#include <benchmark/benchmark.h>

#include "foundation/math/AABB2d.h"
#include "foundation/math/Vector2d.h"
#include "physics/tree/DynamicTree.h"
#include "support/AllocationCounter.h"
#include "support/BenchSupport.h"

namespace {

using namespace wendle;

constexpr int64_t kOne = 1'000'000;
constexpr int kProxies = 10000;
constexpr int kQueries = 1000;
constexpr int64_t kWorld = 400 * kOne;  // the side of the square the proxies lie in
constexpr uint64_t kDigestSeed = 1469598103934665603ull;

uint64_t Mix(uint64_t h, uint64_t v) { return (h ^ v) * 1099511628211ull; }

/// One hit of query `q` on proxy `id`, summed so that the order of the hits does not count.
uint64_t Hit(int q, int id) {
    return Mix(kDigestSeed, (static_cast<uint64_t>(q) << 32) | static_cast<uint32_t>(id)) * 0x9E3779B97F4A7C15ull;
}

int64_t Uniform(std::mt19937& rng, int64_t lo, int64_t hi) {
    return lo + static_cast<int64_t>(rng() % static_cast<uint32_t>(hi - lo));
}

/// Seeded proxies (0.2 to 2 units a side) in the tree, their fat boxes in id order for the scan,
/// and seeded query boxes (2 to 10 units a side).
struct TreeQueryBench {
    DynamicTree<int> tree;
    std::vector<int> ids;
    std::vector<AABB2d> fatBoxes;
    std::vector<AABB2d> queries;

    TreeQueryBench() {
        std::mt19937 rng(287);
        for (int i = 0; i < kProxies; ++i) {
            const Vector2d min(Uniform(rng, 0, kWorld), Uniform(rng, 0, kWorld));
            const Vector2d size(Uniform(rng, kOne / 5, 2 * kOne), Uniform(rng, kOne / 5, 2 * kOne));
            ids.push_back(tree.CreateProxy(AABB2d(min, min + size), i));
        }
        // A tenth moves once, so the tree is one that has been edited, not only built.
        for (int i = 0; i < kProxies; i += 10) {
            const Vector2d d(Uniform(rng, -3 * kOne, 3 * kOne), Uniform(rng, -3 * kOne, 3 * kOne));
            const int id = ids[static_cast<size_t>(i)];
            const AABB2d fat = tree.GetFatAABB(id);
            const AABB2d box(fat.Min + DynamicTree<int>::AabbExtensionVec + d,
                             fat.Max - DynamicTree<int>::AabbExtensionVec + d);
            tree.MoveProxy(id, box, d);
        }
        for (const int id : ids) {
            fatBoxes.push_back(tree.GetFatAABB(id));
        }
        for (int q = 0; q < kQueries; ++q) {
            const Vector2d min(Uniform(rng, 0, kWorld), Uniform(rng, 0, kWorld));
            const Vector2d size(Uniform(rng, 2 * kOne, 10 * kOne), Uniform(rng, 2 * kOne, 10 * kOne));
            queries.emplace_back(min, min + size);
        }
    }

    /// Queries [begin, end) through the tree, the digest going on from `h`.
    uint64_t RunTree(int begin, int end, uint64_t h) const {
        for (int q = begin; q < end; ++q) {
            tree.Query(
                [&](int id) {
                    h += Hit(q, id);
                    return true;
                },
                queries[static_cast<size_t>(q)]);
        }
        return h;
    }

    /// Queries [begin, end) by testing every fat box, the digest going on from `h`.
    uint64_t RunScan(int begin, int end, uint64_t h) const {
        const size_t n = fatBoxes.size();
        for (int q = begin; q < end; ++q) {
            const AABB2d& query = queries[static_cast<size_t>(q)];
            for (size_t i = 0; i < n; ++i) {
                if (fatBoxes[i].TestOverlap(query)) {
                    h += Hit(q, ids[i]);
                }
            }
        }
        return h;
    }
};

// Queries of each side per iteration: the two take turns (see PairedSides).
constexpr int kQueriesPerPiece = 100;
static_assert(kQueries % kQueriesPerPiece == 0, "pieces cover the queries exactly");

/// One side's run through the queries piece by piece: every pass through all of them must give
/// the digest of the warm-up's pass.
struct PiecewisePasses {
    const TreeQueryBench& b;
    bool useTree;
    uint64_t first = 0;
    uint64_t h = kDigestSeed;
    int next = 0;
    uint64_t last = 0;
    bool same = true;

    void Piece() {
        const int end = next + kQueriesPerPiece;
        h = useTree ? b.RunTree(next, end, h) : b.RunScan(next, end, h);
        next = end;
        if (next == kQueries) {
            same = same && h == first;
            last = h;
            h = kDigestSeed;
            next = 0;
        }
    }
};

void BM_TreeQueryVsScan(benchmark::State& state) {
    const auto b = std::make_unique<TreeQueryBench>();
    PiecewisePasses tree{*b, true};
    PiecewisePasses scan{*b, false};
    tree.first = b->RunTree(0, kQueries, kDigestSeed);  // also the warm-up: the stack pool fills
    scan.first = b->RunScan(0, kQueries, kDigestSeed);
    {
        bench::PieceAllocations allocations(state, kQueriesPerPiece);  // the tree's, per query
        bench::PairedSides sides(state, "BM_TreeQuery", "BM_ScanQuery", kQueriesPerPiece);
        for (auto _ : state) {
            sides.Time(0, [&] { allocations.Count([&] { tree.Piece(); }); });
            sides.Time(1, [&] { scan.Piece(); });
        }
    }
    while (tree.next != 0) {  // the last pass, left partway, is finished untimed for its digest
        tree.Piece();
        scan.Piece();
    }
    benchmark::DoNotOptimize(tree.last);
    benchmark::DoNotOptimize(scan.last);
    bench::Check(state, tree.first == scan.first, "the tree finds what the scan finds");
    bench::Check(state, tree.same, "two runs of the same queries give the same digest");
    bench::Check(state, scan.same, "two scans of the same queries give the same digest");
    bench::Keep("BM_TreeQuery", static_cast<double>(tree.last % 1000000007ull));
    bench::Keep("BM_ScanQuery", static_cast<double>(scan.last % 1000000007ull));
    state.SetItemsProcessed(state.iterations() * kQueriesPerPiece);
}

BENCHMARK(BM_TreeQueryVsScan);

}  // namespace

int main(int argc, char** argv) {
    bench::RatioReporter reporter(bench::TimeBase::Cpu);
    reporter.RatioGoal("BM_TreeQuery", "BM_ScanQuery", 1.0 / 20);
    reporter.AllocGoal("BM_TreeQuery", 0);
    reporter.SameResult("BM_TreeQuery", "BM_ScanQuery", 0);
    return bench::RunBenchmarks(argc, argv, reporter, [&] {
        std::printf("\nsummary (ratio = tree time / scan time per query, same run; goal <= 0.05)\n");
        bench::PrintRatio(reporter, "BM_TreeQuery", "BM_ScanQuery");
    });
}
