// The instanced sprite renderer's upload: render entities of four materials drawn frame after
// frame (the nine per-instance arrays of every block copied through the 256-entry scratch into
// the frame's draw list) against one memcpy of the same bytes, at 2,000 and 10,000 entities, the
// two timed in turn in pieces of 160,000 entities' work (80 frames at 2,000, 16 at 10,000).
// After warm-up a frame allocates nothing.
// At 2,000 entities the goal is missed (2.1 to 2.4 on a loaded machine): the bytes fit the core's
// second-level cache, where the one memcpy of 264 KB runs near the cache's peak, while a frame's
// upload is 72 copies of 1 or 4 KB (8 blocks of 9 arrays), each paying the copy routine's set-up
// and its first and last lines, some 40 cycles a copy: about a third of the frame. Those copies
// are the design (each block's draw carries its own material copy's arrays), so the goal stays
// and the miss is reported; at 10,000 entities, out of that cache, the ratio is about 1.5.
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "ecs/render/SpriteComponents.h"
#include "ecs/render/SpriteRender.h"
#include "engine/ecs/World.h"
#include "support/AllocationCounter.h"
#include "support/BenchSupport.h"

namespace {

using namespace eng::ecs;
using namespace wendle;

// Bytes of one render entity's nine uploaded components.
constexpr size_t kInstanceBytes = sizeof(SpriteRotateZ) + 8 * sizeof(eng::Vector4);

struct UploadWorld {
    World world{"bench"};
    explicit UploadWorld(int entities) {
        (void)world.AddSystem<SpriteRegisterSystem>(Placement::In<PresentationStage>());
        (void)world.AddSystem<SpriteRenderingSystem>(Placement::In<PresentationStage>().After<SpriteRegisterSystem>());
        std::vector<int32_t> ids;
        for (int m = 0; m < 4; ++m) {
            auto shader = std::make_shared<eng::Shader>();
            shader->name = "Custom/SpriteInstanced";
            auto material = eng::Material::Create(shader, "m" + std::to_string(m));
            material->SetRenderQueue(2000 + m);
            ids.push_back(SpriteRegisterSystem::RegisterSpriteMaterial(material));
        }
        EntityManager& em = world.Entities();
        for (int i = 0; i < entities; ++i) {
            const Entity e =
                em.CreateEntity<SpritePosition, SpriteRotateZ, SpriteSize, SpriteScale, SpriteColor, SpritePivot,
                                SpriteAtlasRect, SpriteFlip, SpriteSortingLayer, SpriteRenderRegister>();
            em.SetComponent(e, SpriteRenderRegister{ids[static_cast<size_t>(i % 4)]});
            em.SetComponent(e, SpritePosition{{static_cast<float>(i), 1, 0, 0}});
        }
    }
};

// Entities one piece of each side covers: uploads of N entities, or copies of their bytes, take
// turns (see PairedSides) in pieces of 160,000 entities' work each: in shorter pieces the upload
// pays more for finding its world again after the copy went through the caches.
constexpr int64_t kEntitiesPerPiece = 160000;

// Uploading the frame's instances against one memcpy of the same bytes, a piece of each in turn.
void BM_SpriteUploadVsMemcpySameBytes(benchmark::State& state) {
    const int frames = static_cast<int>(kEntitiesPerPiece / state.range(0));
    UploadWorld w(static_cast<int>(state.range(0)));
    for (int i = 0; i < 3; ++i) {
        w.world.RunPresentation(0.033);  // registration, then every copy and draw slot exists
    }
    const size_t bytes = static_cast<size_t>(state.range(0)) * kInstanceBytes;
    std::vector<std::byte> from(bytes, std::byte{1});
    std::vector<std::byte> to(bytes);
    const std::string n = std::to_string(state.range(0));
    {
        ::bench::PieceAllocations allocations(state, frames);
        ::bench::PairedSides sides(state, "BM_SpriteUpload/" + n, "BM_MemcpySameBytes/" + n, frames);
        for (auto _ : state) {
            sides.Time(0, [&] {
                allocations.Count([&] {
                    for (int i = 0; i < frames; ++i) {
                        w.world.RunPresentation(0.033);
                    }
                });
            });
            sides.Time(1, [&] {
                for (int i = 0; i < frames; ++i) {
                    std::memcpy(to.data(), from.data(), bytes);
                    benchmark::ClobberMemory();
                }
            });
        }
    }
    benchmark::DoNotOptimize(to.data());
    const auto draws = SpriteFactory::RenderArchetypeStorage().Draws().Draws();
    int64_t drawn = 0;
    for (const DrawCall& d : draws) {
        drawn += d.count;
    }
    ::bench::Check(state, drawn == state.range(0), "every entity is drawn");
}
BENCHMARK(BM_SpriteUploadVsMemcpySameBytes)->Arg(2000)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    ::bench::RatioReporter reporter(::bench::TimeBase::Cpu);
    for (const char* n : {"2000", "10000"}) {
        reporter.RatioGoal(std::string("BM_SpriteUpload/") + n, std::string("BM_MemcpySameBytes/") + n, 2.0);
        reporter.AllocGoal(std::string("BM_SpriteUpload/") + n, 0);
    }
    return ::bench::RunBenchmarks(argc, argv, reporter, [&] {
        std::printf("\n");
        for (const char* n : {"2000", "10000"}) {
            ::bench::PrintRatio(reporter, std::string("BM_SpriteUpload/") + n, std::string("BM_MemcpySameBytes/") + n);
        }
    });
}
