// The bouncing laser entities: a chain's arguments and state, nothing to draw yet.
#include "battle/systems/BouncesLaserCreateSystem.h"

#include "battle/systems/BouncesBulletCreateSystem.h"
#include "ecs/battle/BattleSkill.gen.h"
#include "ecs/factory/EntitySetter.h"
#include "ecs/presentation/SoundPlaySystem.h"
#include "engine/core/GlobalState.h"
#include "engine/core/Log.h"
#include "engine/ecs/ComponentType.h"
#include "engine/ecs/EntityManager.h"
#include "util/log/DebugLogger.h"

namespace wendle {

using eng::ecs::Entity;

namespace {

struct BouncesLaserCreateInstance {
    BouncesLaserCreateSystem* system = nullptr;
};

void Forget(const BouncesLaserCreateSystem* system) {
    if (eng::HasGlobal<BouncesLaserCreateInstance>() && eng::Global<BouncesLaserCreateInstance>().system == system) {
        eng::Global<BouncesLaserCreateInstance>().system = nullptr;
    }
}

}  // namespace

BouncesLaserCreateSystem::~BouncesLaserCreateSystem() { Forget(this); }

BouncesLaserCreateSystem* BouncesLaserCreateSystem::Instance() {
    return eng::HasGlobal<BouncesLaserCreateInstance>() ? eng::Global<BouncesLaserCreateInstance>().system : nullptr;
}

void BouncesLaserCreateSystem::OnCreate() {
    BattleSystem::OnCreate();
    eng::Global<BouncesLaserCreateInstance>().system = this;
    createList.reserve(16);
    // A laser chain lives for one step and draws through its beam entities: it keeps only what
    // the chain needs.
    const eng::ecs::TypeId types[] = {eng::ecs::TypeOf<SkillBouncesBulletArgs>(), eng::ecs::TypeOf<BouncesHost>(),
                                      eng::ecs::TypeOf<BouncesStatus>(), eng::ecs::TypeOf<BouncesLaser>()};
    bouncesLaserArchetype = Archetype::Build(types);
}

void BouncesLaserCreateSystem::OnDestroy() {
    createList = {};
    Forget(this);
}

void BouncesLaserCreateSystem::Refuse(const std::string& why, bool designText) {
    if (!refused_.insert(why).second) {
        return;
    }
    if (designText) {
        DebugLogger::LogError(why);
    } else {
        eng::Logger::Write(eng::LogType::Error, "BouncesLaserCreateSystem: " + why + "; the bounce is not made");
    }
}

void BouncesLaserCreateSystem::Step() {
    if (createList.empty()) {
        return;
    }
    eng::ecs::EntityManager& em = Entities();
    std::vector<BouncesArgsPack> packs;
    packs.reserve(createList.size());
    for (const BouncesCreateInfo& info : createList) {
        BouncesArgsPack& pack = packs.emplace_back();
        switch (pack.Fill(em, info, BouncesStatus::Style::Laser)) {
            case BouncesArgsPack::Result::Made:
                continue;
            case BouncesArgsPack::Result::NoSource:
                break;
            case BouncesArgsPack::Result::NoSkillRow:
                Refuse("skill " + std::to_string(info.skillId) + " level " + std::to_string(info.skillLevel) +
                       " has no row");
                break;
            case BouncesArgsPack::Result::NoSkillDamage:
                Refuse("skill " + std::to_string(info.skillId) + " has no damage arguments");
                break;
            case BouncesArgsPack::Result::BadDamageType:
                Refuse("BouncesLaserCreateSystem skillDmgArgs.type!!!", true);
                break;
        }
        packs.pop_back();
    }

    eng::ecs::Recorder buffer = eng::ecs::Recorder::Make("BouncesLaserCreate", std::move(recorderLists_));
    EntitySetter setter(buffer);
    std::vector<Entity> entities;
    entities.reserve(packs.size());
    for (size_t k = 0; k < packs.size(); ++k) {
        entities.push_back(setter.CreateEntity(bouncesLaserArchetype));
    }
    SoundPlaySystem* sounds = SoundPlaySystem::Instance;
    for (size_t k = 0; k < packs.size(); ++k) {
        setter.SetComponentData(entities[k], packs[k].args);
        setter.SetComponentData(entities[k], packs[k].host);
        setter.SetComponentData(entities[k], packs[k].status);
        if (sounds) {
            SoundCommonEvt evt;
            evt.itemId = packs[k].args.bulletId;
            evt.type = SoundUnitType::Bullet;
            evt.evt = EVoiceType::BulletFire;
            sounds->SoundCommonList.push_back(evt);
        }
    }
    buffer.Playback(em, recorderLists_);
    createList.clear();
}

}  // namespace wendle
