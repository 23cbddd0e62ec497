// One world-map frame with 200 marching lines, each carriage driven by its tween and both lines
// following it, against a flat loop that moves the same carriages and writes the same line points
// in the same run. The frame must take at most five times the loop and allocate nothing.
#include <cstdint>
#include <cstdio>
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"
#include "engine/core/GlobalState.h"
#include "engine/core/Log.h"
#include "engine/gfx/LineRenderer.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Material.h"
#include "engine/ui/UiAssets.h"
#include "engine/ui/UiTypeTable.h"
#include "support/AllocationCounter.h"
#include "support/BenchSupport.h"
#include "worldmap/view/SlgPathController.h"

namespace {

using namespace wendle;

constexpr int kPaths = 200;
constexpr double kFrame = 1.0 / 60;

// A map with 200 long marches on their way, made from one line template as the pool does.
struct MarchScene {
    eng::Engine engine;
    std::vector<SlgPathController*> lines;

    MarchScene() {
        eng::Logger::SetConsole(false);
        engine.Get<eng::UiAssets>();         // the built-in shaders
        (void)eng::UiTypeTable::Instance();  // copies of the templates take their renderers' fields
        auto shader = eng::Shader::Find("Sprites/Default");
        eng::SceneObject* carriage = eng::SceneObject::Create("carriage");
        carriage->SetActive(false);
        eng::SceneObject* tmpl = eng::SceneObject::Create("pathRender");
        tmpl->SetActive(false);
        tmpl->AddComponent<eng::LineRenderer>()->SetSharedMaterial(eng::Material::Create(shader, "line"));
        eng::SceneObject* passed = eng::SceneObject::Create(SlgPathController::kPassRendererName, tmpl);
        passed->AddComponent<eng::LineRenderer>()->SetSharedMaterial(eng::Material::Create(shader, "passed"));
        tmpl->AddComponent<SlgPathController>()->_baseCarriage = eng::Ref<eng::SceneObject>(carriage);
        for (int i = 0; i < kPaths; ++i) {
            eng::SceneObject* o = eng::Instantiate(*tmpl);
            o->SetActive(true);
            auto* line = o->GetComponent<SlgPathController>();
            PathInfo march;
            march.Id = i + 1;
            march.Start = {i % 20 * 10, i / 20 * 10, 0};
            march.End = {march.Start.x + 40, march.Start.y + 25, 0};
            march.Waypoints = {march.Start, march.End};
            march.Style = PathType::Recon;
            march.Lifetime = 1e6F;  // far from its arrival for the whole run
            march.PassRatio = 0.1F;
            line->UpdatePath(march, false);
            lines.push_back(line);
        }
        engine.Frame(kFrame);  // tweens start in the frame after they are made
        engine.Frame(kFrame);
    }
    ~MarchScene() { eng::ResetGlobalState(); }
    MarchScene(const MarchScene&) = delete;
    MarchScene& operator=(const MarchScene&) = delete;
};

void BM_MarchFrame(benchmark::State& state) {
    MarchScene scene;
    const eng::Vector3 before = scene.lines[0]->Carriage()->transform().position();
    scene.engine.Frame(kFrame);
    const eng::Vector3 after = scene.lines[0]->Carriage()->transform().position();
    bench::Check(state, after.x > before.x, "the carriages move");
    bench::Check(state, scene.lines[0]->_lineRenderer->GetPosition(0) == after, "the lines follow them");
    {
        bench::AllocationMeter meter(state);
        for (auto _ : state) {
            scene.engine.Frame(kFrame);
        }
    }
}

// The same writes without components or tweens: each carriage moved along its route by the
// elapsed share, and the same four line points written.
void BM_FlatPositionLoop(benchmark::State& state) {
    MarchScene scene;
    struct Flat {
        eng::Transform* carriage;
        eng::LineRenderer* line;
        eng::LineRenderer* passed;
        eng::Vector3 start;
        eng::Vector3 end;
        float seconds;
    };
    std::vector<Flat> flat;
    for (SlgPathController* c : scene.lines) {
        flat.push_back({&c->Carriage()->transform(), c->_lineRenderer.get(), c->_passedLineRenderer.get(), c->_startPos,
                        c->_endPos, c->_currentLifetime});
    }
    float elapsed = 0;
    for (auto _ : state) {
        elapsed += static_cast<float>(kFrame);
        for (const Flat& f : flat) {
            const eng::Vector3 here = eng::Vector3::LerpUnclamped(f.start, f.end, elapsed / f.seconds);
            f.carriage->SetPosition(here);
            f.line->SetPosition(0, here);
            f.line->SetPosition(1, f.end);
            f.passed->SetPosition(0, f.start);
            f.passed->SetPosition(1, here);
        }
        benchmark::ClobberMemory();
    }
}

BENCHMARK(BM_MarchFrame);
BENCHMARK(BM_FlatPositionLoop);

}  // namespace

int main(int argc, char** argv) {
    bench::RatioReporter reporter(bench::TimeBase::Cpu);
    reporter.RatioGoal("BM_MarchFrame", "BM_FlatPositionLoop", 5.0);
    reporter.AllocGoal("BM_MarchFrame", 0);
    return bench::RunBenchmarks(argc, argv, reporter, [&] {
        std::printf(
            "\nsummary (ratio = frame of 200 marching lines / flat loop over the same positions, same run; "
            "goal <= 5)\n");
        bench::PrintRatio(reporter, "BM_MarchFrame", "BM_FlatPositionLoop");
    });
}
