// The bouncing laser entities: a chain's arguments and state, nothing to draw yet.
#include "battle/systems/BouncesLaserCreateSystem.h"

#include "battle/systems/BouncesBulletCreateSystem.h"
#include "ecs/battle/BattleSkill.gen.h"
#include "ecs/core/ECSHelper.h"
#include "ecs/factory/EntitySetter.h"
#include "ecs/presentation/SoundPlaySystem.h"
#include "engine/ecs/ComponentType.h"
#include "engine/ecs/EntityManager.h"

namespace wendle {

using eng::ecs::Entity;

BouncesLaserCreateSystem::~BouncesLaserCreateSystem() = default;

BouncesLaserCreateSystem* BouncesLaserCreateSystem::Instance() { return WorldSystem<BouncesLaserCreateSystem>(); }

void BouncesLaserCreateSystem::OnCreate() {
    BattleSystem::OnCreate();
    createList.reserve(16);
    // A laser chain lives for one step and draws through its beam entities: it keeps only what
    // the chain needs.
    const eng::ecs::TypeId types[] = {eng::ecs::TypeOf<SkillBouncesBulletArgs>(), eng::ecs::TypeOf<BouncesHost>(),
                                      eng::ecs::TypeOf<BouncesStatus>(), eng::ecs::TypeOf<BouncesLaser>()};
    bouncesLaserArchetype = Archetype::Build(types);
}

void BouncesLaserCreateSystem::OnDestroy() { createList = {}; }

void BouncesLaserCreateSystem::Step() {
    if (createList.empty()) {
        return;
    }
    eng::ecs::EntityManager& em = Entities();
    std::vector<BouncesArgsPack> packs;
    packs.reserve(createList.size());
    BouncesArgsPack::FillAll(em, createList, BouncesStatus::Style::Laser, refusals_, packs, nullptr);

    eng::ecs::Recorder buffer = eng::ecs::Recorder::Make("BouncesLaserCreate", std::move(recorderLists_));
    EntitySetter setter(buffer);
    (void)BouncesArgsPack::MakeChains(setter, bouncesLaserArchetype, packs);
    for (const BouncesArgsPack& pack : packs) {
        pack.QueueFireSound(SoundPlaySystem::Instance());
    }
    buffer.Playback(em, recorderLists_);
    createList.clear();
}

}  // namespace wendle
