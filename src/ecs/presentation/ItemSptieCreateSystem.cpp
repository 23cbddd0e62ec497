// Creating the sprite layers of units and buildings from their item's sprite table.
#include "ecs/presentation/ItemSptieCreateSystem.h"

#include <set>
#include <string>
#include <vector>

#include "config/battle/UnitECSData.h"
#include "config/ConfigHelper.h"
#include "ecs/factory/Archetype.h"
#include "ecs/Lifetime.gen.h"
#include "ecs/Placement.gen.h"
#include "ecs/render/SpriteComponents.h"
#include "ecs/Sprites.gen.h"
#include "ecs/UnitState.gen.h"
#include "engine/core/GlobalState.h"
#include "engine/core/Log.h"
#include "engine/ecs/Query.h"
#include "util/game/StringMap.h"

namespace wendle {
namespace {

// Items whose table lacks a state's layer, logged once per (item, state, layer).
struct MissingLayers {
    std::set<std::tuple<int32_t, int32_t, int32_t>> logged;
};

// The layers of state `s`, or none (logged once) when the table lacks one of them.
bool LayersExist(const UnitECSData& data, int32_t itemId, int32_t s, int32_t n) {
    // With n = 0 the loop does not run and the answer is true.
    for (int32_t i = 0; i < n; ++i) {
        const StateAndSpriteIndexKey key(s, i);
        // These are the three entries `OnUpdate` later reads with `at()`, which throws on a
        // missing key. Checking them for all layers first means no render entity is created for an
        // item that cannot be completed. Offsets are not checked, because a missing one falls back
        // to zero.
        if (!data.stateSpriteDisplayMap.count(key) || !data.stateSpriteFrameCountMap.count(key) ||
            !data.stateSpriteFrameClipDataMap.count(StateAndSpriteIndexAndFrameIndexKey(s, i, 0))) {
            // `emplace` reports true in `second` only for a new triple, so an item that fails
            // every frame logs its first missing layer once.
            if (eng::Global<MissingLayers>().logged.emplace(itemId, s, i).second) {
                eng::Logger::Write(eng::LogType::Warning, "item " + std::to_string(itemId) + ": state " +
                                                              GetStringMapValue(s) + " has no sprite layer " +
                                                              std::to_string(i));
            }
            return false;
        }
    }
    return true;
}

}  // namespace

void ItemSptieCreateSystem::OnCreate() {
    // `SpriteCreated` marks finished items. `ItemSpriteDestroySystem` takes it off hidden ones,
    // which brings them back into this query when they are visible again.
    pending_ = &GetQuery(eng::ecs::QueryDesc{}
                             .With<DepthSort, AnimationArgs, PerformerType, ConfigID, MaterialID, CurrentState>()
                             .With<ItemSprite, VisibleState>()
                             .Without<SpriteCreated>());
}

void ItemSptieCreateSystem::OnUpdate() {
    eng::ecs::EntityManager& em = Entities();
    // A snapshot, since the loop creates entities and adds `SpriteCreated`, which changes what the
    // query matches.
    const std::vector<eng::ecs::Entity> entities = pending_->ToEntityArray();
    const auto& pool = ConfigHelper::UnitStatePool();
    const auto& angles = ConfigHelper::AngleOfPerTowardPool();
    const std::vector<eng::ecs::TypeId> spriteTypes = *Archetype::GetArchetype(Archetype::E_Archetype::Sprite);
    for (eng::ecs::Entity e : entities) {
        const ConfigID& config = em.GetComponent<ConfigID>(e);
        auto data = pool.find(config.itemId);
        if (data == pool.end()) {
            continue;  // tried again next frame
        }
        // State, depth and material are copied, not referenced, because the layer loop still needs
        // them while it creates entities. `config` is a reference, but it is last used before the
        // first creation.
        const CurrentState state = em.GetComponent<CurrentState>(e);
        // A negative count is treated as 0. Such an item gets no layers but is still marked as
        // created.
        const int32_t n = state.spriteCount > 0 ? state.spriteCount : 0;
        if (!LayersExist(data->second, config.itemId, state.stateKey, n)) {
            continue;  // the entity stays as it is
        }
        const int32_t towards = em.GetComponent<AnimationArgs>(e).towardsCount;
        auto angle = angles.find(towards);
        // Falls back to 360, one direction for the full circle, when the count is below 1 or has
        // no entry in the pool. A count of 8 without an entry gives 360 too, not 45.
        const float perToward = towards < 1 ? 360.0f : (angle != angles.end() ? angle->second : 360.0f);
        const DepthSort depthSort = em.GetComponent<DepthSort>(e);
        const MaterialID material = em.GetComponent<MaterialID>(e);
        // Layers are gathered in a local list first and moved to the entity's own list once all
        // structural changes are done.
        std::vector<ItemSprite> layers;
        for (int32_t i = 0; i < n; ++i) {
            const StateAndSpriteIndexKey key(state.stateKey, i);
            const eng::ecs::Entity sprite = em.CreateEntityOf(spriteTypes);
            ItemSprite layer;
            layer.frameCount = data->second.stateSpriteFrameCountMap.at(key);
            layer.type = data->second.stateSpriteDisplayMap.at(key);
            layer.angleOfPerToward = perToward;
            auto offset = data->second.stateSpriteOffsetMap.find(key);
            layer.offset = offset != data->second.stateSpriteOffsetMap.end() ? offset->second : eng::Vector2{};
            layer.sprite = sprite;
            // Each layer starts on frame 0 of the current state, the frame whose presence
            // `LayersExist` has checked.
            layer.spriteData =
                data->second.stateSpriteFrameClipDataMap.at(StateAndSpriteIndexAndFrameIndexKey(state.stateKey, i, 0));
            layers.push_back(layer);
            em.SetComponent(sprite, SpriteScale{{1, 1, 0, 0}});
            em.SetComponent(sprite, SpriteColor{{1, 1, 1, 1}});
            em.SetComponent(sprite, SpriteFlip{{1, 1, 0, 0}});
            // Only the sorting layer is set here; depth starts at 0. For non-building units
            // `ItemSpriteSyncPosScaleLayerSystem` fills in the depth of the first layer.
            em.SetComponent(sprite, SpriteSortingLayer{{static_cast<float>(depthSort.sortingLayer), 0, 0, 0}});
            // Layer 0 is drawn with the main material, all further layers with `subMaterial`.
            em.SetComponent(sprite, SpriteRenderRegister{i == 0 ? material.material : material.subMaterial});
        }
        em.AddComponent<SpriteCreated>(e);
        // Fetched after `AddComponent`, so the list handle does not have to survive that change.
        // Layers are appended without clearing: the list is expected to be empty, as
        // `ItemSpriteDestroySystem` leaves it before it removes `SpriteCreated`.
        auto list = em.GetList<ItemSprite>(e);
        for (const ItemSprite& layer : layers) {
            list.push_back(layer);
        }
    }
}

}  // namespace wendle
