// Making skill objects: ended objects released, requests carried out through one recorder, the
// object's picture or particle effect.
#include "battle/systems/SkillObjectCreateSystem.h"

#include <exception>
#include <memory>
#include <string>

#include "battle/systems/CollisionCollectSystem.h"
#include "battle/systems/SkillObjectLogicSystem.h"
#include "config/battle/BattleArgs.gen.h"
#include "config/ConfigHelper.h"
#include "config/tables/JCArtEffect.gen.h"
#include "config/tables/JCSkillObject.gen.h"
#include "ecs/battle/BattleSkill.gen.h"
#include "ecs/battle/BattleUnit.gen.h"
#include "ecs/core/ECSHelper.h"
#include "ecs/factory/EntitySetter.h"
#include "ecs/factory/PListSpriteConst.h"
#include "ecs/factory/UnitFactory.h"
#include "ecs/Lifetime.gen.h"
#include "ecs/Placement.gen.h"
#include "ecs/presentation/ParticleEffectSystem.h"
#include "ecs/Sprites.gen.h"
#include "ecs/UnitState.gen.h"
#include "engine/ecs/EntityManager.h"
#include "engine/ecs/Query.h"
#include "util/game/StringMap.h"
#include "util/log/DebugLogger.h"

namespace wendle {

using eng::ecs::Entity;

namespace {

// The kinds of refused request, each logged once per row.
enum RefusalKind : int { kNoRow = 0, kBadType = 1, kNoUniqueId = 2, kNoEffect = 3 };

constexpr const char* kTypeError = "SkillObjectCreateSystem Error!!!";

}  // namespace

SkillObjectCreateSystem::~SkillObjectCreateSystem() = default;

SkillObjectCreateSystem* SkillObjectCreateSystem::Instance() { return WorldSystem<SkillObjectCreateSystem>(); }

void SkillObjectCreateSystem::OnCreate() {
    BattleSystem::OnCreate();
    createList.reserve(16);
    createdTrapList.reserve(16);
    // A missing Position is what marks an object as ended. ReleaseEnded then removes
    // SkillObjParameters, which takes the entity out of this query.
    endedQuery = &GetQuery(eng::ecs::QueryDesc().With<SkillObjParameters>().Without<Position>());
    using B = Archetype::E_Archetype_Battle;
    fixedArchetype = Archetype::GetBattleUnitArchetype(B::Battle_SkillObj_HeroSkillFixed);
    followArchetype = Archetype::GetBattleUnitArchetype(B::Battle_SkillObj_HeroSkillFollow);
    superWeaponArchetype = Archetype::GetBattleUnitArchetype(B::Battle_SkillObj_SuperWeapon);
}

void SkillObjectCreateSystem::OnDestroy() {
    createList = {};
    createdTrapList = {};
}

// The records are dropped here without passing through ReleaseEnded, so an object that ends
// afterwards finds no record, queues no id for the logic system and only loses its parameters.
// Clearing the refusals lets each battle log its own failures again.
void SkillObjectCreateSystem::OnExitBattle() {
    createList.clear();
    createdTrapList.clear();
    refused_.clear();
}

// The record is copied into `info`, while `index` is a position in createdTrapList and holds only
// until that list next changes.
bool SkillObjectCreateSystem::FindByTrap(Entity trap, TrapInfo& info, int& index) const {
    for (size_t i = 0; i < createdTrapList.size(); ++i) {
        if (createdTrapList[i].trap == trap) {
            info = createdTrapList[i];
            index = static_cast<int>(i);
            return true;
        }
    }
    info = {};
    index = -1;
    return false;
}

// Records are appended as objects are made, so when several match, the oldest one is returned.
bool SkillObjectCreateSystem::FindByOwer(Entity owner, int32_t id, TrapInfo& info, int& index) const {
    for (size_t i = 0; i < createdTrapList.size(); ++i) {
        if (createdTrapList[i].owner == owner && createdTrapList[i].id == id) {
            info = createdTrapList[i];
            index = static_cast<int>(i);
            return true;
        }
    }
    info = {};
    index = -1;
    return false;
}

void SkillObjectCreateSystem::Step() {
    // Ended objects are released before any request is carried out, so an aura that has ended is
    // off the list when FindByOwer looks for it, and the request makes a new one.
    ReleaseEnded();
    if (!createList.empty()) {
        eng::ecs::Recorder buffer = eng::ecs::Recorder::Make("SkillObjectCreateSystem", std::move(recorderLists_));
        EntitySetter setter(buffer);
        for (const SkillObjCreateInfo& request : createList) {
            // One bad request is dropped alone: the others of the step are still made and the list
            // is emptied, so the same failure is not met again in every later step.
            try {
                Create(request, setter);
            } catch (const std::exception& e) {
                // A thrown failure is logged under the same kind as a missing row, so whichever
                // comes first for a row is the one written in this battle.
                Refuse(kNoRow, request.skillObj, e.what());
            }
        }
        if (buffer.CommandCount() > 0) {
            (void)buffer.Playback(Entities(), recorderLists_);
        }
    }
    createList.clear();
}

void SkillObjectCreateSystem::ReleaseEnded() {
    if (endedQuery->IsEmpty()) {
        return;
    }
    // The ended entities are copied into an array first, because removing SkillObjParameters
    // further down changes what the query matches.
    const std::vector<Entity> ended = endedQuery->ToEntityArray();
    SkillObjectLogicSystem* logic = SkillObjectLogicSystem::Instance();
    for (size_t i = ended.size(); i-- > 0;) {
        TrapInfo info;
        int index = -1;
        // The search runs anew for each entity, so the index stays right although earlier turns
        // have erased records.
        if (FindByTrap(ended[i], info, index)) {
            if (logic) {
                // Once the record is erased, OutTrapTrigger can no longer find this object's id by
                // its entity. The id queued here is what still lets it recognise the object's
                // buffs in that step.
                logic->DestroyTrapList().push_back(info.instanceId);
            }
            createdTrapList.erase(createdTrapList.begin() + index);
        }
    }
    eng::ecs::EntityManager& em = Entities();
    for (const Entity e : ended) {
        // Without this removal the entity would match the query again in every later step.
        em.RemoveComponent<SkillObjParameters>(e);
    }
}

// The set takes each pair of kind and row once, and only a successful insert logs, so a request
// repeated in every step writes one line. The same row can still log again for another kind.
void SkillObjectCreateSystem::Refuse(int kind, int32_t row, const char* message) {
    if (refused_.insert({kind, row}).second) {
        DebugLogger::LogError(std::string(message) + " (skill object " + std::to_string(row) + ")");
    }
}

void SkillObjectCreateSystem::Create(const SkillObjCreateInfo& request, EntitySetter& setter) {
    const std::shared_ptr<const JCSkillObjectData> row = ConfigHelper::GetSkillObject(request.skillObj);
    if (!row) {
        Refuse(kNoRow, request.skillObj, "no skill-object row");
        return;
    }
    eng::ecs::EntityManager& em = Entities();
    const float duration = static_cast<float>(row->duration);
    const SkillObjType type = row->Type();
    const EntityArchetype* archetype = nullptr;
    switch (type) {
        case SkillObjType::SuperWeapon:
        // Both super kinds share one archetype and, further down, the branch that leaves out the
        // hero's attack and bonuses.
        case SkillObjType::SuperTrap:
            archetype = &superWeaponArchetype;
            break;
        case SkillObjType::HeroSkillFollow: {
            TrapInfo found;
            int index = -1;
            // A record alone is not enough to renew: the object must also still have its
            // LifeTimeline. Otherwise the request falls through and a new aura is made.
            if (FindByOwer(request.hero, request.skillObj, found, index) && em.HasComponent<LifeTimeline>(found.trap)) {
                // A living aura of this hero and row is renewed instead of doubled.
                LifeTimeline life;
                life.enable = true;
                life.alive = true;
                // The life is set to the full duration, not added to what is left: a row duration
                // of 5 gives 5 at every renewal. The object keeps its unique id and its record, so
                // buffs already given under that id still match it.
                life.life = duration;
                setter.SetComponentData(found.trap, life);
                DestroyByTimeline destroy;
                destroy.enable = true;
                setter.SetComponentData(found.trap, destroy);
                return;
            }
            archetype = &followArchetype;
            break;
        }
        case SkillObjType::HeroSkillFixed:
            archetype = &fixedArchetype;
            break;
        default:
            Refuse(kBadType, request.skillObj, kTypeError);
            return;
    }

    uint16_t uniqueId = 0;
    // The id is taken before the entity is created, so running out of ids leaves no half-made
    // object in the store.
    if (!UnitFactory::TryTakeUniqueID(uniqueId)) {
        Refuse(kNoUniqueId, request.skillObj, "no unique id left for a skill object");
        return;
    }
    // Made in the store at once so that the record below names the real entity; its components
    // are written through the recorder with the rest of the step.
    const Entity object = em.CreateEntityOf(**archetype);
    const eng::Vector2 world = request.position;
    // The converted point goes into centerIso only. Position and center both hold the requested
    // world point, while positionIso and the offset start at zero.
    const eng::Vector2 iso = CollisionIsoOf(world);

    UniqueID id;
    id.id = uniqueId;
    setter.AddComponentData(object, id);
    LifeTimeline life;
    life.enable = true;
    life.alive = true;
    life.life = duration;
    setter.AddComponentData(object, life);
    DestroyByTimeline destroy;
    destroy.enable = true;
    setter.AddComponentData(object, destroy);
    Position position;
    position.position = world;
    position.positionIso = {0, 0};
    position.center = world;
    position.centerIso = iso;
    position.offset = {0, 0};
    position.overrideSpriteOffset = false;
    position.fluctuate = 0;
    setter.AddComponentData(object, position);

    SkillObjParameters params;
    params.includeAir = row->includeAir;
    // The side is flipped because the object acts on its creator's opponents: a request from the
    // attackers gives false here.
    params.targetIsAttacker = !request.isAttacker;
    // The row's size is in hundredths and the area is as high as it is wide: a size of 250 gives
    // 2.5 by 2.5.
    params.width = static_cast<float>(row->size) * 0.01f;
    params.height = params.width;
    params.applyBuffs = Int3::FirstThree(row->buffIds);
    // This must be the same id as in the TrapInfo record below. EnterTrapTrigger stamps buffs with
    // the value from the parameters, and OutTrapTrigger removes them by the value from the record.
    params.instanceId = uniqueId;
    // Hero objects carry the attack and bonuses copied into the request, so they work with the
    // values from the time of asking. Original and runtime attack start equal.
    if (type == SkillObjType::HeroSkillFixed || type == SkillObjType::HeroSkillFollow) {
        setter.AddComponentData(object, request.sourceAtkAddition);
        ATKVariable atk;
        atk.original = request.sourceAtk;
        atk.runtime = request.sourceAtk;
        setter.AddComponentData(object, atk);
        params.arenaPathNum = request.arenaPathNum;
        params.createBy = SkillObjParameters::CreateBy::HeroSkill;
        params.groupFilter = 0;
        params.linkHero = request.hero;
        // Only the following kind is tied to the hero, with no offset from its center. A fixed
        // object stays at the requested point although it also links the hero.
        if (type == SkillObjType::HeroSkillFollow) {
            SyncParentNode sync;
            sync.parent = request.hero;
            sync.offset = {0, 0};
            sync.type = SyncParentNode::SyncType::Center;
            sync.syncDepthSort = false;
            sync.syncDepthSortOffsetY = 0;
            setter.AddComponentData(object, sync);
        }
    } else {
        // Super weapons and traps are filtered by the packed group filter instead of a lane and
        // have no linked hero, so their buff requests carry a null source hero.
        params.arenaPathNum = 0;
        params.createBy = SkillObjParameters::CreateBy::SuperWeapon;
        params.groupFilter = request.superWeaponFilter;
        params.linkHero = Entity::Null();
    }
    setter.AddComponentData(object, params);
    // The record is written at once, while the components wait in the recorder for the playback at
    // the end of the step.
    createdTrapList.push_back({object, request.hero, request.skillObj, uniqueId});

    // An effect id below 1 means the object has no picture at all, and nothing is looked up or
    // logged for it.
    if (row->effectId >= 1) {
        CreateEffect(*row, object, world, setter);
    }
}

void SkillObjectCreateSystem::CreateEffect(const JCSkillObjectData& row, Entity object, eng::Vector2 position,
                                           EntitySetter& setter) {
    std::shared_ptr<const JCArtEffectData> art;
    try {
        art = ConfigHelper::GetResCfg(row.effectId);
    } catch (const std::exception& e) {
        // The object works without its picture.
        Refuse(kNoEffect, row.id, e.what());
        return;
    }
    const int32_t pathKey = GetStringMapKey(art->path);
    // A frame sequence is drawn by the object's own entity, looping, and raised by the art's
    // offsetY: at y 10 with an offset of 3 it stands at 13. Other art is asked for as a particle
    // effect that names the object as its logicEntity.
    if (art->IsSequenceFrame()) {
        (void)UnitFactory::SetDefSpriteBaseComponent(
            setter, object, {position.x, position.y + art->offsetY}, PListSpriteConst::GetEffectPlist(pathKey), pathKey,
            CSortingLayer::Bottom, 0, EffectDestroyStyle::Manual, EffectPlayStyle::Loop, 0, 0, art->pivotX, art->pivotY,
            static_cast<float>(art->Fps()), art->ScaleX(), art->ScaleY(), 1, 0);
        return;
    }
    if (ParticleEffectSystem* particles = ParticleEffectSystem::Instance()) {
        ParticleEffectCreateInfo info;
        info.isBottom = art->bottom == 1;
        info.life = 0;
        info.pathStrkey = pathKey;
        info.position = position;
        info.scale = {art->scaleX, art->scaleY};
        info.logicEntity = object;
        particles->CreateEffectList.push_back(info);
    }
    // Only the particle path gets here, and it does so even when no particle system is running.
    // The sprite path has returned above and leaves PerformerType as it is.
    setter.RemoveComponent<PerformerType>(object);
}

}  // namespace wendle
