// The fixed-point rigid-body world against Box2D 2.4 (floating point, a dynamic tree broad phase) on
// the same scenes: a pyramid of 20 rows (210 boxes, laid out as Box2D's own pyramid test lays it:
// rows 1.25 apart, boxes 1.125 apart, density 5, on an edge), 1,000 circles falling into a box, a
// chain of 50 revolute joints (links of 1.2 × 0.25 and density 20, as Box2D's chain test has them),
// and the circles again at 250, 500, 1,000 and 2,000 bodies for their first 100 steps. Each scene is stepped by both
// worlds in the same run at 1/60 s with 8 velocity and 3 position iterations and sleeping on, a whole scene of one
// after the whole scene of the other; each side's time is the thread CPU time of its Step calls alone (building the
// scene is not timed), its fastest of three interleaved repetitions. Goals: every scene within twice Box2D's step time,
// the pyramid's per awake step, and the circles' cost from 1,000 to 2,000 bodies at most 2.5 times. The pyramid's whole
// run of 600 steps is reported without a goal: our world solves a manifold's contact points one after the other, where
// Box2D 2.4 solves a box's two points as one block, so our pyramid settles and sleeps later (after 526 steps, Box2D's
// after 249) and its whole run pays for those extra awake steps, not for a slower step. That solver stays: the world's
// pinned digests, equal in every determinism build, rest on its results. Each side must also have simulated its scene
// (the pyramid standing, the circles at rest on the floor, the chain hanging down), so a world that skipped work fails
// the run.
#include <box2d/box2d.h>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "foundation/math/FixedMath.h"
#include "foundation/math/Vector2d.h"
#include "physics/rigid/Body.h"
#include "physics/rigid/BodyDef.h"
#include "physics/rigid/FixtureDef.h"
#include "physics/rigid/joints/RevoluteJoint.h"
#include "physics/rigid/World.h"
#include "support/BenchSupport.h"

namespace {

using namespace wendle;
namespace fp = wendle::FixPhy;

constexpr int64_t kOne = FixedMath::One;
constexpr int64_t kDt = 16'666;  // 1/60 s
constexpr float kDtF = 1.0F / 60.0F;
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;

/// A body of a scene: a dynamic box or circle (or the static floor, an edge, and walls), in metres.
struct Piece {
    enum class Kind { Box, Circle, Edge };
    Kind kind;
    double x, y;
    double hx, hy;  // half sizes of a box; hx is a circle's radius, an edge's half length
    bool dynamic;
    double density = 1;
};

/// A scene both worlds build from the same numbers.
struct Scene {
    std::vector<Piece> pieces;
    bool chain = false;  // the dynamic boxes hang in a chain of revolute joints from the floor body
    int steps = 0;
};

constexpr int kPyramidRows = 20;
constexpr int kCircleColumns = 40;

Scene Pyramid() {
    Scene s;
    s.steps = 600;
    s.pieces.push_back({Piece::Kind::Edge, 0, 0, 40, 0, false});
    for (int row = 0; row < kPyramidRows; ++row) {
        for (int i = row; i < kPyramidRows; ++i) {
            const double x = -7.0 + row * 0.5625 + (i - row) * 1.125;
            s.pieces.push_back({Piece::Kind::Box, x, 0.75 + row * 1.25, 0.5, 0.5, true, 5});
        }
    }
    return s;
}

/// `count` circles of radius 0.5 in rows of 40 above a floor between two walls, each row a little
/// offset so that the columns are not exactly aligned.
Scene Circles(int count, int steps) {
    Scene s;
    s.steps = steps;
    s.pieces.push_back({Piece::Kind::Box, 0, -1, 30, 1, false});
    s.pieces.push_back({Piece::Kind::Box, -26, 40, 1, 40, false});
    s.pieces.push_back({Piece::Kind::Box, 26, 40, 1, 40, false});
    for (int i = 0; i < count; ++i) {
        const int row = i / kCircleColumns;
        const int column = i % kCircleColumns;
        const double x = -22.0 + column * 1.125 + (row % 7) * 0.0625;
        s.pieces.push_back({Piece::Kind::Circle, x, 1.0 + row * 1.125, 0.5, 0.5, true});
    }
    return s;
}

Scene Chain() {
    Scene s;
    s.steps = 600;
    s.chain = true;
    s.pieces.push_back({Piece::Kind::Edge, 0, 0, 40, 0, false});
    for (int i = 0; i < 50; ++i) {
        s.pieces.push_back({Piece::Kind::Box, 0.5 + i, 60, 0.6, 0.125, true, 20});
    }
    return s;
}

/// What a stepped scene looks like: the highest and lowest dynamic body, and how many sleep.
struct Outcome {
    double top = -1e9;
    double bottom = 1e9;
    int sleeping = 0;
    int bodies = 0;
};

// ---- the fixed-point world ----

class FixedSide {
public:
    explicit FixedSide(const Scene& scene) {
        const fp::AABB box{Vector2d(-100 * kOne, -100 * kOne), Vector2d(100 * kOne, 150 * kOne)};
        world_ = std::make_unique<fp::World>(box, Vector2d(0, -10 * kOne), true);
        fp::Body* previous = nullptr;
        for (const Piece& p : scene.pieces) {
            fp::BodyDef def;
            def.Position = Vector2d(Fix(p.x), Fix(p.y));
            fp::Body* body = world_->CreateBody(def);
            const int64_t density = p.dynamic ? Fix(p.density) : 0;
            if (p.kind == Piece::Kind::Box) {
                fp::PolygonDef shape;
                shape.SetAsBox(Fix(p.hx), Fix(p.hy));
                shape.Density = density;
                body->CreateFixture(shape);
            } else if (p.kind == Piece::Kind::Circle) {
                fp::CircleDef shape;
                shape.Radius = Fix(p.hx);
                shape.Density = density;
                body->CreateFixture(shape);
            } else {
                fp::EdgeDef shape;
                shape.Vertex1 = Vector2d(Fix(-p.hx), 0);
                shape.Vertex2 = Vector2d(Fix(p.hx), 0);
                body->CreateFixture(shape);
            }
            if (p.dynamic) {
                body->SetMassFromShapes();
                dynamic_.push_back(body);
            }
            if (scene.chain && previous != nullptr) {
                fp::RevoluteJointDef joint;
                const Vector2d anchor(Fix(p.x - 0.5), Fix(p.y));
                joint.Initialize(previous, body, anchor);
                world_->CreateJoint(joint);
            }
            previous = body;
        }
    }

    void Step() { world_->Step(kDt, kVelocityIterations, kPositionIterations); }

    [[nodiscard]] Outcome Look() const {
        Outcome o;
        for (const fp::Body* b : dynamic_) {
            const double y = FixedMath::FixToDouble(b->GetPosition().y);
            o.top = std::max(o.top, y);
            o.bottom = std::min(o.bottom, y);
            o.sleeping += b->IsSleeping() ? 1 : 0;
            ++o.bodies;
        }
        return o;
    }

private:
    static int64_t Fix(double metres) { return FixedMath::DoubleToFix(metres); }

    std::unique_ptr<fp::World> world_;
    std::vector<fp::Body*> dynamic_;
};

// ---- Box2D ----

class Box2DSide {
public:
    explicit Box2DSide(const Scene& scene) : world_(b2Vec2(0.0F, -10.0F)) {
        world_.SetAllowSleeping(true);
        b2Body* previous = nullptr;
        for (const Piece& p : scene.pieces) {
            b2BodyDef def;
            def.type = p.dynamic ? b2_dynamicBody : b2_staticBody;
            def.position.Set(static_cast<float>(p.x), static_cast<float>(p.y));
            b2Body* body = world_.CreateBody(&def);
            b2FixtureDef fixture;
            fixture.density = p.dynamic ? static_cast<float>(p.density) : 0.0F;
            b2PolygonShape box;
            b2CircleShape circle;
            b2EdgeShape edge;
            if (p.kind == Piece::Kind::Box) {
                box.SetAsBox(static_cast<float>(p.hx), static_cast<float>(p.hy));
                fixture.shape = &box;
            } else if (p.kind == Piece::Kind::Circle) {
                circle.m_radius = static_cast<float>(p.hx);
                fixture.shape = &circle;
            } else {
                edge.SetTwoSided(b2Vec2(static_cast<float>(-p.hx), 0.0F), b2Vec2(static_cast<float>(p.hx), 0.0F));
                fixture.shape = &edge;
            }
            body->CreateFixture(&fixture);
            if (p.dynamic) {
                dynamic_.push_back(body);
            }
            if (scene.chain && previous != nullptr) {
                b2RevoluteJointDef joint;
                joint.Initialize(previous, body, b2Vec2(static_cast<float>(p.x - 0.5), static_cast<float>(p.y)));
                world_.CreateJoint(&joint);
            }
            previous = body;
        }
    }

    void Step() { world_.Step(kDtF, kVelocityIterations, kPositionIterations); }

    [[nodiscard]] Outcome Look() const {
        Outcome o;
        for (const b2Body* b : dynamic_) {
            const double y = b->GetPosition().y;
            o.top = std::max(o.top, y);
            o.bottom = std::min(o.bottom, y);
            o.sleeping += b->IsAwake() ? 0 : 1;
            ++o.bodies;
        }
        return o;
    }

private:
    b2World world_;
    std::vector<b2Body*> dynamic_;
};

/// The step after which every dynamic body of the scene sleeps (untimed); `limit` when they never
/// all do within it.
template <class Side>
int StepsToSleep(const Scene& scene, int limit) {
    Side side(scene);
    for (int i = 1; i <= limit; ++i) {
        side.Step();
        const Outcome o = side.Look();
        if (o.sleeping == o.bodies) {
            return i;
        }
    }
    return limit;
}

// ---- the benchmarks ----

constexpr const char* kPyramidAwakeOurs = "FixPhy pyramid awake step";
constexpr const char* kPyramidAwakeTheirs = "Box2D pyramid awake step";

/// Whether a stepped scene did what it should, by its name.
bool Simulated(const std::string& scene, const Outcome& o, int expectedBodies) {
    if (o.bodies != expectedBodies) {
        return false;
    }
    if (scene == "pyramid") {
        return o.top > 19.0 && o.bottom > 0.3;  // still standing, its top box near y = 19.75
    }
    if (scene == "chain") {
        return o.bottom < 30.0;  // swung down from y = 60
    }
    if (scene == "circles") {
        return o.bottom > 0.2 && o.bottom < 0.8 && o.top < 40.0;  // on the floor, fallen together
    }
    return o.bottom < 20.0;  // the first 100 steps: the lowest rows have landed
}

/// Steps the scene in both worlds, one whole scene after the other, `Iterations` times.
void RunScene(benchmark::State& state, const std::string& name, const std::string& label, const Scene& scene) {
    const int bodies = static_cast<int>(scene.pieces.size()) - (scene.chain ? 1 : (name == "pyramid" ? 1 : 3));
    Outcome ours;
    Outcome theirs;
    {
        bench::PairedSides sides(state, "FixPhy " + label, "Box2D " + label, scene.steps);
        for (auto _ : state) {
            {
                FixedSide fixed(scene);
                sides.Time(0, [&] {
                    for (int i = 0; i < scene.steps; ++i) {
                        fixed.Step();
                    }
                });
                ours = fixed.Look();
            }
            {
                Box2DSide box2d(scene);
                sides.Time(1, [&] {
                    for (int i = 0; i < scene.steps; ++i) {
                        box2d.Step();
                    }
                });
                theirs = box2d.Look();
            }
        }
    }
    bench::Check(state, Simulated(name, ours, bodies), "the fixed-point world simulated the " + label);
    bench::Check(state, Simulated(name, theirs, bodies), "Box2D simulated the " + label);
    state.counters["sleeping"] = ours.sleeping;
    state.counters["sleeping Box2D"] = theirs.sleeping;
}

void BM_Pyramid(benchmark::State& state) { RunScene(state, "pyramid", "pyramid", Pyramid()); }

// The pyramid's steps while it is awake: each world steps the scene until every body of its own
// sleeps (a number of steps found untimed first, the same on every run), and its time per step is
// its time over those steps. The goal is set on this ratio rather than on the whole run's.
void BM_PyramidAwake(benchmark::State& state) {
    const Scene scene = Pyramid();
    const int oursAwake = StepsToSleep<FixedSide>(scene, scene.steps);
    const int theirsAwake = StepsToSleep<Box2DSide>(scene, scene.steps);
    Outcome ours;
    Outcome theirs;
    {
        bench::PairedSides sides(state, kPyramidAwakeOurs, kPyramidAwakeTheirs, oursAwake, theirsAwake);
        for (auto _ : state) {
            {
                FixedSide fixed(scene);
                sides.Time(0, [&] {
                    for (int i = 0; i < oursAwake; ++i) {
                        fixed.Step();
                    }
                });
                ours = fixed.Look();
            }
            {
                Box2DSide box2d(scene);
                sides.Time(1, [&] {
                    for (int i = 0; i < theirsAwake; ++i) {
                        box2d.Step();
                    }
                });
                theirs = box2d.Look();
            }
        }
    }
    bench::Check(state, oursAwake < scene.steps && ours.sleeping == ours.bodies,
                 "the fixed-point pyramid fell asleep within its steps");
    bench::Check(state, theirsAwake < scene.steps && theirs.sleeping == theirs.bodies,
                 "the Box2D pyramid fell asleep within its steps");
    state.counters["awake steps"] = oursAwake;
    state.counters["awake steps Box2D"] = theirsAwake;
}
void BM_FallingCircles(benchmark::State& state) { RunScene(state, "circles", "1000 circles", Circles(1000, 300)); }
void BM_Chain(benchmark::State& state) { RunScene(state, "chain", "chain", Chain()); }
void BM_CirclesFirstSteps(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    RunScene(state, "first", "circles " + std::to_string(count), Circles(count, 100));
}

// One iteration is a whole scene; the three repetitions give each side three of them.
BENCHMARK(BM_Pyramid)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PyramidAwake)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FallingCircles)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Chain)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CirclesFirstSteps)->Arg(250)->Arg(500)->Arg(1000)->Arg(2000)->Iterations(1)->Unit(benchmark::kMillisecond);

const char* const kScenes[] = {"pyramid",     "1000 circles", "chain",       "circles 250",
                               "circles 500", "circles 1000", "circles 2000"};

}  // namespace

int main(int argc, char** argv) {
    bench::RatioReporter reporter(bench::TimeBase::Cpu);
    for (const char* scene : kScenes) {
        // The pyramid's whole run is reported, its goal set per awake step (see the summary).
        if (std::string(scene) != "pyramid") {
            reporter.RatioGoal(std::string("FixPhy ") + scene, std::string("Box2D ") + scene, 2.0);
        }
    }
    reporter.RatioGoal(kPyramidAwakeOurs, kPyramidAwakeTheirs, 2.0);
    reporter.RatioGoal("FixPhy circles 2000", "FixPhy circles 1000", 2.5);
    return bench::RunBenchmarks(argc, argv, reporter, [&] {
        std::printf("\nsummary (CPU time of Step per step, fastest of three repetitions per side)\n");
        for (const char* scene : kScenes) {
            const bench::RatioReporter::Result* ours = reporter.Find(std::string("FixPhy ") + scene);
            const bench::RatioReporter::Result* theirs = reporter.Find(std::string("Box2D ") + scene);
            if (ours && theirs) {
                std::printf("%-14s fixed point %9.1f us   Box2D %9.1f us   ratio %.2f\n", scene, ours->time * 1e3,
                            theirs->time * 1e3, ours->time / theirs->time);
            }
        }
        bench::PrintRatio(reporter, "FixPhy circles 2000", "FixPhy circles 1000");
        bench::PrintRatio(reporter, "Box2D circles 2000", "Box2D circles 1000");
        bench::PrintRatio(reporter, kPyramidAwakeOurs, kPyramidAwakeTheirs);
        std::printf("%-14s whole run of %d steps: ratio %.2f (reported; the goal is per awake step)\n", "pyramid",
                    Pyramid().steps, reporter.Ratio("FixPhy pyramid", "Box2D pyramid").value_or(0.0));
        std::printf(
            "\nWhat the fixed point costs: every product of two values is a 64-bit multiply followed by a\n"
            "division by 1,000,000 (a multiply-high, shifts and a sign fix: several times a float multiply),\n"
            "every quotient a 64-bit division, every length and rotation an exact integer root and every\n"
            "rotation a sine series, where Box2D has one float instruction each. That buys the same bits on\n"
            "every device and compiler, which the floating-point world cannot promise. A stack also stays\n"
            "awake longer: its contact points are solved one after the other, where Box2D 2.4 solves the\n"
            "two points of a manifold as one block and settles sooner.\n");
    });
}
