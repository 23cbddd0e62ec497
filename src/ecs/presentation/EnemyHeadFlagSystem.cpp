// Enemy head flags.
#include "ecs/presentation/EnemyHeadFlagSystem.h"

#include "ecs/battle/BattleUnit.gen.h"
#include "ecs/core/BattleWorldHook.h"
#include "ecs/factory/EntitySetter.h"
#include "ecs/factory/PListSpriteConst.h"
#include "ecs/Performance.gen.h"
#include "ecs/Placement.gen.h"
#include "ecs/presentation/OverlaySprite.h"
#include "ecs/UnitState.gen.h"
#include "engine/ecs/Query.h"
#include "engine/ecs/Recorder.h"

namespace wendle {

// Gives each visible, non-building unit of the enemy side its head flag and, if it has a matching
// order, an order flag. `OnCreate` prepares one query per side, and `OnUpdate` picks between them
// by the battle mode. New flags are recorded first and played back after the loop; then the units
// are tagged with `EnemyHeadFlagCreated`, which takes them out of both queries.
void EnemyHeadFlagSystem::OnCreate() {
    attackers_ = &GetQuery(eng::ecs::QueryDesc{}
                               .With<AttackerTag, VisibleState, BattleEntityTag>()
                               .Without<UnitBuildingType, EnemyHeadFlagCreated>());
    defenders_ = &GetQuery(eng::ecs::QueryDesc{}
                               .With<DefenderTag, VisibleState, BattleEntityTag>()
                               .Without<UnitBuildingType, EnemyHeadFlagCreated>());
    flag_ = Archetype::GetArchetype(Archetype::E_Archetype::SimpleDefAttachSprite);
}

void EnemyHeadFlagSystem::OnUpdate() {
    const BattleWorldHook* battle = BattleWorldHook::Instance();
    if (battle == nullptr) {
        return;
    }
    eng::ecs::Query& enemies = battle->IsDefenseMode() ? *attackers_ : *defenders_;
    units_ = enemies.ToEntityArray();
    if (units_.empty()) {
        return;
    }
    eng::ecs::EntityManager& em = Entities();
    const PListSpriteConst::Keys& keys = PListSpriteConst::Const();
    eng::ecs::Recorder buffer = eng::ecs::Recorder::Make("EnemyHeadFlagSystem");
    EntitySetter setter(buffer);
    const auto make = [&](eng::ecs::Entity unit, int32_t sprite, float height) {
        OverlayLook look;
        look.plist = keys.plist_unit;
        look.sprite = sprite;
        look.layer = CSortingLayer::Layer2;
        look.offset = {0, height};
        look.type = SyncParentNode::SyncType::Center;
        const eng::ecs::Entity flag = setter.CreateEntity(flag_);
        // The flag exists only in the recorder so far, so when filling fails its destruction is
        // recorded there too and playback leaves no half-filled flag.
        if (!FillOverlaySprite(setter, flag, unit, look)) {
            setter.Destroy(flag);
        }
    };
    for (eng::ecs::Entity unit : units_) {
        const Size* size = em.TryGetComponent<Size>(unit);
        // A unit without `Size` counts as height 0, so its flag hangs at `kFlagLift` alone.
        const float height = size ? size->value.y : 0;
        make(unit, keys.flag_enemy, height + kFlagLift);
        const DefenseOrder* order = em.TryGetComponent<DefenseOrder>(unit);
        // The order is read in this one pass. Once tagged, a unit that is on `Await` now gets no
        // order flag here if its order changes later.
        if (order == nullptr || order->order == DefenseOrder::Order::Await) {
            continue;
        }
        const int32_t orderFlag = order->order == DefenseOrder::Order::Defense  ? keys.flag_order_defense
                                  : order->order == DefenseOrder::Order::Attack ? keys.flag_order_attack
                                                                                : 0;
        if (orderFlag > 0) {
            // For a height of 2 the enemy flag sits at 2.32 and the order flag at 1.9, a little
            // below it.
            make(unit, orderFlag, height * kOrderFlagShare);
        }
    }
    buffer.Playback(em);
    // All units of the pass are tagged, even those whose flag could not be filled, so a failure is
    // not tried again every frame.
    for (eng::ecs::Entity unit : units_) {
        em.AddComponent<EnemyHeadFlagCreated>(unit);
    }
    units_.clear();
}

}  // namespace wendle
