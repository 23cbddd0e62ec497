// The entity world against plain loops: a system's pass over 10,000 entities against an
// array-of-structs loop doing the same writes, and structural churn through recorders against
// moving the same bytes with memmove, the two timed in turn (pieces of 4 frames). Each scenario
// also runs twice from scratch and must give equal digests, and the churn must reuse its freed
// blocks. After the runs, one line per pair gives the time of ours divided by the baseline's, with
// the goal it must stay under.
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "engine/ecs/World.h"
#include "support/BenchSupport.h"

namespace {

using namespace eng::ecs;

constexpr int kEntities = 10000;  // the population of both scenarios
constexpr int kChurn = 1000;      // tag toggles, and component adds, per frame
constexpr float kDt = 0.0333f;

struct Pos {
    float x = 0;
    float y = 0;
};
struct Vel {
    float x = 0;
    float y = 0;
};
struct Acc {
    float x = 0;
    float y = 0;
};
struct Carry {  // the component the churn adds and removes
    float a = 0;
    float b = 0;
};
struct Flag {};  // the tag the churn toggles

// ---- iteration: read two components, write the third ----

class Integrate final : public SystemBase {
protected:
    void OnCreate() override { query_ = &GetQuery(QueryDesc().With<Pos, Vel, Acc>()); }
    void OnUpdate() override {
        query_->ForEach<Pos, const Vel, const Acc>([](Entity, Pos& p, const Vel& v, const Acc& a) {
            p.x += (v.x + a.x * kDt) * kDt;
            p.y += (v.y + a.y * kDt) * kDt;
        });
    }

private:
    Query* query_ = nullptr;
};

struct IterationWorld {
    World world{"bench"};
    IterationWorld() {
        (void)world.AddSystem<Integrate>(Placement::In<SimulationStage>());
        EntityManager& em = world.Entities();
        for (int i = 0; i < kEntities; ++i) {
            const Entity e = em.CreateEntity<Pos, Vel, Acc>();
            em.SetComponent(e, Vel{static_cast<float>(i % 7), static_cast<float>(i % 5)});
            em.SetComponent(e, Acc{0.5f, static_cast<float>(i % 3)});
        }
    }
};

void BM_EcsIteration(benchmark::State& state) {
    IterationWorld w;
    for (auto _ : state) {
        w.world.RunSimulation(kDt);
    }
    benchmark::DoNotOptimize(w.world.Entities().Layouts().data());
}
BENCHMARK(BM_EcsIteration);

struct Body {
    Pos p;
    Vel v;
    Acc a;
};

void BM_ArrayOfStructsIteration(benchmark::State& state) {
    std::vector<Body> bodies(kEntities);
    for (int i = 0; i < kEntities; ++i) {
        bodies[static_cast<size_t>(i)].v = {static_cast<float>(i % 7), static_cast<float>(i % 5)};
        bodies[static_cast<size_t>(i)].a = {0.5f, static_cast<float>(i % 3)};
    }
    for (auto _ : state) {
        for (Body& b : bodies) {
            b.p.x += (b.v.x + b.a.x * kDt) * kDt;
            b.p.y += (b.v.y + b.a.y * kDt) * kDt;
        }
        benchmark::ClobberMemory();
    }
    benchmark::DoNotOptimize(bodies.data());
}
BENCHMARK(BM_ArrayOfStructsIteration);

// ---- churn: tag toggles and component adds (and the removes that keep the count steady) ----

struct ChurnWorld {
    World world{"bench"};
    PlaybackSystem* point = nullptr;
    std::vector<Entity> entities;
    std::vector<uint8_t> flagged;  // which entities have the tag (kept here, as the baseline keeps it)
    int frame = 0;

    ChurnWorld() {
        point = &world.AddSystem<PlaybackSystem>(Placement::In<SimulationStage>());
        EntityManager& em = world.Entities();
        for (int i = 0; i < kEntities; ++i) {
            entities.push_back(em.CreateEntity<Pos, Vel>());
        }
        flagged.assign(kEntities, 0);
    }
    // One frame: toggle the tag on one window of entities, add the component to another and
    // remove it from the window that got it the frame before; played at the frame's update.
    void Frame() {
        Recorder r = point->CreateRecorder();
        const int toggleStart = (frame * kChurn) % kEntities;
        for (int i = 0; i < kChurn; ++i) {
            const auto k = static_cast<size_t>((toggleStart + i) % kEntities);
            if (flagged[k] ^= 1) {
                r.AddComponent<Flag>(entities[k]);
            } else {
                r.RemoveComponent<Flag>(entities[k]);
            }
        }
        const int addStart = (kEntities / 2 + frame * kChurn) % kEntities;
        for (int i = 0; i < kChurn; ++i) {
            r.RemoveComponent<Carry>(entities[static_cast<size_t>((addStart - kChurn + i + kEntities) % kEntities)]);
            r.AddComponent(entities[static_cast<size_t>((addStart + i) % kEntities)],
                           Carry{static_cast<float>(i), static_cast<float>(frame)});
        }
        world.RunSimulation(kDt);
        ++frame;
    }
};

// The same moves as bare memmoves: the same bytes between the same places. Each of the four
// sets of components the churn passes through (with or without the tag, with or without Carry)
// keeps its entities packed in one run per column (entity handle, Pos, Vel, Carry: 8 bytes
// each), as the world's blocks do; a move copies the entity's columns to the end of its new set
// and the set's last row into the hole, one memmove per column. What it leaves out is what the
// benchmark measures: recording, playback, look-ups, blocks and change stamps.
class BareMoves {
public:
    static constexpr size_t kColumn = 8;

    BareMoves() {
        for (auto& set : sets_) {
            for (auto& column : set.columns) {
                column.resize(static_cast<size_t>(kEntities) * kColumn);
            }
        }
        for (int e = 0; e < kEntities; ++e) {
            setOf_.push_back(0);
            rowOf_.push_back(static_cast<uint32_t>(e));
            std::memcpy(sets_[0].columns[0].data() + static_cast<size_t>(e) * kColumn, &e, sizeof(e));
        }
        sets_[0].count = kEntities;
    }
    // Moves entity `e` to the set with (`flag`, `carry`).
    void Move(size_t e, bool flag, bool carry) {
        Set& from = sets_[setOf_[e]];
        const uint8_t toIndex = static_cast<uint8_t>((flag ? 1 : 0) | (carry ? 2 : 0));
        Set& to = sets_[toIndex];
        const size_t row = rowOf_[e];
        const size_t dst = to.count++;
        const size_t columns = (setOf_[e] & 2) && carry ? 4 : 3;  // Carry moves along only when kept
        for (size_t c = 0; c < columns; ++c) {
            std::memmove(to.columns[c].data() + dst * kColumn, from.columns[c].data() + row * kColumn, kColumn);
        }
        const size_t last = --from.count;
        const size_t fromColumns = (setOf_[e] & 2) ? 4 : 3;
        if (row != last) {
            for (size_t c = 0; c < fromColumns; ++c) {
                std::memmove(from.columns[c].data() + row * kColumn, from.columns[c].data() + last * kColumn, kColumn);
            }
            int32_t moved = 0;
            std::memcpy(&moved, from.columns[0].data() + row * kColumn, sizeof(moved));
            rowOf_[static_cast<size_t>(moved)] = static_cast<uint32_t>(row);
        }
        setOf_[e] = toIndex;
        rowOf_[e] = static_cast<uint32_t>(dst);
    }
    [[nodiscard]] bool Flag(size_t e) const { return setOf_[e] & 1; }
    [[nodiscard]] bool Carry(size_t e) const { return setOf_[e] & 2; }

private:
    struct Set {
        std::vector<std::byte> columns[4];
        size_t count = 0;
    };
    Set sets_[4];
    std::vector<uint8_t> setOf_;
    std::vector<uint32_t> rowOf_;
};

// One frame of the bare moves: the tag toggles and Carry adds and removes of ChurnWorld::Frame.
void MemmoveFrame(BareMoves& moves, int frame) {
    const int toggleStart = (frame * kChurn) % kEntities;
    for (int i = 0; i < kChurn; ++i) {
        const auto e = static_cast<size_t>((toggleStart + i) % kEntities);
        moves.Move(e, !moves.Flag(e), moves.Carry(e));
    }
    const int addStart = (kEntities / 2 + frame * kChurn) % kEntities;
    for (int i = 0; i < kChurn; ++i) {
        const auto gone = static_cast<size_t>((addStart - kChurn + i + kEntities) % kEntities);
        if (moves.Carry(gone)) {
            moves.Move(gone, moves.Flag(gone), false);
        }
        const auto added = static_cast<size_t>((addStart + i) % kEntities);
        if (!moves.Carry(added)) {
            moves.Move(added, moves.Flag(added), true);
        }
    }
}

constexpr const char* kChurnName = "BM_EcsStructuralChurn";
constexpr const char* kMemmoveName = "BM_MemmoveSameBytes";
constexpr int kFramesPerPiece = 4;

// The churn through recorders against the same moves as bare memmoves, a piece of each in turn.
void BM_EcsChurnVsMemmove(benchmark::State& state) {
    ChurnWorld w;
    for (int i = 0; i < 20; ++i) {
        w.Frame();  // every layout and block the churn needs exists from here on
    }
    const uint64_t blocksBefore = w.world.Entities().Stats().blocksAllocated;
    BareMoves moves;
    int frame = 0;
    {
        bench::PairedSides sides(state, kChurnName, kMemmoveName, kFramesPerPiece);
        for (auto _ : state) {
            sides.Time(0, [&] {
                for (int i = 0; i < kFramesPerPiece; ++i) {
                    w.Frame();
                }
            });
            sides.Time(1, [&] {
                for (int i = 0; i < kFramesPerPiece; ++i) {
                    MemmoveFrame(moves, frame);
                    ++frame;
                    benchmark::ClobberMemory();
                }
            });
        }
    }
    benchmark::DoNotOptimize(&moves);
    for (int i = 0; i < 1000; ++i) {
        w.Frame();
    }
    const uint64_t grown = w.world.Entities().Stats().blocksAllocated - blocksBefore;
    state.counters["blocks_allocated_after_warm_up"] = static_cast<double>(grown);
    if (grown != 0) {
        state.SkipWithError("the churn allocated new blocks instead of reusing freed ones");
    }
}
BENCHMARK(BM_EcsChurnVsMemmove);

// ---- determinism: each scenario twice from scratch ----

void BM_EqualDigests(benchmark::State& state) {
    auto iteration = [] {
        IterationWorld w;
        for (int i = 0; i < 30; ++i) {
            w.world.RunSimulation(kDt);
        }
        return w.world.Entities().Digest();
    };
    auto churn = [] {
        ChurnWorld w;
        for (int i = 0; i < 30; ++i) {
            w.Frame();
        }
        return w.world.Entities().Digest();
    };
    for (auto _ : state) {
        if (iteration() != iteration()) {
            state.SkipWithError("the iteration scenario gave two digests");
        }
        if (churn() != churn()) {
            state.SkipWithError("the churn scenario gave two digests");
        }
    }
}
BENCHMARK(BM_EqualDigests)->Iterations(1);

// The pairs and their goals, in one place.
struct Goal {
    const char* ours;
    const char* baseline;
    double most;  // the ratio must stay at or below this
};
constexpr Goal kGoals[] = {
    {"BM_EcsIteration", "BM_ArrayOfStructsIteration", 1.3},
    {kChurnName, kMemmoveName, 3.0},
};

void PrintSummary(const bench::RatioReporter& reporter) {
    std::printf("\n");
    for (const Goal& g : kGoals) {
        bench::PrintRatio(reporter, g.ours, g.baseline);
    }
}

}  // namespace

int main(int argc, char** argv) {
    bench::RatioReporter reporter(bench::TimeBase::Cpu);
    for (const Goal& g : kGoals) {
        reporter.RatioGoal(g.ours, g.baseline, g.most);
    }
    return bench::RunBenchmarks(argc, argv, reporter, [&] { PrintSummary(reporter); });
}
