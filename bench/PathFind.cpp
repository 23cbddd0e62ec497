// Path finding and movement against plain baselines: the grid A* on a level-5 path grid against
// a textbook A* with std::priority_queue on the same grid (corner to corner and across, without
// and with 300 buildings), a logic step of 200 walking units of which 20 re-path per step as a
// multiple of real time, and the movers with the centre flush against an array-of-structs loop
// for 1k and 5k units, the two timed in turn with pieces of 20 and 4 steps, which must leave
// every unit where the other left it. Each scenario runs twice from scratch and must give equal
// digests. At 1000 units every unit has arrived within the first fifth of a run, so the fastest
// pieces, which the ratio takes, are of units standing (the movers skip a block whose units all
// stand; the plain loop tests each one); at 5000 most units still move to the end of a run.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <queue>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "../tests/ecs/pathfind/NavigationScenario.h"
#include "config/battle/BattleArgs.gen.h"
#include "ecs/core/GlobalSetting.h"
#include "ecs/core/mathtool.h"
#include "ecs/motion/LinearMoveSystem.h"
#include "ecs/motion/RotateSystem.h"
#include "ecs/pathfind/AStarPath2DNative.h"
#include "ecs/pathfind/MapGrid.h"
#include "ecs/pathfind/UnitCenterFlushSystem.h"
#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/GlobalState.h"
#include "engine/core/Log.h"
#include "support/AllocationCounter.h"
#include "support/BenchSupport.h"

namespace {

using namespace wendle;
using eng::Vector2;

struct Grids {
    MapGrid empty{66, 82, 0.5f, {-16.5f, -20.5f}};
    MapGrid built{66, 82, 0.5f, {-16.5f, -20.5f}};
    Grids() {
        uint32_t seed = 7;
        for (int b = 0; b < 300; ++b) {
            seed = seed * 1664525u + 1013904223u;
            built.ObstacleWithIndex(static_cast<int32_t>((seed >> 8) % static_cast<uint32_t>(built.Total())), true,
                                    b + 1);
        }
    }
};

Grids& TheGrids() {
    static Grids g;  // benchmark fixture data, made once per program
    return g;
}

struct Request {
    Vector2 from;
    Vector2 to;
};
std::vector<Request> Requests(const MapGrid& g) {
    const eng::Rect r = g.GridRect();
    const float e = 0.2f;
    return {{{r.x + e, r.y + e}, {r.xMax() - e, r.yMax() - e}},                   // corner to corner
            {{r.x + e, r.y + r.height / 2}, {r.xMax() - e, r.y + r.height / 2}},  // across
            {{r.x + r.width / 2, r.y + e}, {r.x + r.width / 2, r.yMax() - e}}};
}

GridNative Snapshot(MapGrid& g) { return {g.GetPtr(), g.Total(), g.GridSize(), g.MapSize(), g.Anchor(), g.GridRect()}; }

// The textbook form: a priority queue with lazy deletion, a closed set, and cost improvements.
class TextbookAStar {
public:
    explicit TextbookAStar(const MapGrid& g) : w_(g.MapSize().x), h_(g.MapSize().y), g_(g) {
        cost_.resize(static_cast<size_t>(w_ * h_));
        prev_.resize(cost_.size());
        closed_.resize(cost_.size());
    }
    size_t Find(Vector2 a, Vector2 b, std::vector<Vector2>& out) {
        int32_t sx, sy, s, ex, ey, e;
        g_.IsoToIndex(a, sx, sy, s);
        g_.IsoToIndex(b, ex, ey, e);
        std::fill(cost_.begin(), cost_.end(), 1e30f);
        std::fill(closed_.begin(), closed_.end(), 0);
        using Entry = std::pair<float, int32_t>;
        std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
        cost_[static_cast<size_t>(s)] = 0;
        prev_[static_cast<size_t>(s)] = -1;
        open.push({0, s});
        static constexpr int dx[8] = {-1, 1, 0, 0, -1, -1, 1, 1};
        static constexpr int dy[8] = {0, 0, 1, -1, -1, 1, -1, 1};
        while (!open.empty()) {
            const int32_t n = open.top().second;
            open.pop();
            if (closed_[static_cast<size_t>(n)]) {
                continue;
            }
            closed_[static_cast<size_t>(n)] = 1;
            if (n == e) {
                break;
            }
            const int32_t nx = n % w_, ny = n / w_;
            for (int k = 0; k < 8; ++k) {
                const int32_t x = nx + dx[k], y = ny + dy[k];
                if (x < 0 || y < 0 || x >= w_ || y >= h_) {
                    continue;
                }
                const int32_t m = x + y * w_;
                const float c =
                    cost_[static_cast<size_t>(n)] + (k < 4 ? 1.0f : 1.44f) + static_cast<float>(g_.GetNode(x, y).cost);
                if (c < cost_[static_cast<size_t>(m)]) {
                    cost_[static_cast<size_t>(m)] = c;
                    prev_[static_cast<size_t>(m)] = n;
                    open.push({c + static_cast<float>(std::abs(x - ex) + std::abs(y - ey)), m});
                }
            }
        }
        out.clear();
        for (int32_t at = e; at != -1; at = prev_[static_cast<size_t>(at)]) {
            out.push_back(g_.IndexToIso(at, true));
        }
        return out.size();
    }

private:
    int32_t w_, h_;
    const MapGrid& g_;
    std::vector<float> cost_;
    std::vector<int32_t> prev_;
    std::vector<uint8_t> closed_;
};

void BM_GridAStar(benchmark::State& state) {
    MapGrid& g = state.range(0) ? TheGrids().built : TheGrids().empty;
    AStarPath2DNative search;
    search.Initialize();
    const GridNative native = Snapshot(g);
    const auto requests = Requests(g);
    std::vector<Vector2> out;
    out.reserve(1024);
    size_t cells = 0;
    {
        bench::AllocationMeter meter(state);
        for (auto _ : state) {
            cells = 0;
            for (const Request& r : requests) {
                out.clear();
                const PathFindOut found = search.FindPath(native, r.from, r.to, out, false);
                cells += found.result == FindResult::Find ? out.size() : 0;
            }
            benchmark::DoNotOptimize(out.data());
        }
    }
    bench::Check(state, cells > 0, "a search found no path");
}
BENCHMARK(BM_GridAStar)->Arg(0)->Arg(1);

void BM_TextbookAStar(benchmark::State& state) {
    MapGrid& g = state.range(0) ? TheGrids().built : TheGrids().empty;
    TextbookAStar search(g);
    const auto requests = Requests(g);
    std::vector<Vector2> out;
    size_t cells = 0;
    for (auto _ : state) {
        cells = 0;
        for (const Request& r : requests) {
            cells += search.Find(r.from, r.to, out);
        }
        benchmark::DoNotOptimize(out.data());
    }
}
BENCHMARK(BM_TextbookAStar)->Arg(0)->Arg(1);

// ---- one logic step of 200 units, 20 re-pathing ----

// An engine for the default entity world of the walking scenario; global state is reset around it.
struct BenchEngine {
    static eng::EngineConfig Config() {
        eng::EngineConfig config;
        config.sandboxRoot = (std::filesystem::temp_directory_path() / "wendle-bench-pathfind").string();
        config.timeSource = std::make_shared<eng::SystemTimeSource>();
        return config;
    }
    BenchEngine() : engine((eng::ResetGlobalState(), eng::Logger::SetConsole(false), Config())) {}
    ~BenchEngine() { std::filesystem::remove_all(Config().sandboxRoot); }
    eng::Engine engine;
};

void BM_MovementStep(benchmark::State& state) {
    BenchEngine e;
    test::NavigationScenario s(200, 300, 20);
    for (auto _ : state) {
        s.Step();
    }
    state.counters["x_realtime"] =
        benchmark::Counter(static_cast<double>(state.iterations()) / 30.0, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_MovementStep);

// ---- movers and centre flush against a plain loop ----

struct MoverWorld {
    explicit MoverWorld(int n) {
        eng::ecs::EntityManager& em = world.Entities();
        for (int i = 0; i < n; ++i) {
            const auto e =
                em.CreateEntity<Position, Rotate, RotateRequest, RotateStatus, LinearMoveRequest, LinearMoveSpeed,
                                LinearMoveStatus, TranslateFixedArgs, TranslateVariable, ConfigID, Size>();
            TranslateVariable v;
            v.runtime = {360, 4, 2};
            em.SetComponent(e, v);
            LinearMoveStatus st;
            st.enable = true;
            st.endPosition = {1000.0f + static_cast<float>(i), 500};
            em.SetComponent(e, st);
            LinearMoveSpeed sp;
            sp.direction = mathtool::normalize(st.endPosition);
            em.SetComponent(e, sp);
            entities.push_back(e);
        }
        rotate = &world.AddSystem<RotateSystem>(eng::ecs::Placement::In<eng::ecs::SimulationStage>());
        move = &world.AddSystem<LinearMoveSystem>(eng::ecs::Placement::In<eng::ecs::SimulationStage>());
        flush = &world.AddSystem<UnitCenterFlushSystem>(eng::ecs::Placement::In<eng::ecs::SimulationStage>());
    }
    void Step() {
        rotate->Update();
        move->Update();
        flush->Update();
    }
    eng::ecs::World world{"movers"};
    std::vector<eng::ecs::Entity> entities;  // the units, in the order they were made
    eng::ecs::SystemBase* rotate;
    eng::ecs::SystemBase* move;
    eng::ecs::SystemBase* flush;
};

// The same work as plain structs in one array: the turn pass, the move with its arrival and
// braking tests, then the iso position and centre by kind.
struct PlainUnit {
    Vector2 position, positionIso, center, centerIso, offset, direction, end;
    float value = 0, interpolationTime = 0, acceleration = 4, maxSpeed = 2, brakeDisSq = 0, fluctuate = 0;
    float sizeX = 0, sizeY = 0;
    int32_t angle = 0, startAngle = 0, shiftAngle = 0, shiftSymbol = 1;
    float turnTime = 0, totalTime = 0;
    bool enable = true, arrive = false, rotating = false, hasBrakeDis = false, keepSpeed = false;
    ItemType type = ItemType::None;
    ItemSpecial special = ItemSpecial::None;
};

// One step of the plain loop over all its units.
void PlainStep(std::vector<PlainUnit>& units, double& elapsed) {
    constexpr float dt = GlobalSetting::LOGIC_ELAPSE;
    for (PlainUnit& u : units) {
        if (!u.rotating) {
            continue;
        }
        const float t = u.turnTime + dt;
        if (t > u.totalTime) {
            u.angle = ((u.startAngle + u.shiftAngle * u.shiftSymbol) % 360 + 360) % 360;
            u.rotating = false;
            u.turnTime = 0;
        } else {
            u.angle = (static_cast<int32_t>(t / u.totalTime * static_cast<float>(u.shiftAngle)) * u.shiftSymbol +
                       u.startAngle + 360) %
                      360;
            u.turnTime = t;
        }
    }
    for (PlainUnit& u : units) {
        if (u.rotating || !u.enable || u.arrive) {
            continue;
        }
        u.interpolationTime += dt;
        u.value = u.acceleration * u.interpolationTime;
        if (u.maxSpeed > 0 && u.value > u.maxSpeed) {
            u.value = u.maxSpeed;
        }
        Vector2 p = u.position + u.direction * u.value * dt;
        const bool xr = std::fabs(u.direction.x) <= 0.0001f || (u.direction.x > 0 ? p.x >= u.end.x : p.x <= u.end.x);
        const bool yr = std::fabs(u.direction.y) <= 0.0001f || (u.direction.y > 0 ? p.y >= u.end.y : p.y <= u.end.y);
        const Vector2 left = u.end - p;
        const bool braking = u.hasBrakeDis && left.x * left.x + left.y * left.y <= u.brakeDisSq;
        if ((xr || braking) && (yr || braking)) {
            u.arrive = true;
            if (!(braking && !(xr && yr))) {
                p = u.end;
            }
            if (!u.keepSpeed) {
                u.interpolationTime = 0;
                u.value = 0;
            }
        }
        u.position = p;
    }
    elapsed += dt;
    const auto fluctuate = static_cast<float>(0.1 * std::sin(1.5 * elapsed));
    for (PlainUnit& u : units) {
        u.positionIso = {u.position.y + u.position.x / 2, u.position.y - u.position.x / 2};
        if (u.type == ItemType::Building) {
            u.centerIso = {u.positionIso.x - u.sizeX / 2, u.positionIso.y - u.sizeY / 2};
            u.center = {u.centerIso.x - u.centerIso.y, (u.centerIso.x + u.centerIso.y) / 2};
        } else {
            u.center = u.position + u.offset;
            u.centerIso = {u.center.y + u.center.x / 2, u.center.y - u.center.x / 2};
        }
        if (u.special == ItemSpecial::AirForce) {
            u.fluctuate = fluctuate;
        }
    }
    benchmark::ClobberMemory();
}

// Unit steps (units times steps) in a piece of each side: the movers and the plain loop take
// turns (see PairedSides), each piece some 70 to 200 microseconds long whatever the count.
constexpr int kUnitStepsPerPiece = 20000;

// The movers' logic step against the plain loop's, on as many units, a piece of each in turn.
void BM_MoversVsPlainMovers(benchmark::State& state) {
    MoverWorld w(static_cast<int>(state.range(0)));
    std::vector<PlainUnit> units(static_cast<size_t>(state.range(0)));
    for (size_t i = 0; i < units.size(); ++i) {
        units[i].end = {1000.0f + static_cast<float>(i), 500};
        units[i].direction = mathtool::normalize(units[i].end);
    }
    const std::string n = std::to_string(state.range(0));
    const int steps = std::max(1, kUnitStepsPerPiece / static_cast<int>(state.range(0)));
    double elapsed = 0;
    {
        bench::PairedSides sides(state, "BM_Movers/" + n, "BM_PlainMovers/" + n, steps);
        for (auto _ : state) {
            sides.Time(0, [&] {
                for (int s = 0; s < steps; ++s) {
                    w.Step();
                }
            });
            sides.Time(1, [&] {
                for (int s = 0; s < steps; ++s) {
                    PlainStep(units, elapsed);
                }
            });
        }
    }
    benchmark::DoNotOptimize(units.data());
    // Both sides took as many steps by the same rules, so every unit has gone as far on each.
    const eng::ecs::EntityManager& em = w.world.Entities();
    bool alike = units.empty() || units.front().position.x > 0;
    for (size_t i = 0; i < units.size() && alike; ++i) {
        const Vector2 p = em.GetComponent<Position>(w.entities[i]).position;
        const Vector2 q = units[i].position;
        alike = std::fabs(p.x - q.x) <= 1e-3f * std::fabs(q.x) + 1e-3f &&
                std::fabs(p.y - q.y) <= 1e-3f * std::fabs(q.y) + 1e-3f;
    }
    bench::Check(state, alike, "the movers and the plain loop did not move their units alike");
}
BENCHMARK(BM_MoversVsPlainMovers)->Arg(1000)->Arg(5000);

// ---- determinism ----

void BM_EqualDigests(benchmark::State& state) {
    const auto walk = [] {
        BenchEngine e;
        test::NavigationScenario s(200, 300, 20);
        for (int i = 0; i < 60; ++i) {
            s.Step();
        }
        std::string d = s.Digest();
        return d;
    };
    const auto movers = [] {
        MoverWorld w(1000);
        for (int i = 0; i < 60; ++i) {
            w.Step();
        }
        return w.world.Entities().Digest();
    };
    for (auto _ : state) {
        const std::string a = walk();
        const std::string b = walk();
        if (a != b) {
            state.SkipWithError("the walking scenario gave two digests");
        }
        if (movers() != movers()) {
            state.SkipWithError("the movers gave two digests");
        }
    }
}
BENCHMARK(BM_EqualDigests)->Iterations(1);

struct Goal {
    const char* ours;
    const char* baseline;
    double most;
};
constexpr Goal kGoals[] = {
    {"BM_GridAStar/0", "BM_TextbookAStar/0", 2.0},
    {"BM_GridAStar/1", "BM_TextbookAStar/1", 2.0},
    {"BM_Movers/1000", "BM_PlainMovers/1000", 1.3},
    {"BM_Movers/5000", "BM_PlainMovers/5000", 1.3},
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
    reporter.AllocGoal("BM_GridAStar/0", 0);
    reporter.AllocGoal("BM_GridAStar/1", 0);
    return bench::RunBenchmarks(argc, argv, reporter, [&] { PrintSummary(reporter); });
}
