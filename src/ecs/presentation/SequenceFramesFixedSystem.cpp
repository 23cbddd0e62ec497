// Showing a fixed frame of one sprite layer.
#include "ecs/presentation/SequenceFramesFixedSystem.h"

#include <vector>

#include "config/battle/UnitECSData.h"
#include "config/ConfigHelper.h"
#include "ecs/Lifetime.gen.h"
#include "ecs/Placement.gen.h"
#include "ecs/Sprites.gen.h"
#include "engine/ecs/Query.h"

namespace wendle {

void SequenceFramesFixedSystem::OnCreate() {
    query_ =
        &GetQuery(eng::ecs::QueryDesc{}.With<SequenceFramesFixed, CurrentState, ConfigID, VisibleState, ItemSprite>());
}

void SequenceFramesFixedSystem::OnUpdate() {
    eng::ecs::EntityManager& em = Entities();
    const auto& pool = ConfigHelper::UnitStatePool();
    const std::vector<eng::ecs::Entity> entities = query_->ToEntityArray();
    for (eng::ecs::Entity e : entities) {
        const SequenceFramesFixed fixed = em.GetComponent<SequenceFramesFixed>(e);
        const auto table = pool.find(em.GetComponent<ConfigID>(e).itemId);
        // An item without a state table has no frames to look up, so its layers stay as they are.
        if (table == pool.end()) {
            continue;
        }
        auto layers = em.GetList<ItemSprite>(e);
        // The negative test comes before the cast, which would turn -1 into a huge index. With
        // three layers, 0 to 2 pass.
        if (fixed.sprietIndex < 0 || static_cast<size_t>(fixed.sprietIndex) >= layers.size()) {
            continue;  // a layer the item does not have
        }
        // The state is part of the key, so the same layer and frame number can give a different
        // picture after a change of state.
        const auto data = table->second.stateSpriteFrameClipDataMap.find(StateAndSpriteIndexAndFrameIndexKey(
            em.GetComponent<CurrentState>(e).stateKey, fixed.sprietIndex, fixed.frameIndex));
        if (data != table->second.stateSpriteFrameClipDataMap.end()) {
            // The whole stored record is copied, pivot and mirroring included, without the
            // recalculation that SequenceFramesLoopSystem does for facings. A frame not in the
            // table leaves the last picture in place.
            layers[static_cast<size_t>(fixed.sprietIndex)].spriteData = data->second;
        }
    }
}

}  // namespace wendle
