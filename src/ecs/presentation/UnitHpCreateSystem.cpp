// Making hit-point bars.
#include "ecs/presentation/UnitHpCreateSystem.h"

#include "ecs/factory/EntitySetter.h"
#include "ecs/factory/PListSpriteConst.h"
#include "ecs/factory/UnitFactory.h"
#include "ecs/HpBar.gen.h"
#include "ecs/Lifetime.gen.h"
#include "ecs/Placement.gen.h"
#include "ecs/Sprites.gen.h"
#include "ecs/UnitState.gen.h"
#include "engine/ecs/Query.h"
#include "engine/ecs/Recorder.h"

namespace wendle {

// Picks the owners that need a hit-point bar, records the creation of the bars in a command
// buffer, plays it back, and then tags the owners. The tag takes an owner out of the query, so
// each is served once. An owner that does not qualify stays untagged and is examined again in
// every update until its hit points drop below the maximum.
void UnitHpCreateSystem::OnCreate() {
    query_ = &GetQuery(eng::ecs::QueryDesc{}.With<HP, ConfigID, VisibleState>().Without<HpBarCreated>());
    // The bar's archetype joins the two sprite type lists with the attachment and the owner kind,
    // so both can be set on a new bar without adding components.
    std::vector<eng::ecs::TypeId> types(Archetype::DefSpriteTypes().begin(), Archetype::DefSpriteTypes().end());
    types.insert(types.end(), Archetype::DefSpriteControlsTypes().begin(), Archetype::DefSpriteControlsTypes().end());
    types.push_back(eng::ecs::TypeOf<SyncParentNode>());
    types.push_back(eng::ecs::TypeOf<HpBarSprite>());
    bar_ = Archetype::Build(types);
}

void UnitHpCreateSystem::OnUpdate() {
    eng::ecs::EntityManager& em = Entities();
    owners_.clear();
    for (eng::ecs::Entity e : query_->ToEntityArray()) {
        const ItemType type = em.GetComponent<ConfigID>(e).type;
        const int32_t value = em.GetComponent<HP>(e).value;
        // An owner without a maximum counts as full.
        const int32_t max = em.HasComponent<HPMaxVariable>(e) ? em.GetComponent<HPMaxVariable>(e).runtime : value;
        // Heroes qualify even at full hit points. Others need a loss: 80 of 100 gets a bar and 100
        // of 100 does not, nor does an owner without a maximum, since value < value is false.
        if (type == ItemType::Hero || value < max) {
            owners_.push_back(e);
        }
    }
    if (owners_.empty()) {
        return;
    }
    const PListSpriteConst::Keys& keys = PListSpriteConst::Const();
    eng::ecs::Recorder buffer = eng::ecs::Recorder::Make("UnitHpCreateSystem");
    EntitySetter setter(buffer);
    for (eng::ecs::Entity owner : owners_) {
        const ItemType type = em.GetComponent<ConfigID>(owner).type;
        // The bar is created through the recorder, so the handle serves the later recorded calls,
        // and the bar enters the world at playback.
        const eng::ecs::Entity bar = setter.CreateEntity(bar_);
        if (!UnitFactory::SetDefSpriteBaseComponent(setter, bar, {0, 0}, keys.plist_unit,
                                                    type == ItemType::Army ? keys.hpbar_small : keys.hpbar_large,
                                                    CSortingLayer::Top, 0, EffectDestroyStyle::Manual,
                                                    EffectPlayStyle::Fixed, 0, 0, 0.5f, 0.5f, 10, 1, 1, 1, 0)) {
            // The destruction is recorded as well, cancelling the bar in the same playback. The
            // owner stays in the list and is tagged all the same, so no new attempt follows.
            setter.Destroy(bar);
            continue;
        }
        SyncParentNode sync;
        sync.parent = owner;
        sync.syncDepthSort = false;
        if (type == ItemType::Army || type == ItemType::Hero) {
            // A height of 1.5 puts the bar 1.7 above the centre; without Size the offset is 0.2.
            const float height = em.HasComponent<Size>(owner) ? em.GetComponent<Size>(owner).value.y : 0;
            sync.offset = {0, height + 0.2f};
            sync.type = SyncParentNode::SyncType::Center;
        } else {
            sync.type =
                type == ItemType::Building ? SyncParentNode::SyncType::Position : SyncParentNode::SyncType::Center;
        }
        setter.SetComponentData(bar, sync);
        setter.SetComponentData(bar, HpBarSprite{type});
    }
    buffer.Playback(em);
    // Tagging works directly on the entity manager, after playback, and covers the owners
    // collected above.
    for (eng::ecs::Entity owner : owners_) {
        em.AddComponent<HpBarCreated>(owner);
    }
    owners_.clear();
}

}  // namespace wendle
