// Enhance icons.
#include "ecs/presentation/UnitEnhanceFlagSystem.h"

#include <algorithm>

#include "ecs/core/ECSHelper.h"
#include "ecs/factory/EntitySetter.h"
#include "ecs/factory/PListSpriteConst.h"
#include "ecs/Performance.gen.h"
#include "ecs/Placement.gen.h"
#include "ecs/presentation/OverlaySprite.h"
#include "ecs/Sprites.gen.h"
#include "ecs/UnitState.gen.h"
#include "engine/ecs/Query.h"

namespace wendle {
namespace {

// The icon's height above a flying unit's centre.
constexpr float kAirIconLift = 0.5f;

}  // namespace

// Either list is enough on its own: a unit is covered when its group or its item id is listed. A
// node with both lists empty covers nothing.
bool EnhanceNode::Fit(int32_t id, int32_t group) const {
    return std::find(unitGroups.begin(), unitGroups.end(), group) != unitGroups.end() ||
           std::find(unitTypes.begin(), unitTypes.end(), id) != unitTypes.end();
}

UnitEnhanceFlagSystem* UnitEnhanceFlagSystem::Instance() { return WorldSystem<UnitEnhanceFlagSystem>(); }

void UnitEnhanceFlagSystem::OnCreate() {
    // The second query is the subset of these items that still carry the EnhanceItemBorn mark, so
    // new items can be matched without going through the rest.
    items_ =
        &GetQuery(eng::ecs::QueryDesc{}.With<EnhanceItemUnit, EnhanceItemSprite, EnhanceItemFlag, EnhanceItemTime>());
    born_ = &GetQuery(eng::ecs::QueryDesc{}
                          .With<EnhanceItemUnit, EnhanceItemSprite, EnhanceItemFlag, EnhanceItemTime>()
                          .With<EnhanceItemBorn>());
    icon_ = Archetype::GetArchetype(Archetype::E_Archetype::SimpleDefAttachSprite);
}

void UnitEnhanceFlagSystem::AddNode(const EnhanceNode& node) {
    nodes_.push_back(node);
    __refreshFlag = true;
}

void UnitEnhanceFlagSystem::RemoveNode(eng::ecs::Entity hero) {
    // Walking from the back makes the swap with the last node sound: whatever moves into slot i
    // was already tested. With four nodes and a hit at 1, node 3 moves there and the walk goes on
    // at 0. The order of the nodes is not kept.
    for (size_t i = nodes_.size(); i-- > 0;) {
        if (nodes_[i].heroEntity == hero) {
            nodes_[i] = nodes_.back();
            nodes_.pop_back();
            __refreshFlag = true;
        }
    }
}

void UnitEnhanceFlagSystem::OnExitBattle() { nodes_.clear(); }

// Combines the cover of all fitting nodes into the item's flags. Icons are only queued here for
// creation or destruction; OnUpdate carries that out after matching.
void UnitEnhanceFlagSystem::Match(eng::ecs::Entity item) {
    eng::ecs::EntityManager& em = Entities();
    const EnhanceItemUnit unit = em.GetComponent<EnhanceItemUnit>(item);
    bool fits = false;
    bool defensive = false;
    bool offensive = false;
    for (const EnhanceNode& node : nodes_) {
        if (!node.Fit(unit.unitType, static_cast<int32_t>(unit.unitGroup))) {
            continue;
        }
        fits = true;
        // Cover adds up across nodes: one node of type 1 and one of type 2 set both flags, just as
        // a single node of type 3 does.
        defensive = defensive || node.bookType == 2 || node.bookType == 3;
        offensive = offensive || node.bookType == 1 || node.bookType == 3;
    }
    const eng::ecs::Entity icon = em.GetComponent<EnhanceItemSprite>(item).entity;
    if (fits) {
        // An item that already has an icon keeps it and only gets new flags, so a repeated match
        // does not make a second one.
        if (icon.IsNull()) {
            createIcons_.push_back({unit.isAir, item, unit.entity, defensive ? 1 : 0});
        }
        // A zero timer makes the icon pass choose a frame at its next visit instead of waiting out
        // the rest of the old interval.
        em.SetComponent(item, EnhanceItemTime{0});
        em.SetComponent(item, EnhanceItemFlag{defensive ? 1 : 0, defensive, offensive});
    } else if (!icon.IsNull()) {
        destroyIcons_.push_back(icon);
        // The link is cleared as the icon is queued, so the item does not point at a destroyed
        // entity and can get a new icon when covered again.
        em.SetComponent(item, EnhanceItemSprite{eng::ecs::Entity::Null()});
    }
}

void UnitEnhanceFlagSystem::CreateIcons() {
    eng::ecs::EntityManager& em = Entities();
    const PListSpriteConst::Keys& keys = PListSpriteConst::Const();
    EntitySetter setter(em);
    for (const EnhanceIconCreateInfo& info : createIcons_) {
        if (!em.Exists(info.enhance)) {
            continue;
        }
        // The icon exists before its unit is checked, so each early exit below has to destroy it
        // or it would stay behind unattached.
        const eng::ecs::Entity icon = em.CreateEntityOf(*icon_);
        // A destroyed unit may linger as a remnant of its sprites; it has no position then.
        if (!em.Exists(info.unit) || !em.HasComponent<Position>(info.unit)) {
            em.DestroyEntity(icon);
            continue;
        }
        OverlayLook look;
        look.plist = keys.plist_unit;
        look.sprite = keys.enhance;
        look.layer = CSortingLayer::Layer1;
        look.frame = info.defaultIcon;
        const Size* size = em.TryGetComponent<Size>(info.unit);
        // On the ground the lift grows with the unit: a height of 2 gives 2 * 0.55 + 0.2 = 1.3,
        // and a unit without Size gets 0.2. Flying units use the fixed lift.
        look.offset = {0, info.isAir ? kAirIconLift : (size ? size->value.y : 0) * 0.55f + 0.2f};
        look.type = SyncParentNode::SyncType::Center;
        if (!FillOverlaySprite(setter, icon, info.unit, look)) {
            em.DestroyEntity(icon);
            continue;
        }
        // Linked only once the sprite is filled. After a failure the item keeps its null link, and
        // another icon is queued only if the item is matched again.
        em.SetComponent(info.enhance, EnhanceItemSprite{icon});
    }
    createIcons_.clear();
}

// The order of the steps matters: matching fills the icon queues, which are emptied before the
// icon pass, so an icon made in this update can already get its frame in it. Items of lost units
// are collected during that pass and destroyed after it.
void UnitEnhanceFlagSystem::OnUpdate() {
    eng::ecs::EntityManager& em = Entities();
    // 1. Match the items against the nodes: all of them when the nodes changed, else the new ones.
    if (__refreshFlag) {
        for (eng::ecs::Entity item : items_->ToEntityArray()) {
            Match(item);
        }
        __refreshFlag = false;
    } else {
        // The same snapshot serves both loops, so exactly the items that were matched lose their
        // mark. After a full refresh the marks remain, and those items are matched again in the
        // next update without one.
        const std::vector<eng::ecs::Entity> born = born_->ToEntityArray();
        for (eng::ecs::Entity item : born) {
            Match(item);
        }
        for (eng::ecs::Entity item : born) {
            em.RemoveComponent<EnhanceItemBorn>(item);
        }
    }
    // 2. Icons no node covers any more.
    for (eng::ecs::Entity icon : destroyIcons_) {
        if (em.Exists(icon)) {
            em.DestroyEntity(icon);
        }
    }
    destroyIcons_.clear();
    // 3. Icons of newly covered items.
    CreateIcons();
    // 4. Turn the icons; drop the items of units without hit points.
    const float dt = DeltaTime();
    for (eng::ecs::Entity item : items_->ToEntityArray()) {
        const eng::ecs::Entity unit = em.GetComponent<EnhanceItemUnit>(item).entity;
        // Either a destroyed unit or one stripped of HP ends the item; the check comes first so
        // that items without an icon are cleaned up too.
        if (!em.Exists(unit) || !em.HasComponent<HP>(unit)) {
            destroyItems_.push_back(item);
            continue;
        }
        const eng::ecs::Entity icon = em.GetComponent<EnhanceItemSprite>(item).entity;
        if (icon.IsNull() || !em.Exists(icon) || !em.HasComponent<DefSpritePlay>(icon)) {
            continue;
        }
        // The timer counts down from FreshTime and runs only while the item has a playable icon.
        // With steps of 0.1 the frame is chosen about every twenty updates.
        const float t = em.GetComponent<EnhanceItemTime>(item).time - dt;
        if (t > 0) {
            em.SetComponent(item, EnhanceItemTime{t});
            continue;
        }
        EnhanceItemFlag flag = em.GetComponent<EnhanceItemFlag>(item);
        int32_t frame = flag.index;
        // With both kinds of cover the index alternates 1, 0, 1 at each expiry; with one kind the
        // frame is fixed.
        if (flag.defensive && flag.aggressivity) {
            frame = flag.index == 1 ? 0 : 1;
        } else if (flag.defensive) {
            frame = 1;
        } else if (flag.aggressivity) {
            frame = 0;
        }
        // Written only when the frame differs, so an icon with a single kind of cover is not
        // flagged for update at every expiry.
        if (frame != em.GetComponent<DefSpritePlay>(icon).index) {
            DefSpritePlay& play = em.WriteComponent<DefSpritePlay>(icon);
            play.index = frame;
            play.update = true;
        }
        flag.index = frame;
        em.SetComponent(item, flag);
        em.SetComponent(item, EnhanceItemTime{FreshTime});
    }
    // 5. The items of lost units; their icons go with the units.
    for (eng::ecs::Entity item : destroyItems_) {
        if (em.Exists(item)) {
            em.DestroyEntity(item);
        }
    }
    destroyItems_.clear();
}

}  // namespace wendle
