// The boss fights: building the boss from the defender's heroes and following its hit points.
#include "battle/modes/BattleCampaignBossUnitCreateHandler.h"

#include <algorithm>
#include <exception>
#include <stdexcept>
#include <string>

#include "battle/modes/BattleEffectBinder.h"
#include "battle/systems/BuffCreateSystem.h"
#include "battle/world/BattleInput.h"
#include "battle/world/BattleWorld.h"
#include "battle/world/ports/BattleSessionPort.h"
#include "config/ConfigHelper.h"
#include "config/tables/JCAlliance.gen.h"
#include "config/tables/JCStageLevel.gen.h"
#include "ecs/core/ECSHelper.h"
#include "ecs/factory/UnitFactory.h"
#include "ecs/Placement.gen.h"
#include "ecs/UnitState.gen.h"
#include "events/catalog/BattleEvents.gen.h"
#include "events/CEventManager.h"
#include "net/records/HeroRecords.gen.h"
#include "net/records/PlayerRecords.gen.h"
#include "util/log/DebugLogger.h"

namespace wendle {
namespace {

using eng::ecs::Entity;

// The boss keeps its buffs for the whole fight.
constexpr float kBossBuffSeconds = 65535;

// Turns a failed creation into a log line and the null entity, so one hero with a bad config does
// not stop the heroes after it. Callers must test for the null entity before they touch
// components. A record level below 1 is raised to 1.
Entity CreateHeroUnit(const CJsonHero& hero, eng::Vector2 position) {
    try {
        return UnitFactory::CreateBattleUnit(hero.id, hero.hero_type, false, position, std::max(hero.level, 1),
                                             "static", static_cast<int32_t>(CSortingLayer::Default), 0,
                                             DefenseOrder::Order::Await);
    } catch (const std::exception& e) {
        DebugLogger::LogError("boss hero " + std::to_string(hero.id) + " of config " + std::to_string(hero.hero_type) +
                              " not created: " + e.what());
        return Entity::Null();
    }
}

void SetScale(Entity boss, float scale) {
    // The component is read as a copy, so the change takes effect only through `SetComponent`. A
    // unit without `Scale` keeps its size.
    if (eng::ecs::EntityManager* em = ECSHelper::EntityManager(); em && em->HasComponent<Scale>(boss)) {
        Scale s = em->GetComponent<Scale>(boss);
        s.scale = {scale, scale};
        em->SetComponent(boss, s);
    }
}

void BindEffects(Entity boss, int64_t instanceId, const std::vector<int>& ids, const std::vector<float>& values) {
    if (ids.empty() || ids.size() != values.size()) {
        return;  // only a pair of lists of one length names its values
    }
    for (size_t i = 0; i < ids.size(); ++i) {
        BattleEffectBinder::Current().BindHeroEffectAddition(boss, boss, false, instanceId, ids[i], values[i]);
    }
}

// Only queues requests: each id becomes one entry in the buff system's list, with the boss as both
// source and target. Without a buff system the ids are dropped.
void AddManualBuffs(Entity boss, const std::vector<int>& buffIds) {
    BuffCreateSystem* buffs = BuffCreateSystem::Instance();
    if (!buffs) {
        return;
    }
    for (const int id : buffIds) {
        ManualBuffCreateInfo request;
        request.buffId = id;
        request.target = boss;
        request.source = boss;
        request.fromKey = 0;
        request.sourceUniqueId = 0;
        request.linkHero = Entity::Null();
        request.duration = kBossBuffSeconds;
        request.fromEnemy = false;
        buffs->ManualBuffCreateList().push_back(request);
    }
}

// Finds the boss through the world's create handler, which is where the building side leaves it.
// Both logic handlers use this, so both handler types are tried. No world, or a handler of another
// type, gives the null entity.
eng::ecs::Entity MainBossOfWorld() {
    const BattleWorld* world = BattleWorld::Instance();
    BattleUnitCreateHandler* handler = world ? world->UnitCreateHandler() : nullptr;
    if (auto* campaign = dynamic_cast<BattleCampaignBossUnitCreateHandler*>(handler)) {
        return campaign->MainBoss();
    }
    if (auto* alliance = dynamic_cast<BattleUnionBossUnitCreateHandler*>(handler)) {
        return alliance->MainBoss();
    }
    return Entity::Null();
}

}  // namespace

// The pointers are borrowed from the player's hero records and must not outlive them. Only a
// `hit_point` of exactly -1 counts as dead, so a hero recorded with 0 is still listed.
std::vector<const CJsonHero*> BossHeroesToBattle(const battle::PlayerInfo& player) {
    std::vector<const CJsonHero*> list;
    if (!player.PlayerData) {
        return list;
    }
    for (const auto& [id, hero] : player.PlayerData->hero) {
        (void)id;
        if (hero && hero->level > 0 && hero->hit_point != -1) {
            list.push_back(hero.get());
        }
    }
    // The order matters to the callers: each hero that qualifies overwrites the main boss, so the
    // one with the highest id ends up as the boss that is watched.
    std::stable_sort(list.begin(), list.end(), [](const CJsonHero* a, const CJsonHero* b) { return a->id < b->id; });
    return list;
}

void BattleCampaignBossUnitCreateHandler::CreateDefenderHero(const battle::PlayerInfo& defender) {
    const BattleWorld* world = BattleWorld::Instance();
    const int stage = world ? world->CreateInfo().stage : 0;
    for (const CJsonHero* hero : BossHeroesToBattle(defender)) {
        (void)CreateBossHero(*hero, stage);
    }
}

Entity BattleCampaignBossUnitCreateHandler::CreateBossHero(const CJsonHero& hero, int stage) {
    const eng::Vector2 position = RecordMapPoint(hero.x, hero.y);
    const Entity boss = CreateHeroUnit(hero, position);
    // Returning here leaves the main boss as it was, so a hero that could not be made never
    // replaces an earlier one.
    if (boss.IsNull()) {
        return boss;
    }
    const std::shared_ptr<JCStageBoss> table = ConfigHelper::CfgStageBoss();
    // `table` has to stay in scope while `row` is used, because the row pointer does not own its
    // data. A hero without a row for this stage stays a plain unit and does not become the main
    // boss.
    if (const JCStageBossData* row = table ? table->GetBossData(hero.hero_type, stage) : nullptr) {
        SetBossEffect(boss, hero.id, *row);
    }
    return boss;
}

void BattleCampaignBossUnitCreateHandler::SetBossEffect(Entity boss, int64_t instanceId, const JCStageBossData& row) {
    SetScale(boss, row.Scale());
    BindEffects(boss, instanceId, row.effectId, row.effectValue);
    AddManualBuffs(boss, row.buffid);
    __mainBoss = boss;
}

void BattleUnionBossUnitCreateHandler::CreateDefenderHero(const battle::PlayerInfo& defender) {
    const BattleSessionPort* session = BattleSessionPort::Current();
    const int32_t group = session ? session->UnionBossGroup() : 0;
    const int32_t level = session ? session->UnionBossLevel() : 0;
    std::shared_ptr<const JCUnionBossData> row;
    try {
        row = ConfigHelper::GetBossData(group, level);
    } catch (const std::exception& e) {
        // A failed lookup is only logged here. `row` stays null, so this case ends in the same
        // exception as a group and level without a row.
        DebugLogger::LogError(std::string("no alliance boss table: ") + e.what());
    }
    if (!row) {
        // The world is torn down by its builder, so the next battle can still be made.
        throw std::runtime_error("BattleUnionBossUnitCreateHandler Error!!!");
    }
    eng::ecs::EntityManager* em = ECSHelper::EntityManager();
    for (const CJsonHero* hero : BossHeroesToBattle(defender)) {
        const Entity boss = CreateHeroUnit(*hero, {0, 0});
        // Without an entity manager the hit points cannot be set, so such a unit is passed over
        // and does not become the boss.
        if (boss.IsNull() || !em) {
            continue;
        }
        HP hp;
        // The row's hit points replace whatever the hero's record holds, and both maximum values
        // follow, so the boss starts full: a row with 5000 gives 5000 of 5000.
        hp.value = row->hp;
        em->SetComponent(boss, hp);
        if (em->HasComponent<HPMaxVariable>(boss)) {
            HPMaxVariable max;
            max.original = max.runtime = row->hp;
            em->SetComponent(boss, max);
        }
        SetScale(boss, row->Scale());
        BindEffects(boss, hero->id, row->effectId, row->effectValue);
        for (const int talent : row->talentid) {
            BattleEffectBinder::Current().BindTalent(TalentFrom::Boss, boss, talent, 1);
        }
        AddManualBuffs(boss, row->buffid);
        // Overwritten by each hero made, so with several heroes the last one is watched, although
        // all of them get the row's values.
        __boss = boss;
    }
}

void BossHpWatch::OnPhaseChange(BattlePhase phase, Entity mainBoss) {
    if (phase == BattlePhase::Observe) {
        CEvent::BattleEvt::OnDmgCausedSetEvent e;
        e.damage = 0;
        CEventManager::FireEvent(EventSender(), e);
    } else if (phase == BattlePhase::Fighting) {
        // The snapshot is the base for all later damage figures, so the boss must already exist
        // when fighting begins. With the null entity both values are 0 and `Tick` publishes
        // nothing.
        __boss = mainBoss;
        const eng::ecs::EntityManager* em = ECSHelper::EntityManager();
        const HP* hp = em && !__boss.IsNull() ? em->TryGetComponent<HP>(__boss) : nullptr;
        __lastHp = __initialHp = hp ? hp->value : 0;
    }
}

void BossHpWatch::Tick(float deltaTime) {
    // The countdown must fall below 0 before a refresh, and the step that takes it there still
    // returns. With steps of 0.25 s, 0.5 goes to 0.25, 0 and -0.25, and the fourth call refreshes.
    if (__refreshHpCD >= 0) {
        __refreshHpCD -= deltaTime;
        return;
    }
    const eng::ecs::EntityManager* em = ECSHelper::EntityManager();
    // The entity may have been destroyed since the fight began, so its existence is checked before
    // the component is read.
    const HP* hp = em && !__boss.IsNull() && em->Exists(__boss) ? em->TryGetComponent<HP>(__boss) : nullptr;
    // `__lastHp` is the lowest value seen at a refresh, and only a new low is published. After a
    // drop from 1000 to 800, healing to 900 and a hit down to 850 stay silent until the value is
    // below 800.
    if (hp && hp->value < __lastHp) {
        const int v = hp->value;
        CEvent::BattleEvt::OnDmgCausedSetEvent e;
        // The total since the fight began, not the loss since the last refresh. The subtraction is
        // done in 64 bits, so it cannot overflow.
        e.damage = int64_t{__initialHp} - v;
        CEventManager::FireEvent(EventSender(), e);
        // Single precision, truncated: the share of hit points lost.
        const int lost =
            __initialHp > 0 ? static_cast<int>(static_cast<float>(v) / static_cast<float>(__initialHp) * 100.0f) : 0;
        // `lost` holds the percentage that remains, and the injury is its complement. With 1000 at
        // the start and 749 now, 74.9 is truncated to 74 and the injury is 26, so fractions round
        // the injury up.
        if (BattleSessionPort* session = BattleSessionPort::Current()) {
            session->SetInjureProgress(100 - lost);
        }
        __lastHp = v;
    }
    // Restarted even when nothing was published, so an unchanged boss is also read only once per
    // interval.
    __refreshHpCD = kRefreshCD;
}

void BattleCampaignBossLogicHandler::OnPhaseChange() {
    BattleLogicHandler::OnPhaseChange();
    watch_.OnPhaseChange(Phase(), MainBossOfWorld());
}

void BattleCampaignBossLogicHandler::Tick(float deltaTime, int frameCount) {
    BattleLogicHandler::Tick(deltaTime, frameCount);
    // The phase is read after the common step, so if that step ends the fighting, no refresh
    // follows in the same call.
    if (Phase() == BattlePhase::Fighting) {
        watch_.Tick(deltaTime);
    }
}

void BattleUnionBossLogicHandler::OnPhaseChange() {
    BattleLogicHandler::OnPhaseChange();
    // The entity is looked up at every phase change, but the watch keeps it only on entering the
    // fighting phase.
    watch_.OnPhaseChange(Phase(), MainBossOfWorld());
}

void BattleUnionBossLogicHandler::Tick(float deltaTime, int frameCount) {
    BattleLogicHandler::Tick(deltaTime, frameCount);
    // Outside fighting the countdown stands still, since only the watch's own `Tick` lowers it.
    if (Phase() == BattlePhase::Fighting) {
        watch_.Tick(deltaTime);
    }
}

}  // namespace wendle
