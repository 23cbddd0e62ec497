// The summon skills' orders and their units.
#include "battle/systems/SkillSummonSystem.h"

#include <algorithm>
#include <cstddef>
#include <exception>
#include <string>

#include "battle/modes/BattleHeroArenaLogicHandler.h"
#include "battle/world/BattleLogicHelper.h"
#include "battle/world/BattleWorld.h"
#include "battle/world/GRandom.h"
#include "battle/world/ports/BattleSessionPort.h"
#include "ecs/battle/BattleSkill.gen.h"
#include "ecs/battle/BattleUnit.gen.h"
#include "ecs/factory/UnitFactory.h"
#include "ecs/Lifetime.gen.h"
#include "ecs/Placement.gen.h"
#include "ecs/UnitState.gen.h"
#include "engine/core/Log.h"
#include "engine/ecs/EntityManager.h"
#include "engine/ecs/Query.h"

namespace wendle {

using eng::ecs::Entity;

// Turns summon skills into units in three stages per step: collect orders, sort them, create the
// units. Orders come from skills whose trigger is raised and from skill entities that have lost
// UnitSkillType, which is how a fallen hero is recognised. Both kinds land in createList, which
// lives for one step, while summonList carries the recorded units across steps so that a limit can
// be checked. The dead skills must be read for their last orders before their summon component is
// removed, and leaving the battle empties all three containers.
int32_t SummonCreateInfo::CompareTo(const SummonCreateInfo& other) const {
    // Two comparisons are used instead of a subtraction, whose result could overflow for large
    // keys of opposite sign.
    return uid < other.uid ? -1 : (uid > other.uid ? 1 : 0);
}

namespace {

// Fills in what both kinds of order share and leaves uid at 0, so the caller has to set it before
// the sort. The spawn point is the skill's stored hero position, not a fresh read of the hero.
SummonCreateInfo OrderOf(const SkillSummonType& summon, const SkillSummonType_SummonData& entry) {
    SummonCreateInfo order;
    order.unitType = entry.id;
    order.unitLevel = entry.level;
    order.count = entry.count;
    order.isAttacker = summon.isAttacker;
    order.bron = summon.owerPosition;
    order.instanceId = summon.instanceId;
    order.max = summon.maxCount;
    order.pathNum = summon.pathNum;
    return order;
}

}  // namespace

void SkillSummonSystem::OnCreate() {
    BattleSystem::OnCreate();
    skillSyncQuery = &GetQuery(eng::ecs::QueryDesc().With<SkillSummonType, UnitSkillType>());
    skillTriggerQuery = &GetQuery(eng::ecs::QueryDesc().With<SkillSummonType, UnitSkillType, SkillTrigger>());
    // A skill that still has its summon data but no UnitSkillType counts as fallen. The other two
    // queries require UnitSkillType, so no skill can be in both groups in one step.
    heroDeadQuery = &GetQuery(eng::ecs::QueryDesc().With<SkillSummonType>().Without<UnitSkillType>());
    createList.reserve(8);
}

void SkillSummonSystem::OnDestroy() {
    summonList.clear();
    createList = {};
    refused_.clear();
}

void SkillSummonSystem::OnExitBattle() {
    summonList.clear();
    createList.clear();
    refused_.clear();
}

void SkillSummonSystem::Step() {
    // The list is copied out once because removing SkillSummonType takes the entities out of this
    // very query. The death orders and the removal must work on the same set.
    const std::vector<Entity> dead = heroDeadQuery->IsEmpty() ? std::vector<Entity>{} : heroDeadQuery->ToEntityArray();
    const BattleWorld* world = BattleWorld::Instance();
    if (!world || world->Phase() != BattlePhase::Fighting) {
        RemoveSummonType(dead);  // a hero fallen outside the fight summons nothing
        return;
    }
    // Positions are refreshed first so that this step's trigger orders use the hero's current
    // place.
    PositionSyncJob();
    SummonJobOnTrigger();
    SummonJobOnDeath(dead);
    // This has to follow SummonJobOnDeath, which still reads the component. Without the removal
    // the same skill would match heroDeadQuery again and summon in every step.
    RemoveSummonType(dead);
    if (!createList.empty()) {
        SummonCreateListSortJob();
        CreateOrders();
    }
    createList.clear();
}

void SkillSummonSystem::PositionSyncJob() {
    eng::ecs::EntityManager& em = Entities();
    for (const Entity skill : skillSyncQuery->ToEntityArray()) {
        const Owner* owner = em.TryGetComponent<Owner>(skill);
        // If the owner is missing or has no Position, the stored point stays as it was. A fallen
        // hero's skill is no longer visited here, so its death order uses the last point synced.
        const Position* position =
            owner && em.Exists(owner->entity) ? em.TryGetComponent<Position>(owner->entity) : nullptr;
        if (position) {
            em.WriteComponent<SkillSummonType>(skill).owerPosition = position->position;
        }
    }
}

void SkillSummonSystem::SummonJobOnTrigger() {
    eng::ecs::EntityManager& em = Entities();
    for (const Entity skill : skillTriggerQuery->ToEntityArray()) {
        if (!em.GetComponent<SkillTrigger>(skill).trigger) {
            continue;
        }
        // The trigger is lowered and resume raised even when no order results. The trigger check
        // acts on resume by resetting goals, energy and cool-down, and a trigger left up would
        // summon again in the next step.
        em.WriteComponent<SkillTrigger>(skill) = SkillTrigger{false, true};
        const SkillSummonType& summon = em.GetComponent<SkillSummonType>(skill);
        const UniqueID* unique = em.TryGetComponent<UniqueID>(skill);
        const int32_t uid = unique ? unique->id : 0;
        const auto entries = summon.summonInfos.Items();
        // A special skill places just its first entry now and keeps the second for the hero's
        // death; a normal one places all its entries. With three entries that is 1 order against
        // 3, and another skill type gives 0.
        const size_t take = summon.skillType == SkillType::SummonSpecial  ? std::min<size_t>(1, entries.size())
                            : summon.skillType == SkillType::SummonNormal ? entries.size()
                                                                          : 0;
        for (size_t i = 0; i < take; ++i) {
            SummonCreateInfo order = OrderOf(summon, entries[i]);
            order.uid = uid;
            createList.push_back(order);
        }
    }
}

void SkillSummonSystem::SummonJobOnDeath(const std::vector<Entity>& dead) {
    eng::ecs::EntityManager& em = Entities();
    for (const Entity skill : dead) {
        const SkillSummonType& summon = em.GetComponent<SkillSummonType>(skill);
        // Index 1 holds the units for the death, so a special skill with fewer than two entries
        // leaves nothing behind.
        if (summon.skillType != SkillType::SummonSpecial || summon.summonInfos.Length() < 2) {
            continue;
        }
        SummonCreateInfo order = OrderOf(summon, summon.summonInfos[1]);
        order.instanceId = 0;
        // The key comes from the copy stored in the summon data, whereas trigger orders read the
        // UniqueID component.
        order.uid = summon.uniqueId;
        // A max of 0 takes the unlimited path, so these units are neither held back by the
        // summoner's limit nor counted in it.
        order.max = 0;
        createList.push_back(order);
    }
}

void SkillSummonSystem::RemoveSummonType(const std::vector<Entity>& dead) {
    eng::ecs::EntityManager& em = Entities();
    for (const Entity skill : dead) {
        em.RemoveComponent<SkillSummonType>(skill);
    }
}

void SkillSummonSystem::SummonCreateListSortJob() {
    // Stability matters here: the entries of one skill share a uid and must keep their order,
    // because the sequence of creation also decides which random draws each unit gets.
    std::stable_sort(createList.begin(), createList.end(),
                     [](const SummonCreateInfo& a, const SummonCreateInfo& b) { return a.CompareTo(b) < 0; });
}

void SkillSummonSystem::CreateOrders() {
    const BattleSessionPort* session = BattleSessionPort::Current();
    const bool arena = session && session->BattleMode() == EBattleGroupType::BattleGroupHeroArena;
    for (const SummonCreateInfo& order : createList) {
        bool maxLimit = false;
        std::vector<Entity>* cache = nullptr;
        // The limit is checked before the count, so an order for zero units still clears lost
        // units from its summoner's list. An order passes or fails as a whole, and a refused one
        // uses no random draws.
        if (!CheckSummonLimit(order, maxLimit, cache) || order.count <= 0) {
            continue;
        }
        for (int32_t i = 0; i < order.count; ++i) {
            const Entity unit = CreateUnit(order, arena);
            // A null unit is not recorded, so a failed creation takes no place under the limit.
            if (maxLimit && cache && !unit.IsNull()) {
                cache->push_back(unit);
            }
        }
    }
}

Entity SkillSummonSystem::CreateUnit(const SummonCreateInfo& order, bool arena) {
    // Drawn before anything can fail, so that one unit always costs two draws.
    const int g = GRandom::NextInt(50, -1);
    const int h = GRandom::NextInt(50, -1);
    try {
        if (arena) {
            const BattleWorld* world = BattleWorld::Instance();
            // The cast gives null both for a missing handler and for one of another kind, and
            // either case is refused below.
            auto* handler =
                world ? dynamic_cast<BattleHeroArenaUnitCreateHandler*>(world->UnitCreateHandler()) : nullptr;
            if (!handler) {
                Refuse(order.unitType, "no hero-arena unit creation");
                return Entity::Null();
            }
            // The arena places the unit from the raw point and the lane. The two draws go unused
            // here but were still taken, which keeps the shared stream in step across modes.
            return handler->CreateSummonUnit(order.isAttacker, order.unitType, order.unitLevel, order.bron,
                                             order.pathNum);
        }
        const eng::Vector2 point{order.bron.x + static_cast<float>(g - 100) * 0.01f,
                                 order.bron.y + static_cast<float>(h) * 0.01f};
        // The shifted point may fall on an obstacle, so it is corrected with the order's own point
        // as reference.
        const eng::Vector2 spawn = BattleLogicHelper::RectifyPointIfObstacle(point, order.bron);
        const Entity unit =
            UnitFactory::CreateBattleUnit(0, order.unitType, order.isAttacker, spawn, order.unitLevel, "static",
                                          static_cast<int32_t>(CSortingLayer::Default), 0, DefenseOrder::Order::Await);
        if (unit.IsNull()) {
            Refuse(order.unitType, "the factory made no unit");
        }
        return unit;
    } catch (const std::exception& e) {
        // The exception stops here, so one unit that cannot be built does not prevent the
        // remaining orders.
        Refuse(order.unitType, e.what());
        return Entity::Null();
    }
}

bool SkillSummonSystem::CheckSummonLimit(const SummonCreateInfo& info, bool& maxLimit, std::vector<Entity>*& cache) {
    if (info.max == 0) {
        maxLimit = false;
        cache = nullptr;
        return true;
    }
    maxLimit = true;
    const SummonerKey key{info.instanceId, info.isAttacker};
    const auto found = summonList.find(key);
    if (found == summonList.end()) {
        // The first limited order of a summoner and side creates its empty list. Map nodes do not
        // move, so the pointer stays valid while the caller adds units.
        cache = &summonList[key];
        return true;
    }
    cache = &found->second;
    eng::ecs::EntityManager& em = Entities();
    // Walking backwards keeps the indexes still to be visited valid after an erase. A unit that
    // exists but has lost its HP component is dropped as well.
    for (size_t i = cache->size(); i-- > 0;) {
        const Entity unit = (*cache)[i];
        if (!em.Exists(unit) || !em.HasComponent<HP>(unit)) {
            cache->erase(cache->begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
    // With a max of 3, two living units let the order through and three refuse it. The cast keeps
    // the comparison signed.
    return static_cast<int64_t>(cache->size()) < info.max;
}

void SkillSummonSystem::Refuse(int32_t unitType, const char* why) {
    // The insert succeeds just the first time for a unit id, so a later failure of the same id is
    // silent even if its reason differs.
    if (refused_.insert(unitType).second) {
        eng::Logger::Write(eng::LogType::Error, "summon of unit " + std::to_string(unitType) + " not made: " + why);
    }
}

}  // namespace wendle
