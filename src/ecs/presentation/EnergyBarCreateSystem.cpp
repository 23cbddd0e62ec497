// Making energy bars.
#include "ecs/presentation/EnergyBarCreateSystem.h"

#include "ecs/battle/BattleSkill.gen.h"
#include "ecs/factory/EntitySetter.h"
#include "ecs/factory/PListSpriteConst.h"
#include "ecs/Lifetime.gen.h"
#include "ecs/Performance.gen.h"
#include "ecs/Placement.gen.h"
#include "ecs/presentation/OverlaySprite.h"
#include "ecs/UnitState.gen.h"
#include "engine/ecs/Query.h"
#include "engine/ecs/Recorder.h"

namespace wendle {

// Hangs an energy bar over the owner of each `SkillEnergy` entity that has no `EnergyBarCreated`
// yet. Bars are recorded while the skills are read, played back together, and only then are the
// skills tagged. The `EnergyBarSprite` on a bar holds its skill, the link by which
// `EnergyBarUpdateSystem` later finds the energy to show.
void EnergyBarCreateSystem::OnCreate() {
    query_ = &GetQuery(eng::ecs::QueryDesc{}.With<SkillEnergy>().Without<EnergyBarCreated>());
    // Starts from the single-sprite types and adds the parent link, the skill link and the control
    // types, so that the setters below find their components on the new bar.
    std::vector<eng::ecs::TypeId> types(Archetype::DefSpriteTypes().begin(), Archetype::DefSpriteTypes().end());
    types.push_back(eng::ecs::TypeOf<SyncParentNode>());
    types.push_back(eng::ecs::TypeOf<EnergyBarSprite>());
    types.insert(types.end(), Archetype::DefSpriteControlsTypes().begin(), Archetype::DefSpriteControlsTypes().end());
    bar_ = Archetype::Build(types);
}

void EnergyBarCreateSystem::OnUpdate() {
    eng::ecs::EntityManager& em = Entities();
    skills_ = query_->ToEntityArray();
    if (skills_.empty()) {
        return;
    }
    const PListSpriteConst::Keys& keys = PListSpriteConst::Const();
    eng::ecs::Recorder buffer = eng::ecs::Recorder::Make("EnergyBarCreateSystem");
    EntitySetter setter(buffer);
    for (eng::ecs::Entity skill : skills_) {
        const Owner* owner = em.TryGetComponent<Owner>(skill);
        if (owner == nullptr || !em.Exists(owner->entity) || !em.HasComponent<HP>(owner->entity)) {
            continue;
        }
        const Size* size = em.TryGetComponent<Size>(owner->entity);
        OverlayLook look;
        look.plist = keys.plist_unit;
        look.sprite = keys.energybar;
        look.layer = CSortingLayer::Layer1;
        // Example: an owner of height 1.5 gets its bar at 1.62; an owner without `Size` gets it at
        // 0.12.
        look.offset = {0, (size ? size->value.y : 0) + kBarLift};
        look.type = SyncParentNode::SyncType::Center;
        const eng::ecs::Entity bar = setter.CreateEntity(bar_);
        if (!FillOverlaySprite(setter, bar, owner->entity, look)) {
            setter.Destroy(bar);
            continue;
        }
        setter.SetComponentData(bar, EnergyBarSprite{skill});
    }
    buffer.Playback(em);
    // Skipped skills are tagged as well. A skill whose owner is absent or has no `HP` in this pass
    // therefore gets no bar later, even if the owner gains `HP`.
    for (eng::ecs::Entity skill : skills_) {
        em.AddComponent<EnergyBarCreated>(skill);
    }
    skills_.clear();
}

}  // namespace wendle
