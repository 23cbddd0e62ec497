// The presentation syncs of one frame: 5,000 single sprites and 1,000 buildings of three sprite
// layers, every sync system of the presentation stage run as the world runs them, against a raw
// loop over the same entities doing the same reads and the same writes through the entity
// manager (the place, scale, rotation and depth of every single sprite; place, scale, depth,
// frame data and colour of every building layer). In these frames no colour or frame of a single
// sprite was written, so the change-filtered syncs pass over every block; the benchmark checks
// they did (a marker colour on the render entities survives the timed frames and a last frame
// after every single sprite moved), that a colour written afterwards reaches its sprite in the
// next frame, and that both sides leave the render entities holding the same values.
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "ecs/factory/Archetype.h"
#include "ecs/Lifetime.gen.h"
#include "ecs/Placement.gen.h"
#include "ecs/presentation/BuildingSpriteSyncPosScaleLayerSystem.h"
#include "ecs/presentation/DefSpriteSyncColorSystem.h"
#include "ecs/presentation/DefSpriteSyncPosScaleLayerSystem.h"
#include "ecs/presentation/DefSpriteSyncSpriteSystem.h"
#include "ecs/presentation/ItemSpriteSyncPosScaleLayerSystem.h"
#include "ecs/presentation/ItemSpriteSyncSpriteSystem.h"
#include "ecs/render/SpriteComponents.h"
#include "ecs/Sprites.gen.h"
#include "ecs/UnitState.gen.h"
#include "engine/ecs/World.h"
#include "support/BenchSupport.h"

namespace {

using namespace eng::ecs;
using namespace wendle;

constexpr int kSingles = 5000;
constexpr int kBuildings = 1000;
constexpr int kLayers = 3;
const SpriteColor kMarker{{0.25f, 0.5f, 0.75f, 0.125f}};  // a colour no sync writes here

struct SyncWorld {
    World world{"bench"};
    std::vector<Entity> singles, buildings;

    SyncWorld() {
        (void)world.AddSystem<DefSpriteSyncPosScaleLayerSystem>(Placement::In<PresentationStage>());
        (void)world.AddSystem<DefSpriteSyncColorSystem>(Placement::In<PresentationStage>());
        (void)world.AddSystem<DefSpriteSyncSpriteSystem>(Placement::In<PresentationStage>());
        (void)world.AddSystem<ItemSpriteSyncPosScaleLayerSystem>(Placement::In<PresentationStage>());
        (void)world.AddSystem<BuildingSpriteSyncPosScaleLayerSystem>(Placement::In<PresentationStage>());
        (void)world.AddSystem<ItemSpriteSyncSpriteSystem>(Placement::In<PresentationStage>());
        EntityManager& em = world.Entities();
        const std::vector<TypeId> spriteTypes = *Archetype::GetArchetype(Archetype::E_Archetype::Sprite);
        std::vector<TypeId> singleTypes(Archetype::DefSpriteTypes().begin(), Archetype::DefSpriteTypes().end());
        singleTypes.push_back(TypeOf<SpriteCreated>());
        std::vector<TypeId> buildingTypes = *Archetype::GetArchetype(Archetype::E_Archetype::Building);
        buildingTypes.push_back(TypeOf<SpriteCreated>());
        for (int i = 0; i < kSingles; ++i) {
            const Entity e = em.CreateEntityOf(singleTypes);
            const Entity sprite = em.CreateEntityOf(spriteTypes);
            em.WriteComponent<Position>(e).position = {static_cast<float>(i % 100), static_cast<float>(i / 100) * 0.1f};
            em.SetComponent(e, Scale{{1, 1}});
            em.WriteComponent<Rotate>(e).angle = i % 360;
            em.SetComponent(e, DepthSort{1, static_cast<float>(i % 7)});
            DefSprite& d = em.WriteComponent<DefSprite>(e);
            d.sprite = sprite;
            d.offset = {static_cast<float>(i % 5), 2};
            singles.push_back(e);
        }
        for (int i = 0; i < kBuildings; ++i) {
            const Entity e = em.CreateEntityOf(buildingTypes);
            em.WriteComponent<Position>(e).position = {static_cast<float>(i % 40), static_cast<float>(i / 40) * 0.5f};
            em.SetComponent(e, Scale{{1, 1}});
            em.SetComponent(e, DepthSort{2, 3});
            em.WriteComponent<Size>(e).sizeY = 2;
            em.WriteComponent<UserDefColor>(e).color = eng::Color{1, 1, 1, 1};
            auto layers = em.GetList<ItemSprite>(e);
            for (int l = 0; l < kLayers; ++l) {
                ItemSprite layer;
                layer.sprite = em.CreateEntityOf(spriteTypes);
                layer.offset = {static_cast<float>(l), 0};
                layer.spriteData.spriteRect = {static_cast<float>(l * 32), 0, 32, 48};
                layer.spriteData.pivot = {0.5f, 0};
                layers.push_back(layer);
            }
            buildings.push_back(e);
        }
    }

    // What the simulation writes between frames: every single sprite moves a little.
    void Move(int frame) {
        EntityManager& em = world.Entities();
        for (size_t i = 0; i < singles.size(); ++i) {
            em.WriteComponent<Position>(singles[i]).position.x = static_cast<float>(i % 100 + frame % 3);
        }
    }

    // What the render entities hold: a sum over every written value.
    [[nodiscard]] double Checksum() const {
        const EntityManager& em = world.Entities();
        double sum = 0;
        auto add = [&](Entity sprite) {
            sum += em.GetComponent<SpritePosition>(sprite).pos.x + em.GetComponent<SpritePosition>(sprite).pos.y +
                   em.GetComponent<SpriteScale>(sprite).scale.x + em.GetComponent<SpriteSortingLayer>(sprite).layer.x +
                   em.GetComponent<SpriteSortingLayer>(sprite).layer.y + em.GetComponent<SpriteRotateZ>(sprite).angleZ +
                   em.GetComponent<SpriteAtlasRect>(sprite).rect.x + em.GetComponent<SpriteColor>(sprite).color.a;
        };
        for (Entity e : singles) {
            add(em.GetComponent<DefSprite>(e).sprite);
        }
        for (Entity e : buildings) {
            for (const ItemSprite& layer : em.ReadList<ItemSprite>(e)) {
                add(layer.sprite);
            }
        }
        return sum;
    }

    // Render entities whose scale a sync wrote (they are made with scale 0).
    [[nodiscard]] int Scaled() const {
        const EntityManager& em = world.Entities();
        int scaled = 0;
        auto count = [&](Entity sprite) { scaled += em.GetComponent<SpriteScale>(sprite).scale.x == 1 ? 1 : 0; };
        for (Entity e : singles) {
            count(em.GetComponent<DefSprite>(e).sprite);
        }
        for (Entity e : buildings) {
            for (const ItemSprite& layer : em.ReadList<ItemSprite>(e)) {
                count(layer.sprite);
            }
        }
        return scaled;
    }

    void MarkSingleColours() {
        EntityManager& em = world.Entities();
        for (Entity e : singles) {
            em.SetComponent(em.GetComponent<DefSprite>(e).sprite, kMarker);
        }
    }
    [[nodiscard]] int MarkedSingles() const {
        const EntityManager& em = world.Entities();
        int marked = 0;
        for (Entity e : singles) {
            const eng::Color c = em.GetComponent<SpriteColor>(em.GetComponent<DefSprite>(e).sprite).color;
            marked += c.r == kMarker.color.r && c.a == kMarker.color.a ? 1 : 0;
        }
        return marked;
    }
};

// The same reads and writes as the syncs, one entity after another, with no system, query or
// change filter around them.
void RawSyncs(SyncWorld& w) {
    EntityManager& em = w.world.Entities();
    for (Entity e : w.singles) {
        const Position& position = em.GetComponent<Position>(e);
        const DefSprite& sprite = em.GetComponent<DefSprite>(e);
        if (!em.Exists(sprite.sprite) || !em.HasComponent<SpriteSortingLayer>(sprite.sprite)) {
            continue;
        }
        const Scale& scale = em.GetComponent<Scale>(e);
        const DepthSort& depthSort = em.GetComponent<DepthSort>(e);
        const eng::Vector2 offset = position.overrideSpriteOffset
                                        ? eng::Vector2{}
                                        : eng::Vector2{sprite.offset.x * 0.01f, sprite.offset.y * 0.01f};
        const eng::Vector2 p{position.position.x + offset.x, position.position.y + offset.y};
        em.SetComponent(sprite.sprite, SpritePosition{{p.x, p.y, 0, 0}});
        em.SetComponent(sprite.sprite, SpriteScale{{scale.scale.x, scale.scale.y, 0, 0}});
        em.SetComponent(sprite.sprite, SpriteRotateZ{static_cast<float>(em.GetComponent<Rotate>(e).angle)});
        const float depth = 1.0f - ((p.y - depthSort.offsetSortingY * 0.01f + 10.0f) / 20.0f + 0.0f);
        SpriteSortingLayer& layer = em.WriteComponent<SpriteSortingLayer>(sprite.sprite);
        layer.layer.x = static_cast<float>(depthSort.sortingLayer);
        layer.layer.y = depth;
    }
    for (Entity e : w.buildings) {
        const Position& position = em.GetComponent<Position>(e);
        const Scale& scale = em.GetComponent<Scale>(e);
        const DepthSort& depthSort = em.GetComponent<DepthSort>(e);
        const float c0 = position.position.y - depthSort.offsetSortingY * 0.01f - em.GetComponent<Size>(e).sizeY * 0.5f;
        const auto layers = em.ReadList<ItemSprite>(e);
        for (size_t i = 0; i < layers.size(); ++i) {
            const Entity sprite = layers[i].sprite;
            if (!em.Exists(sprite) || !em.HasComponent<SpriteSortingLayer>(sprite)) {
                continue;
            }
            const eng::Vector2 offset = position.overrideSpriteOffset
                                            ? eng::Vector2{}
                                            : eng::Vector2{layers[i].offset.x * 0.01f, layers[i].offset.y * 0.01f};
            em.SetComponent(sprite,
                            SpritePosition{{position.position.x + offset.x, position.position.y + offset.y, 0, 0}});
            em.SetComponent(sprite, SpriteScale{{scale.scale.x, scale.scale.y, 0, 0}});
            const float ci = c0 - 0.001f * static_cast<float>(i);
            SpriteSortingLayer& layer = em.WriteComponent<SpriteSortingLayer>(sprite);
            layer.layer.x = static_cast<float>(depthSort.sortingLayer);
            layer.layer.y = 1.0f - ((ci + 10.0f) / 20.0f + 0.0f);
        }
        const eng::Color color = em.GetComponent<UserDefColor>(e).color;
        for (const ItemSprite& layer : layers) {
            if (!em.Exists(layer.sprite) || !em.HasComponent<SpriteAtlasRect>(layer.sprite)) {
                continue;
            }
            const SpriteBaseData& d = layer.spriteData;
            em.SetComponent(layer.sprite,
                            SpriteAtlasRect{{d.spriteRect.x, d.spriteRect.y, d.spriteRect.width, d.spriteRect.height}});
            em.SetComponent(layer.sprite, SpriteSize{{d.spriteRect.width, d.spriteRect.height, 0, 0}});
            em.SetComponent(layer.sprite, SpritePivot{{d.pivot.x, d.pivot.y, 0, 0}});
            em.SetComponent(layer.sprite, SpriteFlip{{d.flipX ? -1.0f : 1.0f, d.flipY ? -1.0f : 1.0f, 0, 0}});
            em.SetComponent(layer.sprite, SpriteColor{color});
        }
    }
}

void BM_SpriteSyncs(benchmark::State& state) {
    SyncWorld w;
    w.world.RunPresentation(0.033);  // the first frame writes everything
    w.MarkSingleColours();
    for (auto _ : state) {
        w.world.RunPresentation(0.033);
    }
    w.Move(1);  // a last frame after the simulation moved every single sprite, on both sides
    w.world.RunPresentation(0.033);
    if (!::bench::Check(state, w.Scaled() == kSingles + kBuildings * kLayers, "a render entity was not synced") ||
        !::bench::Check(state, w.MarkedSingles() == kSingles,
                        "a single sprite's colour was synced though nothing wrote it")) {
        return;
    }
    ::bench::Keep("syncs", w.Checksum());
    // A colour written now reaches its sprite in the next frame.
    EntityManager& em = w.world.Entities();
    em.WriteComponent<UserDefColor>(w.singles.front()).color = eng::Color{1, 0, 0, 1};
    w.world.RunPresentation(0.033);
    const eng::Color c = em.GetComponent<SpriteColor>(em.GetComponent<DefSprite>(w.singles.front()).sprite).color;
    ::bench::Check(state, c.r == 1 && c.g == 0, "a written colour was not synced");
}
BENCHMARK(BM_SpriteSyncs)->Unit(benchmark::kMicrosecond);

void BM_RawSyncLoop(benchmark::State& state) {
    SyncWorld w;
    RawSyncs(w);
    w.MarkSingleColours();
    for (auto _ : state) {
        RawSyncs(w);
    }
    w.Move(1);
    RawSyncs(w);
    if (!::bench::Check(state, w.Scaled() == kSingles + kBuildings * kLayers, "a render entity was not written")) {
        return;
    }
    ::bench::Keep("raw", w.Checksum());
}
BENCHMARK(BM_RawSyncLoop)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    ::bench::RatioReporter reporter(::bench::TimeBase::Cpu);
    reporter.RatioGoal("BM_SpriteSyncs", "BM_RawSyncLoop", 1.5);
    reporter.SameResult("syncs", "raw", 1e-9);
    return ::bench::RunBenchmarks(argc, argv, reporter, [&] {
        std::printf("\n");
        ::bench::PrintRatio(reporter, "BM_SpriteSyncs", "BM_RawSyncLoop");
    });
}
