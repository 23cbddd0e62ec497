// The box tree against the index a good engineer would write for the same scene: 10,000 proxies
// in 40 clusters that drift across a 1,000-unit world, every proxy moved every step with its
// cluster (plus a little jitter), and 100 box queries a step around the clusters' centres, where
// a game asks (2 to 10 units a side). The tree (fat boxes, a move inside its fat box costs
// nothing) is timed against a bucket grid of 8-unit cells over the same fat boxes (the same
// fattening rule, so it finds what the tree finds), each proxy filed in every cell its fat box
// covers, a query visiting the cells its box covers and testing each proxy once; the two in the
// same run, a step of each in turn. The tree must allocate nothing per step once warm and find
// exactly what the grid finds each step; a scan of every fat box is the result oracle over the
// warm-up's steps. The ratio is only reported: the tree is not the better index here either. On
// a static, uniform scene a bucket grid answered the queries 3.4 to 3.7 times faster than the
// tree; on this moving, clustered one the tree's step still takes about 1.4 times the grid's
// (120 against 82 us on the shared machine), so a goal below 1 would only fail, and one above it
// would say nothing of the tree's worth. The tree stays for what it does that the grid does not:
// no world bounds and no cell size to choose for the scene.
#include <algorithm>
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
using Tree = DynamicTree<int>;

constexpr int64_t kOne = 1'000'000;
constexpr int kProxies = 10000;
constexpr int kClusters = 40;
constexpr int kQueriesPerStep = 100;
constexpr int64_t kWorld = 1000 * kOne;  // the side of the square the clusters move in
constexpr int64_t kSpread = 15 * kOne;   // a proxy's offset from its cluster's centre, at most, per axis
constexpr int64_t kCell = 8 * kOne;      // the bucket grid's cell side
constexpr int kCells = static_cast<int>(kWorld / kCell) + 1;
constexpr int kWarmSteps = 8;  // untimed steps, checked against the scan
constexpr int kSteps = 256;    // the scene's script of steps starts again after this many
constexpr uint64_t kDigestSeed = 1469598103934665603ull;

uint64_t Mix(uint64_t h, uint64_t v) { return (h ^ v) * 1099511628211ull; }

/// One hit of query `q` on proxy `id`, summed so that the order of the hits does not count.
uint64_t Hit(int q, int id) {
    return Mix(kDigestSeed, (static_cast<uint64_t>(q) << 32) | static_cast<uint32_t>(id)) * 0x9E3779B97F4A7C15ull;
}

int64_t Uniform(std::mt19937& rng, int64_t lo, int64_t hi) {
    return lo + static_cast<int64_t>(rng() % static_cast<uint32_t>(hi - lo));
}

/// The seeded scene: each proxy's cluster, offset and size, each step's cluster centres (drifting
/// at 0.1 to 0.4 units a step, turning back at the world's edges, and back to their start after
/// kSteps steps: the second half of the script runs the first backwards) and each step's jitter
/// and query boxes.
struct Scene {
    std::vector<int> cluster;
    std::vector<Vector2d> offset;
    std::vector<Vector2d> size;
    std::vector<std::vector<Vector2d>> centres;  // per step, per cluster
    std::vector<std::vector<AABB2d>> queries;    // per step

    Scene() {
        std::mt19937 rng(287);
        for (int i = 0; i < kProxies; ++i) {
            cluster.push_back(static_cast<int>(rng() % kClusters));
            offset.emplace_back(Uniform(rng, -kSpread, kSpread) / 2 + Uniform(rng, -kSpread, kSpread) / 2,
                                Uniform(rng, -kSpread, kSpread) / 2 + Uniform(rng, -kSpread, kSpread) / 2);
            size.emplace_back(Uniform(rng, kOne / 5, 2 * kOne), Uniform(rng, kOne / 5, 2 * kOne));
        }
        std::vector<Vector2d> at;
        std::vector<Vector2d> velocity;
        const int64_t margin = kSpread + 3 * kOne;
        for (int c = 0; c < kClusters; ++c) {
            at.emplace_back(Uniform(rng, margin, kWorld - margin), Uniform(rng, margin, kWorld - margin));
            const int64_t sx = rng() % 2 ? 1 : -1;
            const int64_t sy = rng() % 2 ? 1 : -1;
            velocity.emplace_back(sx * Uniform(rng, kOne / 10, 4 * kOne / 10),
                                  sy * Uniform(rng, kOne / 10, 4 * kOne / 10));
        }
        for (int s = 0; s < kSteps / 2; ++s) {
            centres.push_back(at);
            for (int c = 0; c < kClusters; ++c) {
                Vector2d& p = at[static_cast<size_t>(c)];
                Vector2d& v = velocity[static_cast<size_t>(c)];
                if (p.x + v.x < margin || p.x + v.x > kWorld - margin) {
                    v.x = -v.x;
                }
                if (p.y + v.y < margin || p.y + v.y > kWorld - margin) {
                    v.y = -v.y;
                }
                p = p + v;
            }
        }
        for (int s = kSteps / 2 - 1; s >= 0; --s) {
            centres.push_back(centres[static_cast<size_t>(s)]);
        }
        for (int s = 0; s < kSteps; ++s) {
            std::vector<AABB2d> step;
            for (int q = 0; q < kQueriesPerStep; ++q) {
                const Vector2d& c = centres[static_cast<size_t>(s)][rng() % kClusters];
                const Vector2d min(c.x + Uniform(rng, -kSpread, kSpread), c.y + Uniform(rng, -kSpread, kSpread));
                step.emplace_back(min,
                                  min + Vector2d(Uniform(rng, 2 * kOne, 10 * kOne), Uniform(rng, 2 * kOne, 10 * kOne)));
            }
            queries.push_back(std::move(step));
        }
    }

    /// Proxy `i`'s box at step `s`.
    [[nodiscard]] AABB2d Box(int s, int i) const {
        const size_t k = static_cast<size_t>(i);
        const Vector2d min = centres[static_cast<size_t>(s % kSteps)][static_cast<size_t>(cluster[k])] + offset[k];
        return {min, min + size[k]};
    }
};

/// The tree's side.
struct TreeSide {
    const Scene& scene;
    Tree tree;
    std::vector<int> ids;
    std::vector<AABB2d> boxes;  // each proxy's box as last moved
    int step = 0;
    uint64_t h = kDigestSeed;

    explicit TreeSide(const Scene& s) : scene(s) {
        for (int i = 0; i < kProxies; ++i) {
            boxes.push_back(s.Box(0, i));
            ids.push_back(tree.CreateProxy(boxes.back(), i));
        }
    }
    void Step() {
        for (int i = 0; i < kProxies; ++i) {
            const AABB2d box = scene.Box(step, i);
            AABB2d& last = boxes[static_cast<size_t>(i)];
            (void)tree.MoveProxy(ids[static_cast<size_t>(i)], box, box.Min - last.Min);
            last = box;
        }
        h = kDigestSeed;
        const std::vector<AABB2d>& qs = scene.queries[static_cast<size_t>(step % kSteps)];
        for (int q = 0; q < kQueriesPerStep; ++q) {
            tree.Query(
                [&](int id) {
                    h += Hit(q, tree.GetUserData(id));
                    return true;
                },
                qs[static_cast<size_t>(q)]);
        }
        ++step;
    }
    /// The step's queries by testing every fat box: the oracle.
    [[nodiscard]] uint64_t Scan() const {
        uint64_t d = kDigestSeed;
        const std::vector<AABB2d>& qs = scene.queries[static_cast<size_t>((step - 1) % kSteps)];
        for (int q = 0; q < kQueriesPerStep; ++q) {
            for (int i = 0; i < kProxies; ++i) {
                if (tree.GetFatAABB(ids[static_cast<size_t>(i)]).TestOverlap(qs[static_cast<size_t>(q)])) {
                    d += Hit(q, i);
                }
            }
        }
        return d;
    }
};

/// The bucket grid's side: the same fat boxes as the tree keeps (a margin of one unit, and twice a
/// move's displacement ahead, made anew only when the box leaves it), each proxy filed in the
/// buckets of every cell its fat box covers, a query testing each proxy of its cells once.
struct GridSide {
    const Scene& scene;
    std::vector<AABB2d> boxes;  // each proxy's box as last moved
    std::vector<AABB2d> fat;
    std::vector<std::vector<int>> buckets;  // kCells × kCells
    std::vector<uint32_t> seen;             // the query that last tested each proxy
    uint32_t query = 0;
    int step = 0;
    uint64_t h = kDigestSeed;

    explicit GridSide(const Scene& s) : scene(s), buckets(static_cast<size_t>(kCells) * kCells), seen(kProxies, 0) {
        for (int i = 0; i < kProxies; ++i) {
            boxes.push_back(s.Box(0, i));
            fat.emplace_back(boxes.back().Min - Tree::AabbExtensionVec, boxes.back().Max + Tree::AabbExtensionVec);
            File(i, true);
        }
    }
    static int CellOf(int64_t v) { return static_cast<int>(std::clamp<int64_t>(v / kCell, 0, kCells - 1)); }
    // Files proxy `i` in (or takes it out of) the buckets its fat box covers.
    void File(int i, bool in) {
        const AABB2d& b = fat[static_cast<size_t>(i)];
        for (int y = CellOf(b.Min.y); y <= CellOf(b.Max.y); ++y) {
            for (int x = CellOf(b.Min.x); x <= CellOf(b.Max.x); ++x) {
                std::vector<int>& bucket = buckets[static_cast<size_t>(y) * kCells + static_cast<size_t>(x)];
                if (in) {
                    bucket.push_back(i);
                } else {
                    auto at = std::find(bucket.begin(), bucket.end(), i);
                    *at = bucket.back();
                    bucket.pop_back();
                }
            }
        }
    }
    void Step() {
        for (int i = 0; i < kProxies; ++i) {
            const AABB2d box = scene.Box(step, i);
            AABB2d& last = boxes[static_cast<size_t>(i)];
            AABB2d& f = fat[static_cast<size_t>(i)];
            if (!f.Contains(box)) {
                File(i, false);
                AABB2d b(box.Min - Tree::AabbExtensionVec, box.Max + Tree::AabbExtensionVec);
                const Vector2d d = (box.Min - last.Min).FixMul(Tree::AabbMultiplier);
                (d.x < 0 ? b.Min.x : b.Max.x) += d.x;
                (d.y < 0 ? b.Min.y : b.Max.y) += d.y;
                f = b;
                File(i, true);
            }
            last = box;
        }
        h = kDigestSeed;
        const std::vector<AABB2d>& qs = scene.queries[static_cast<size_t>(step % kSteps)];
        for (int q = 0; q < kQueriesPerStep; ++q) {
            const AABB2d& box = qs[static_cast<size_t>(q)];
            ++query;
            for (int y = CellOf(box.Min.y); y <= CellOf(box.Max.y); ++y) {
                for (int x = CellOf(box.Min.x); x <= CellOf(box.Max.x); ++x) {
                    for (const int i : buckets[static_cast<size_t>(y) * kCells + static_cast<size_t>(x)]) {
                        if (seen[static_cast<size_t>(i)] != query) {
                            seen[static_cast<size_t>(i)] = query;
                            if (fat[static_cast<size_t>(i)].TestOverlap(box)) {
                                h += Hit(q, i);
                            }
                        }
                    }
                }
            }
        }
        ++step;
    }
};

void BM_TreeVsBucketGrid(benchmark::State& state) {
    const auto scene = std::make_unique<Scene>();
    auto tree = std::make_unique<TreeSide>(*scene);
    auto grid = std::make_unique<GridSide>(*scene);
    bool warmSame = true;
    for (int s = 0; s < kWarmSteps; ++s) {
        tree->Step();
        grid->Step();
        warmSame = warmSame && tree->h == tree->Scan() && grid->h == tree->h;
    }
    for (int s = kWarmSteps; s < kSteps; ++s) {  // a whole script, so the pools and buckets have their room
        tree->Step();
        grid->Step();
        warmSame = warmSame && grid->h == tree->h;
    }
    bool same = true;
    {
        bench::PieceAllocations allocations(state, 1);  // the tree's, per step
        bench::PairedSides sides(state, "BM_TreeStep", "BM_BucketGridStep");
        for (auto _ : state) {
            sides.Time(0, [&] { allocations.Count([&] { tree->Step(); }); });
            sides.Time(1, [&] { grid->Step(); });
            same = same && tree->h == grid->h;
        }
    }
    bench::Check(state, warmSame, "the tree and the grid find what the scan of every fat box finds");
    bench::Check(state, same, "the tree finds what the grid finds");
    bench::Keep("BM_TreeStep", static_cast<double>(tree->h % 1000000007ull));
    bench::Keep("BM_BucketGridStep", static_cast<double>(grid->h % 1000000007ull));
    state.SetItemsProcessed(state.iterations());
}

BENCHMARK(BM_TreeVsBucketGrid);

}  // namespace

int main(int argc, char** argv) {
    bench::RatioReporter reporter(bench::TimeBase::Cpu);
    // No ratio goal: the bucket grid is the better index for this scene (see the head of the file).
    reporter.AllocGoal("BM_TreeStep", 0);
    reporter.SameResult("BM_TreeStep", "BM_BucketGridStep", 0);
    return bench::RunBenchmarks(argc, argv, reporter, [&] {
        std::printf("\nsummary (ratio = tree time / bucket grid time per step, same run; reported only)\n");
        bench::PrintRatio(reporter, "BM_TreeStep", "BM_BucketGridStep");
    });
}
