// The grid collision world against the index a good engineer would write: steps of 2,000 circle
// colliders, a tenth of them moved each step, through CollisionManager against an incremental
// sort-and-sweep world (the boxes kept sorted by their lower x edge, re-sorted by insertion after
// the moves, swept for boxes that start before each one ends) that puts each overlapping pair
// through the same shape test and status rule, in the same run, a piece of each side in turn.
// The grid must take at most 0.8 of the sweep's time, allocate nothing per step once warm, and
// report exactly the contact pairs and statuses of the sweep (a different digest fails the run).
// A plain world that box-tests all 1,999,000 pairs every step is the result oracle: both indexes
// must report its pairs and statuses over the whole warm-up (the script's 64 steps). The
// colliders only detect each other (no collision masks), so every world moves them by the same
// script alone.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <random>
#include <utility>
#include <vector>

#include <benchmark/benchmark.h>

#include "foundation/math/FixedMath.h"
#include "foundation/math/Vector2d.h"
#include "physics/grid/CollisionManager.h"
#include "physics/grid/CollisionPair.h"
#include "physics/grid/CollisionTester.h"
#include "physics/grid/ShapeCircle.h"
#include "physics/grid/SimCollider.h"
#include "support/AllocationCounter.h"
#include "support/BenchSupport.h"

namespace {

using namespace wendle;

constexpr int64_t kOne = 1'000'000;
constexpr int kColliders = 2000;
constexpr int kMovedPerStep = kColliders / 10;
constexpr int kScriptSteps = 64;          // the script of moves starts again after this many steps
constexpr int kWarmSteps = kScriptSteps;  // untimed steps, checked against the oracle, that fill the pools
constexpr int32_t kCells = 120;           // the world's side in units
constexpr int64_t kWorld = kCells * kOne;
constexpr uint64_t kDigestSeed = 1469598103934665603ull;

uint64_t Mix(uint64_t h, uint64_t v) { return (h ^ v) * 1099511628211ull; }

/// One live pair in one step, summed so that the order of the pairs does not count.
uint64_t Contact(int step, uint32_t key, CollisionStatus status) {
    const uint64_t v =
        (static_cast<uint64_t>(step) << 40) ^ (static_cast<uint64_t>(key) << 2) ^ static_cast<uint64_t>(status);
    return Mix(kDigestSeed, v) * 0x9E3779B97F4A7C15ull;
}

int64_t Uniform(std::mt19937& rng, int64_t lo, int64_t hi) {
    return lo + static_cast<int64_t>(rng() % static_cast<uint32_t>(hi - lo));
}

struct Move {
    int index;
    Vector2d delta;
};

/// The seeded start (centres and radii from 0.3 to 1 unit) and the script of moves.
struct Scene {
    std::vector<Vector2d> start;
    std::vector<int64_t> radius;
    std::vector<Move> moves;  // kScriptSteps × kMovedPerStep

    Scene() {
        std::mt19937 rng(287);
        for (int i = 0; i < kColliders; ++i) {
            start.emplace_back(Uniform(rng, 0, kWorld), Uniform(rng, 0, kWorld));
            radius.push_back(Uniform(rng, 3 * kOne / 10, kOne));
        }
        // The second half of the script takes back the first half's moves, so the scene comes back
        // to its start every kScriptSteps steps: the runs meet the same crowds again and again
        // instead of a random walk's ever new ones, which made the grid's pools grow through the run.
        for (int s = 0; s < kScriptSteps / 2 * kMovedPerStep; ++s) {
            moves.push_back({static_cast<int>(rng() % kColliders),
                             Vector2d(Uniform(rng, -kOne / 2, kOne / 2), Uniform(rng, -kOne / 2, kOne / 2))});
        }
        for (int s = 0; s < kScriptSteps / 2 * kMovedPerStep; ++s) {
            const Move& m = moves[static_cast<size_t>(s)];
            moves.push_back({m.index, Vector2d(-m.delta.x, -m.delta.y)});
        }
    }
    [[nodiscard]] const Move* MovesOf(int step) const {
        return &moves[static_cast<size_t>(step % kScriptSteps) * kMovedPerStep];
    }
    /// Where a move takes a centre: wrapped into the world.
    [[nodiscard]] static Vector2d Moved(const Vector2d& p, const Vector2d& d) {
        return {FixedMath::Repeat(p.x + d.x, kWorld), FixedMath::Repeat(p.y + d.y, kWorld)};
    }
};

struct Owner : ISimTransform {
    Vector2d pos;
    [[nodiscard]] Vector2d Pos() const override { return pos; }
    void SetPos(const Vector2d& p) override { pos = p; }
    [[nodiscard]] int64_t Angle() const override { return 0; }
    void SetAngle(int64_t) override {}
    [[nodiscard]] int64_t Scale() const override { return kOne; }
};

/// The collision manager's side.
struct GridWorld {
    const Scene& scene;
    CollisionManager manager;
    std::vector<Owner> owners;
    std::vector<SimCollider*> colliders;
    int step = 0;
    uint64_t h = kDigestSeed;

    explicit GridWorld(const Scene& s) : scene(s), owners(kColliders) {
        manager.Initialize(kCells, kCells, 0);
        for (int i = 0; i < kColliders; ++i) {
            Owner& o = owners[static_cast<size_t>(i)];
            o.pos = s.start[static_cast<size_t>(i)];
            SimCollider* c = manager.AddCollider();
            c->SetCamp(0);
            c->Mask = 1;
            c->TargetMask = 1;
            c->Transform = &o;
            c->SetCircle(s.radius[static_cast<size_t>(i)], false);
            c->IsEnable = true;
            c->Ready();
            colliders.push_back(c);
        }
    }

    void Step() {
        const Move* moves = scene.MovesOf(step);
        for (int k = 0; k < kMovedPerStep; ++k) {
            const Move& m = moves[k];
            Owner& o = owners[static_cast<size_t>(m.index)];
            o.pos = Scene::Moved(o.pos, m.delta);
            SimCollider* c = colliders[static_cast<size_t>(m.index)];
            c->UpdateTransform();
            c->SetDirty();
        }
        manager.UpdateFrame();
        for (const CollisionPair* p = manager.PairList(); p; p = p->Next) {
            if (p->Status != CollisionStatus::None) {
                h += Contact(step, p->Key, p->Status);
            }
        }
        ++step;
    }
};

/// The baseline: every pair box-tested every step, overlapping ones shape-tested, each pair's
/// status stepped by the same rule (shifted, then bit value 2 for a contact).
struct PlainWorld {
    const Scene& scene;
    std::vector<std::unique_ptr<ShapeCircle>> shapes;
    std::vector<Vector2d> pos;
    std::vector<uint8_t> status;  // pair (i, j), i < j, at i × n - i × (i + 1) / 2 + j - i - 1
    int step = 0;
    uint64_t h = kDigestSeed;

    explicit PlainWorld(const Scene& s) : scene(s), pos(s.start), status(kColliders * (kColliders - 1) / 2, 0) {
        for (int i = 0; i < kColliders; ++i) {
            auto c = std::make_unique<ShapeCircle>();
            c->BaseRadius = s.radius[static_cast<size_t>(i)];
            c->UpdateTransform(pos[static_cast<size_t>(i)], kOne, 0);
            shapes.push_back(std::move(c));
        }
    }

    void Step() {
        const Move* moves = scene.MovesOf(step);
        for (int k = 0; k < kMovedPerStep; ++k) {
            const Move& m = moves[k];
            Vector2d& p = pos[static_cast<size_t>(m.index)];
            p = Scene::Moved(p, m.delta);
            shapes[static_cast<size_t>(m.index)]->UpdateTransform(p, kOne, 0);
        }
        size_t at = 0;
        for (int i = 0; i < kColliders; ++i) {
            const ShapeCircle& a = *shapes[static_cast<size_t>(i)];
            for (int j = i + 1; j < kColliders; ++j, ++at) {
                const ShapeCircle& b = *shapes[static_cast<size_t>(j)];
                bool touch = false;
                if (a.Aabb.TestOverlap(b.Aabb)) {
                    CollisionTester::CollisionOutput out;
                    touch = CollisionTester::GetCollisionOffset(a, b, out);
                }
                const uint8_t s = static_cast<uint8_t>((status[at] >> 1) | (touch ? 2 : 0));
                status[at] = s;
                if (s != 0) {
                    h +=
                        Contact(step, CollisionPair::GetKey(static_cast<uint32_t>(i + 1), static_cast<uint32_t>(j + 1)),
                                static_cast<CollisionStatus>(s));
                }
            }
        }
        ++step;
    }
};

/// The sort-and-sweep baseline: the boxes by their lower x edge, kept sorted from step to step by an
/// insertion sort (a step moves a tenth of them by half a unit at most, so the order needs few
/// swaps), and each box tested against the boxes after it that start before it ends; overlapping
/// boxes get the same shape test, and the step's touching pairs, sorted by key, are merged with
/// the last step's live pairs by the same status rule (shifted, then bit value 2 for a contact).
struct SweepWorld {
    const Scene& scene;
    std::vector<std::unique_ptr<ShapeCircle>> shapes;
    std::vector<Vector2d> pos;
    std::vector<int> order;                          // colliders by the lower x edge of their box
    std::vector<uint32_t> touching;                  // this step's touching pairs' keys
    std::vector<std::pair<uint32_t, uint8_t>> live;  // pairs with a status, by key
    std::vector<std::pair<uint32_t, uint8_t>> next;  // the step's, swapped into `live`
    int step = 0;
    uint64_t h = kDigestSeed;

    explicit SweepWorld(const Scene& s) : scene(s), pos(s.start) {
        for (int i = 0; i < kColliders; ++i) {
            auto c = std::make_unique<ShapeCircle>();
            c->BaseRadius = s.radius[static_cast<size_t>(i)];
            c->UpdateTransform(pos[static_cast<size_t>(i)], kOne, 0);
            shapes.push_back(std::move(c));
            order.push_back(i);
        }
    }

    [[nodiscard]] int64_t Lower(int i) const { return shapes[static_cast<size_t>(i)]->Aabb.Min.x; }

    void Step() {
        const Move* moves = scene.MovesOf(step);
        for (int k = 0; k < kMovedPerStep; ++k) {
            const Move& m = moves[k];
            Vector2d& p = pos[static_cast<size_t>(m.index)];
            p = Scene::Moved(p, m.delta);
            shapes[static_cast<size_t>(m.index)]->UpdateTransform(p, kOne, 0);
        }
        for (size_t i = 1; i < order.size(); ++i) {
            const int v = order[i];
            const int64_t x = Lower(v);
            size_t j = i;
            for (; j > 0 && Lower(order[j - 1]) > x; --j) {
                order[j] = order[j - 1];
            }
            order[j] = v;
        }
        touching.clear();
        for (size_t a = 0; a < order.size(); ++a) {
            const int i = order[a];
            const ShapeCircle& sa = *shapes[static_cast<size_t>(i)];
            for (size_t b = a + 1; b < order.size(); ++b) {
                const int j = order[b];
                const ShapeCircle& sb = *shapes[static_cast<size_t>(j)];
                if (sb.Aabb.Min.x >= sa.Aabb.Max.x) {
                    break;  // this box and every later one start after `sa` ends
                }
                if (!sa.Aabb.TestOverlap(sb.Aabb)) {
                    continue;
                }
                CollisionTester::CollisionOutput out;
                const bool lowFirst = i < j;
                if (CollisionTester::GetCollisionOffset(lowFirst ? sa : sb, lowFirst ? sb : sa, out)) {
                    touching.push_back(
                        CollisionPair::GetKey(static_cast<uint32_t>(i + 1), static_cast<uint32_t>(j + 1)));
                }
            }
        }
        std::sort(touching.begin(), touching.end());
        next.clear();
        size_t l = 0;
        size_t t = 0;
        while (l < live.size() || t < touching.size()) {
            uint32_t key = 0;
            uint8_t old = 0;
            bool touch = false;
            if (t == touching.size() || (l < live.size() && live[l].first < touching[t])) {
                key = live[l].first;
                old = live[l++].second;
            } else {
                key = touching[t++];
                touch = true;
                if (l < live.size() && live[l].first == key) {
                    old = live[l++].second;
                }
            }
            const uint8_t s = static_cast<uint8_t>((old >> 1) | (touch ? 2 : 0));
            if (s != 0) {
                next.emplace_back(key, s);
                h += Contact(step, key, static_cast<CollisionStatus>(s));
            }
        }
        live.swap(next);
        ++step;
    }
};

// Steps of each side per iteration: the grid and the sweep take turns (see PairedSides).
constexpr int kStepsPerPiece = 4;

void BM_CollisionStepVsSweep(benchmark::State& state) {
    const auto scene = std::make_unique<Scene>();
    auto grid = std::make_unique<GridWorld>(*scene);
    auto sweep = std::make_unique<SweepWorld>(*scene);
    bool warmSame = true;
    {
        // The oracle: every step of the warm-up, each index against all pairs.
        auto plain = std::make_unique<PlainWorld>(*scene);
        for (int s = 0; s < kWarmSteps; ++s) {
            grid->Step();
            sweep->Step();
            plain->Step();
            warmSame = warmSame && grid->h == plain->h && sweep->h == plain->h;
        }
    }
    {
        bench::PieceAllocations allocations(state, kStepsPerPiece);  // the grid's, per step
        bench::PairedSides sides(state, "BM_GridStep", "BM_SweepStep", kStepsPerPiece);
        for (auto _ : state) {
            sides.Time(0, [&] {
                allocations.Count([&] {
                    for (int s = 0; s < kStepsPerPiece; ++s) {
                        grid->Step();
                    }
                });
            });
            sides.Time(1, [&] {
                for (int s = 0; s < kStepsPerPiece; ++s) {
                    sweep->Step();
                }
            });
        }
    }
    benchmark::DoNotOptimize(grid->h);
    benchmark::DoNotOptimize(sweep->h);
    bench::Check(state, warmSame, "both indexes report the all-pairs world's pairs and statuses in the warm-up");
    bench::Check(state, grid->step == sweep->step, "both sides ran the same steps");
    bench::Check(state, grid->h == sweep->h, "the grid reports the sweep's pairs and statuses");
    bench::Keep("BM_GridStep", static_cast<double>(grid->h % 1000000007ull));
    bench::Keep("BM_SweepStep", static_cast<double>(sweep->h % 1000000007ull));
    state.SetItemsProcessed(state.iterations() * kStepsPerPiece);
}

BENCHMARK(BM_CollisionStepVsSweep)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    bench::RatioReporter reporter(bench::TimeBase::Cpu);
    reporter.RatioGoal("BM_GridStep", "BM_SweepStep", 0.8);
    reporter.AllocGoal("BM_GridStep", 0);
    reporter.SameResult("BM_GridStep", "BM_SweepStep", 0);
    return bench::RunBenchmarks(argc, argv, reporter, [&] {
        std::printf("\nsummary (ratio = grid time / sort-and-sweep time per step, same run; goal <= 0.80)\n");
        bench::PrintRatio(reporter, "BM_GridStep", "BM_SweepStep");
    });
}
