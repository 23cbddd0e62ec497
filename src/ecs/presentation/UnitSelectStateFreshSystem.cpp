// Selection markers under selected units and buildings.
#include "ecs/presentation/UnitSelectStateFreshSystem.h"

#include <memory>
#include <vector>

#include "config/ConfigHelper.h"
#include "config/legacy/Item.gen.h"
#include "ecs/factory/Archetype.h"
#include "ecs/factory/EntitySetter.h"
#include "ecs/factory/PListSpriteConst.h"
#include "ecs/factory/UnitFactory.h"
#include "ecs/Lifetime.gen.h"
#include "ecs/Placement.gen.h"
#include "ecs/Sprites.gen.h"
#include "ecs/UnitState.gen.h"
#include "engine/ecs/Query.h"
#include "engine/ecs/Recorder.h"

namespace wendle {
namespace {

// A ring of this selection range or more is the large one.
constexpr int32_t kLargeRingRange = 65;

// What a look function hands to `MakeMarker`. The parent in `sync` stays unset here, since the
// look depends on the item and not on the owner.
struct MarkerLook {
    int32_t plist = 0;
    int32_t sprite = 0;
    float pivotY = 0.5f;
    float scale = 1;
    SyncParentNode sync;
};

// Makes the marker of `owner` at once, so the sprite system after this one draws it this frame.
// Null when the sprite set-up refuses it.
eng::ecs::Entity MakeMarker(eng::ecs::EntityManager& em, eng::ecs::Entity owner, const MarkerLook& look) {
    const eng::ecs::Entity marker =
        em.CreateEntityOf(*Archetype::GetArchetype(Archetype::E_Archetype::SimpleDefAttachSprite));
    EntitySetter setter(em);
    // A refused set-up must not leave a bare entity behind, so the marker is destroyed here and
    // the caller gets Null.
    if (!UnitFactory::SetDefSpriteBaseComponent(setter, marker, {0, 0}, look.plist, look.sprite, CSortingLayer::Bottom,
                                                0, EffectDestroyStyle::Manual, EffectPlayStyle::Fixed, 0, 0, 0.5f,
                                                look.pivotY, 10, look.scale, look.scale, 1, 0)) {
        em.DestroyEntity(marker);
        return eng::ecs::Entity::Null();
    }
    // `look` is const, so the owner goes into a copy.
    SyncParentNode sync = look.sync;
    sync.parent = owner;
    em.SetComponent(marker, sync);
    return marker;
}

// Makes or releases the marker of each entity of `query` as its selection says.
template <class LookOf>
void Fresh(eng::ecs::EntityManager& em, eng::ecs::Query& query, eng::ecs::Recorder& buffer, LookOf lookOf) {
    // The entity list is taken before the loop, because `MakeMarker` creates entities while it
    // runs.
    for (eng::ecs::Entity e : query.ToEntityArray()) {
        const UnitStatus& status = em.GetComponent<UnitStatus>(e);
        // Only a mismatch between `selected` and the stored handle leads to work. Storing the
        // handle is itself a write to `UnitStatus` and may bring the block back on the next run,
        // where the two agree and nothing happens.
        if (status.selected && status.selectedEntity.IsNull()) {
            const eng::ecs::Entity marker = MakeMarker(em, e, lookOf(em.GetComponent<ConfigID>(e).itemId));
            // After a refusal the handle stays Null, so the marker is tried again when the block
            // is next visited. `status` is not read after `MakeMarker`; the handle goes in through
            // a new `WriteComponent`.
            if (!marker.IsNull()) {
                em.WriteComponent<UnitStatus>(e).selectedEntity = marker;
            }
        } else if (!status.selected && !status.selectedEntity.IsNull()) {
            // The marker may already have been destroyed elsewhere. The handle is cleared in
            // either case, so that a later selection makes a new one.
            if (em.Exists(status.selectedEntity)) {
                buffer.DestroyEntity(status.selectedEntity);
            }
            em.WriteComponent<UnitStatus>(e).selectedEntity = eng::ecs::Entity::Null();
        }
    }
}

}  // namespace

SelectionMarkerRow UnitSelectStateFreshSystem::BuildingMarkerOf(int32_t itemId) {
    const PListSpriteConst::Keys& keys = PListSpriteConst::Const();
    // Items with a case of their own differ from the default in sprite, scale, pivot or offset.
    // The wall, for example, takes the middle sprite at half scale with pivot y 0.75.
    switch (itemId) {
        case 10:  // defence platform
            return {keys.building_select_large, 1.0f, 0.5f, {0, 0.12f}};
        case 17:  // wall
            return {keys.building_select_middle, 0.5f, 0.75f, {0, -0.12f}};
        case 23:  // prism tower
            return {keys.building_select_large, 1.0f, 0.5f, {0, 0}};
        case 24:  // mine
        case 51:  // super-trap base
            return {keys.building_select_small, 0.5f, 1.0f, {0, 0}};
        case 28:  // radio tower
            return {keys.building_select_large, 1.0f, 0.66f, {0, 0}};
        default:
            return {keys.building_select_large, 1.0f, 1.0f, {0, 0}};
    }
}

int32_t UnitSelectStateFreshSystem::UnitRingOf(int32_t selectedRange) {
    const PListSpriteConst::Keys& keys = PListSpriteConst::Const();
    // The limit belongs to the large ring: 64 gives the small one, 65 the large one.
    return selectedRange < kLargeRingRange ? keys.unit_select_small : keys.unit_select_large;
}

void UnitSelectStateFreshSystem::OnCreate() {
    // `VisibleState` is required in all three queries, so the marker of a hidden owner is not
    // released here but by `UnitStatusAutoDestroySystem`.
    buildings_ = &GetQuery(
        eng::ecs::QueryDesc{}.With<VisibleState, ConfigID, UnitBuildingType, DepthSort>().Changed<UnitStatus>());
    armies_ = &GetQuery(
        eng::ecs::QueryDesc{}.With<VisibleState, ConfigID, DepthSort, Size, UnitArmyType>().Changed<UnitStatus>());
    // A hero that is also an army unit is visited once, with the armies.
    heroes_ = &GetQuery(eng::ecs::QueryDesc{}
                            .With<VisibleState, ConfigID, DepthSort, Size, UnitHeroType>()
                            .Without<UnitArmyType>()
                            .Changed<UnitStatus>());
}

void UnitSelectStateFreshSystem::OnUpdate() {
    eng::ecs::EntityManager& em = Entities();
    const PListSpriteConst::Keys& keys = PListSpriteConst::Const();
    // One recorder serves the three passes, and its removals take effect at the playback after the
    // last of them. The owners' handles are cleared during the passes already.
    eng::ecs::Recorder buffer = eng::ecs::Recorder::Make("UnitSelectStateFreshSystem");
    Fresh(em, *buildings_, buffer, [&keys](int32_t itemId) {
        const SelectionMarkerRow row = BuildingMarkerOf(itemId);
        MarkerLook look;
        look.plist = keys.plist_building_bottom;
        look.sprite = row.spriteKey;
        look.pivotY = row.pivotY;
        look.scale = row.scale;
        look.sync.offset = row.offset;
        look.sync.type = SyncParentNode::SyncType::Position;
        look.sync.syncDepthSort = true;
        look.sync.syncDepthSortOffsetY = -100;
        return look;
    });
    // Shared by the army and hero passes. Pivot y and scale keep the `MarkerLook` defaults of 0.5
    // and 1, so units differ only in the ring's sprite.
    const auto unitLook = [&keys](int32_t itemId) {
        // An item without a record counts as a small unit.
        const std::shared_ptr<Item> item = ConfigHelper::GetItem(itemId);
        MarkerLook look;
        look.plist = keys.plist_unit_bottom;
        look.sprite = UnitRingOf(item ? item->selectedRange : 0);
        look.sync.offset = {0, 0};
        look.sync.type = SyncParentNode::SyncType::Position;
        look.sync.syncDepthSort = false;
        return look;
    };
    Fresh(em, *armies_, buffer, unitLook);
    Fresh(em, *heroes_, buffer, unitLook);
    buffer.Playback(em);
}

}  // namespace wendle
