// Pooled scene objects against fresh copies: handing a pooled clone of a 20-node template out and
// back (keyed pool) against copying the same template and destroying the copy at once, with the
// heap allocations per pair (the target for the pool, once warm, is none). Both loops run a frame
// every 64 pairs, as a game would between them. Goal: no allocation for the pool; both check that
// each row is a whole copy of the template.
#include <cstdio>
#include <map>
#include <memory>
#include <string>

#include <benchmark/benchmark.h>

#include "engine/assets/AssetSystem.h"
#include "engine/assets/Package.h"
#include "engine/core/Engine.h"
#include "engine/core/GlobalState.h"
#include "engine/core/Log.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "support/AllocationCounter.h"
#include "ui/common/resources/GameObjectPoolMgr.h"
#include "ui/common/resources/ResourceManager.h"

namespace {

constexpr const char* kKey = "bench/row";

// A list row of 20 nodes: the root, six cells of an image and a label each, and a badge.
std::string RowLayout() {
    std::string cells;
    for (int i = 0; i < 6; ++i) {
        cells += std::string(i ? "," : "") + R"({"name":"Cell)" + std::to_string(i) + R"(","transform":{"position":[)" +
                 std::to_string(i * 40) +
                 R"(,0,0]},"children":[{"name":"Icon","components":[{"type":"Image"}]},)"
                 R"({"name":"Label","components":[{"type":"Text","fields":{"text":"row"}}]}]})";
    }
    return R"({"name":"Row","components":[{"type":"Image"}],"children":[)" + cells +
           R"(,{"name":"Badge","components":[{"type":"Image"}]}]})";
}

// One package holding the row's layout in memory.
class MemoryPackage final : public eng::Package {
public:
    explicit MemoryPackage(std::map<std::string, std::string> files)
        : eng::Package(MakeManifest(files)), files_(std::move(files)) {}

protected:
    eng::Result<std::string> ReadAsset(const std::string& location) override {
        auto it = files_.find(location);
        if (it == files_.end()) {
            return eng::Fail("no " + location);
        }
        return it->second;
    }

private:
    static eng::PackageManifest MakeManifest(const std::map<std::string, std::string>& files) {
        eng::PackageManifest m;
        m.package = "DefaultPackage";
        eng::BundleInfo all;
        all.name = "all";
        for (const auto& [location, bytes] : files) {
            all.assets.push_back(location);
        }
        m.bundles.push_back(std::move(all));
        return m;
    }

    std::map<std::string, std::string> files_;  // location -> bytes
};

// An engine with the row's package, a pool manager and a parent for the rows.
struct PoolScene {
    eng::Engine engine;
    eng::Transform* parent = nullptr;
    int pairs = 0;  // pairs since the start, for Breathe

    PoolScene() {
        eng::Logger::SetConsole(false);
        eng::AssetSystem::Get().AddPackage(std::make_unique<MemoryPackage>(std::map<std::string, std::string>{
            {wendle::ResourceManager::PackagePath(std::string(kKey) + ".layout"), RowLayout()}}));
        eng::SceneObject::Create("Pools")->AddComponent<wendle::GameObjectPoolMgr>();
        parent = &eng::SceneObject::Create("List")->transform();
        engine.Frame(1.0 / 60);
    }
    ~PoolScene() { eng::ResetGlobalState(); }

    // A frame now and then, as a game has between its hand-outs: the scene buries what was
    // destroyed and compacts its lists only at the end of a frame.
    void Breathe() {
        if (++pairs % 64 == 0) {
            engine.Frame(1.0 / 60);
        }
    }
    PoolScene(const PoolScene&) = delete;
    PoolScene& operator=(const PoolScene&) = delete;
};

// Nodes of the tree under `t`, itself included.
size_t Nodes(const eng::Transform& t) {
    size_t n = 1;
    for (size_t i = 0; i < t.ChildCount(); ++i) {
        n += Nodes(*t.GetChild(i));
    }
    return n;
}

// Nodes of a fresh copy of the row template: what a pooled row must have too.
size_t TemplateNodes() {
    eng::SceneObject* original = wendle::ResourceManager::Load(kKey);
    return original ? Nodes(original->transform()) : 0;
}

void BM_PoolAllocRecycle(benchmark::State& state) {
    PoolScene scene;
    for (int i = 0; i < 16; ++i) {  // the template, the clone and every set and list at working size
        wendle::GameObjectPoolMgr::Recycle(wendle::GameObjectPoolMgr::Alloc(kKey, scene.parent));
    }
    if (!wendle::GameObjectPoolMgr::Peek(kKey)) {
        state.SkipWithError("the row template did not load");
        return;
    }
    size_t nodes = 0;
    {
        bench::AllocationMeter meter(state);
        for (auto _ : state) {
            eng::SceneObject* row = wendle::GameObjectPoolMgr::Alloc(kKey, scene.parent);
            benchmark::DoNotOptimize(row);
            nodes = Nodes(row->transform());
            wendle::GameObjectPoolMgr::Recycle(row);
            scene.Breathe();
        }
    }
    bench::Check(state, nodes > 1 && nodes == TemplateNodes(), "a pooled row is not a whole copy of the template");
}
BENCHMARK(BM_PoolAllocRecycle);

void BM_InstantiateDestroy(benchmark::State& state) {
    PoolScene scene;
    eng::SceneObject* original = wendle::ResourceManager::Load(kKey);
    if (!original) {
        state.SkipWithError("the row template did not load");
        return;
    }
    for (int i = 0; i < 16; ++i) {
        eng::DestroyImmediate(eng::Instantiate(*original, scene.parent));
    }
    size_t nodes = 0;
    {
        bench::AllocationMeter meter(state);
        for (auto _ : state) {
            eng::SceneObject* row = eng::Instantiate(*original, scene.parent);
            benchmark::DoNotOptimize(row);
            nodes = Nodes(row->transform());
            eng::DestroyImmediate(row);
            scene.Breathe();
        }
    }
    bench::Check(state, nodes > 1 && nodes == Nodes(original->transform()), "a copy is not the whole template");
}
BENCHMARK(BM_InstantiateDestroy);

void PrintSummary(const bench::RatioReporter& reporter) {
    std::printf("\nsummary (same run)\n");
    bench::PrintRatio(reporter, "BM_PoolAllocRecycle", "BM_InstantiateDestroy");
    if (const auto* p = reporter.Find("BM_PoolAllocRecycle")) {
        std::printf("allocations per pooled hand-out and hand-back: %.2f (target 0)\n", p->allocs);
    }
    if (const auto* c = reporter.Find("BM_InstantiateDestroy")) {
        std::printf("allocations per copy and destruction: %.2f\n", c->allocs);
    }
}

}  // namespace

int main(int argc, char** argv) {
    bench::RatioReporter reporter(bench::TimeBase::Cpu);
    reporter.AllocGoal("BM_PoolAllocRecycle", 0);  // a warm pool hands rows out and back for nothing
    return bench::RunBenchmarks(argc, argv, reporter, [&] { PrintSummary(reporter); });
}
