// The instanced sprite renderer's upload: render entities of four materials drawn frame after
// frame (the nine per-instance arrays of every block copied into that block's material copy and
// the frame's draw list) against the straight copies of the same blocks' columns into arrays of
// the same layout, at 2,000 and 10,000 entities, the two timed in turn in pieces of 160,000
// entities' work (80 frames at 2,000, 16 at 10,000). The upload may take twice the straight
// copies, and after warm-up a frame allocates nothing.
// The straight copies are the floor for this work: every draw carries its own block's arrays, so
// a frame is one copy per block and binding (72 at 2,000 entities: 8 blocks of 9 columns) and
// no fewer. One memcpy of all the frame's bytes is timed beside them for reference only: in the
// second-level cache it runs near the cache's peak, and each of the 72 small copies pays the copy
// routine's set-up and its first and last lines, which made the straight copies 1.8 times that
// memcpy at 2,000 entities (1.2 at 10,000, out of that cache). What the renderer adds to them,
// finding each material's blocks and filling its draws, came to 1.2 to 1.3 times the copies.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <map>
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

// What the upload must produce, written straight: the render entities' blocks, found once, and
// per block one array per binding (256 instances wide, on a cache line, as the renderer's), each
// filled by one copy of the block's column. This is the least a frame can do for the layout the
// draws need (a block's arrays apart from every other block's), so its time is the upload's floor.
struct StraightCopies {
    struct Copy {
        const std::byte* from;
        float* to;
        size_t bytes;
    };
    std::vector<Copy> copies;
    std::vector<float> arrays;  // every block's arrays, each starting on a cache line

    explicit StraightCopies(EntityManager& em) {
        Query query(em, QueryDesc().With<SpriteRenderID>());
        const auto& bindings = SpriteFactory::RenderArchetypeStorage().PropertyMap();
        size_t floatsPerBlock = 0;
        for (const PropertyData& b : bindings) {
            floatsPerBlock += kMaxBlockCapacity * static_cast<size_t>(b.sizeofCPU) / sizeof(float);
        }
        std::vector<const Block*> blocks;
        query.ForEachBlock([&](BlockView& view) { blocks.push_back(&view.GetBlock()); });
        arrays.assign(blocks.size() * floatsPerBlock + 16, 0.0f);
        float* to = arrays.data();
        while (reinterpret_cast<uintptr_t>(to) % 64 != 0) {
            ++to;
        }
        for (const Block* block : blocks) {
            for (const PropertyData& b : bindings) {
                const int column = block->layout->ColumnOf(b.type);
                copies.push_back({block->ColumnData(static_cast<size_t>(column)), to,
                                  block->count * static_cast<size_t>(b.sizeofCPU)});
                to += kMaxBlockCapacity * static_cast<size_t>(b.sizeofCPU) / sizeof(float);
            }
        }
    }
    void Frame() {
        for (const Copy& c : copies) {
            std::memcpy(c.to, c.from, c.bytes);
        }
    }
    /// Instances copied: every binding's copies cover the same rows.
    [[nodiscard]] size_t Instances() const {
        size_t bytes = 0;
        for (const Copy& c : copies) {
            bytes += c.bytes;
        }
        return bytes / kInstanceBytes;
    }
};

// The least CPU time of a frame's memcpy of all the uploaded bytes in one go, by entity count: a
// reference printed beside the ratio, with no goal, as no draw could take its bytes from one array.
std::map<int64_t, double>& MemcpyFrameSeconds() {
    static std::map<int64_t, double> seconds;
    return seconds;
}
struct MemcpyFrame {
    int64_t entities;
    template <class Work>
    void Time(Work&& work, int frames) {
        const double t0 = ThreadSeconds();
        work();
        const double perFrame = (ThreadSeconds() - t0) / frames;
        auto [it, fresh] = MemcpyFrameSeconds().try_emplace(entities, perFrame);
        if (!fresh) {
            it->second = std::min(it->second, perFrame);
        }
    }
    static double ThreadSeconds() {
        timespec t{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
        return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
    }
};

// Uploading the frame's instances against the straight copies of the same blocks, a piece of each
// in turn, and one memcpy of the same bytes beside them for reference.
void BM_SpriteUploadVsStraightCopies(benchmark::State& state) {
    const int frames = static_cast<int>(kEntitiesPerPiece / state.range(0));
    UploadWorld w(static_cast<int>(state.range(0)));
    for (int i = 0; i < 3; ++i) {
        w.world.RunPresentation(0.033);  // registration, then every copy and draw slot exists
    }
    StraightCopies straight(w.world.Entities());
    const size_t bytes = static_cast<size_t>(state.range(0)) * kInstanceBytes;
    std::vector<std::byte> from(bytes, std::byte{1});
    std::vector<std::byte> to(bytes);
    const std::string n = std::to_string(state.range(0));
    MemcpyFrame memcpyFrame{state.range(0)};
    {
        ::bench::PieceAllocations allocations(state, frames);
        ::bench::PairedSides sides(state, "BM_SpriteUpload/" + n, "BM_StraightCopies/" + n, frames);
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
                    straight.Frame();
                    benchmark::ClobberMemory();
                }
            });
            memcpyFrame.Time(
                [&] {
                    for (int i = 0; i < frames; ++i) {
                        std::memcpy(to.data(), from.data(), bytes);
                        benchmark::ClobberMemory();
                    }
                },
                frames);
        }
    }
    benchmark::DoNotOptimize(to.data());
    const auto draws = SpriteFactory::RenderArchetypeStorage().Draws().Draws();
    int64_t drawn = 0;
    for (const DrawCall& d : draws) {
        drawn += d.count;
    }
    ::bench::Check(state, drawn == state.range(0), "every entity is drawn");
    ::bench::Check(state, straight.Instances() == static_cast<size_t>(state.range(0)),
                   "the straight copies cover every entity");
}
BENCHMARK(BM_SpriteUploadVsStraightCopies)->Arg(2000)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    ::bench::RatioReporter reporter(::bench::TimeBase::Cpu);
    for (const char* n : {"2000", "10000"}) {
        reporter.RatioGoal(std::string("BM_SpriteUpload/") + n, std::string("BM_StraightCopies/") + n, 2.0);
        reporter.AllocGoal(std::string("BM_SpriteUpload/") + n, 0);
    }
    return ::bench::RunBenchmarks(argc, argv, reporter, [&] {
        std::printf("\n");
        for (const char* n : {"2000", "10000"}) {
            ::bench::PrintRatio(reporter, std::string("BM_SpriteUpload/") + n, std::string("BM_StraightCopies/") + n);
        }
        for (const auto& [entities, seconds] : MemcpyFrameSeconds()) {
            const auto* straight = reporter.Find("BM_StraightCopies/" + std::to_string(entities));
            if (straight != nullptr && seconds > 0) {
                std::printf(
                    "reference: the straight copies of %lld entities take %.2fx one memcpy of their bytes "
                    "(%.2f us a frame)\n",
                    static_cast<long long>(entities), straight->time * 1e-6 / seconds, seconds * 1e6);
            }
        }
    });
}
