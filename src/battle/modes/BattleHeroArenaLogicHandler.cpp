// The hero arena: towers, formations, placements and take-backs, the saved formation, the arena
// talents and the lane-walking summons.
#include "battle/modes/BattleHeroArenaLogicHandler.h"

#include <exception>
#include <map>
#include <string>

#include "battle/modes/BattleEffectBinder.h"
#include "battle/world/BattleConst.h"
#include "battle/world/BattleLogicHelper.h"
#include "battle/world/BattleWorld.h"
#include "battle/world/GRandom.h"
#include "battle/world/ports/BattleMapPort.h"
#include "battle/world/ports/BattleSessionPort.h"
#include "config/ConfigHelper.h"
#include "config/tables/JCActivity.gen.h"
#include "config/tables/JCHero.gen.h"
#include "config/tables/JCUnit.gen.h"
#include "ecs/battle/BattleUnit.gen.h"
#include "ecs/core/ECSHelper.h"
#include "ecs/factory/UnitCommandProcessor.h"
#include "ecs/factory/UnitFactory.h"
#include "ecs/Lifetime.gen.h"
#include "ecs/UnitState.gen.h"
#include "engine/app/LocalSettings.h"
#include "engine/json/RecordMapper.h"
#include "events/catalog/BattleEvents.gen.h"
#include "events/CEventManager.h"
#include "net/records/HeroRecords.gen.h"
#include "net/records/PlayerRecords.gen.h"
#include "util/log/DebugLogger.h"

namespace wendle {
namespace {

using eng::ecs::Entity;

// Runs the arena from setting up the formations to the start of the fight. Entering Observe
// creates the defender's heroes and restores the player's saved formation; taps then take a hero
// back or ask the server for a placement, which is carried out when its event arrives. Starting
// sends the formation as a request, and entering Fighting saves it, binds the talents and sets the
// towers' hit points. The lists of placed heroes in the unit creation handler are the shared
// state, reached by the input and phase handlers through this lookup, which gives null outside the
// arena.
BattleHeroArenaUnitCreateHandler* ArenaCreateHandler() {
    BattleWorld* world = BattleWorld::Instance();
    return world ? dynamic_cast<BattleHeroArenaUnitCreateHandler*>(world->UnitCreateHandler()) : nullptr;
}

// A creation that throws is logged and gives a null entity, so one bad hero does not stop the rest
// of a formation. Callers still list the hero, which means entries can hold a null entity.
Entity CreateArenaHero(int64_t instanceId, int configId, bool isAttacker, eng::Vector2 point, int level, int lane,
                       const std::vector<eng::Vector2>& path) {
    try {
        return UnitFactory::CreateHeroArenaUnit(instanceId, configId, isAttacker, point, level, lane, path);
    } catch (const std::exception& e) {
        DebugLogger::LogError("arena hero " + std::to_string(instanceId) + " of config " + std::to_string(configId) +
                              " not created: " + e.what());
        return Entity::Null();
    }
}

// Both towers get the same instance id, so the stored entity is what tells them apart. Without a
// map the tower stands at the default point.
Entity CreateTower(int configId, bool isAttacker) {
    const BattleMapPort* map = BattleMapPort::Current();
    const eng::Vector2 point = map ? map->ArenaBasePoint(isAttacker) : eng::Vector2{};
    Entity tower;
    try {
        tower = UnitFactory::CreateBattleUnit(BattleConst::ArenaBuildingInstanceID, configId, isAttacker, point, 1,
                                              "static", static_cast<int32_t>(CSortingLayer::Default), 0,
                                              DefenseOrder::Order::Await);
    } catch (const std::exception& e) {
        DebugLogger::LogError("arena tower " + std::to_string(configId) + " not created: " + e.what());
        return Entity::Null();
    }
    eng::ecs::EntityManager* em = ECSHelper::EntityManager();
    if (em && !tower.IsNull() && em->HasComponent<ConfigID>(tower)) {
        // The component is read as a copy, so the change counts once it is set back.
        ConfigID id = em->GetComponent<ConfigID>(tower);
        id.arenaPathNum = -1;  // a tower walks no lane
        em->SetComponent(tower, id);
    }
    return tower;
}

}  // namespace

// ---- unit creation ----

BattleHeroArenaUnitCreateHandler::BattleHeroArenaUnitCreateHandler(EBattleGroupType mode)
    : BattleUnitCreateHandler(mode) {
    CEventManager::RegEventHandler<CEvent::PreSelectHero>(
        this, [this](const EventSender&, const CEvent::PreSelectHero& e) {
            const BattleSessionPort* session = BattleSessionPort::Current();
            // Without hero data or a session the id is 0, which clears the choice.
            OnSelectHeroEventHandler(e.heroData && session ? session->HeroInstanceId(*e.heroData) : 0);
        });
    CEventManager::RegEventHandler<CEvent::ResetDeployHero>(
        this, [this](const EventSender&, const CEvent::ResetDeployHero&) { OnResetDeployHeroEventHandler(); });
}

void BattleHeroArenaUnitCreateHandler::Dispose() {
    BattleUnitCreateHandler::Dispose();
    // The entries are handles, so clearing the lists here does not itself destroy the heroes.
    __playerPlaceHeros.clear();
    __playerPlaceHeros.shrink_to_fit();
    __enemyPlaceHeros.clear();
    __enemyPlaceHeros.shrink_to_fit();
}

// Keeps both entities because the fight start sets hit points and binds the centre talents on
// them. A tower that failed is null, and SetArenaBuildingHP passes over it.
void BattleHeroArenaUnitCreateHandler::CreateArenaBuilding() {
    __attackerBuilding = CreateTower(46, true);
    __defenderBuilding = CreateTower(47, false);
}

void BattleHeroArenaUnitCreateHandler::CreateDefenseHeros() {
    const CJsonPlayer* defender = BattleWorld::SidePlayer(false);
    if (!defender) {
        return;
    }
    const auto deploy = defender->ArenaHeroesDeploy();
    if (!deploy) {
        return;
    }
    // Stances without a hero id, or with a hero missing from the defender's record, stay empty.
    for (const auto& [stance, heroId] : *deploy) {
        const CJsonHero* hero = heroId >= 1 ? battle::FindHero(defender, heroId) : nullptr;
        if (!hero) {
            continue;
        }
        const int s = static_cast<int>(stance);
        const eng::Vector2 point = BattleLogicHelper::GetHeroArenaMapPoint(s, false);
        // Three stances share a lane, and the defender's paths follow the attacker's three. Stance
        // 7 is lane 7 / 3 = 2 and walks path 5; the attacker's stance 7 walks path 2.
        const std::vector<eng::Vector2> path = BattleLogicHelper::GetHeroArenaMapPath(s / 3 + 3, point);
        const Entity entity = CreateArenaHero(heroId, hero->hero_type, false, point, hero->level, s / 3, path);
        __enemyPlaceHeros.push_back({entity, hero->hero_type, heroId, s});
    }
}

void BattleHeroArenaUnitCreateHandler::CreateAttackerHeros(const std::optional<HeroArenaSaveData>& data) {
    if (!data || data->heros.empty()) {
        return;
    }
    const CJsonPlayer* attacker = BattleWorld::SidePlayer(true);
    for (const HeroArenaSaveData_Data& saved : data->heros) {
        const CJsonHero* hero = saved.instanceId >= 1 ? battle::FindHero(attacker, saved.instanceId) : nullptr;
        // A saved hero the player no longer has, or one outgrown by a stronger copy, is left out
        // and its stance stays free.
        if (!hero || !CheckHeroArenaSave(saved.instanceId)) {
            continue;
        }
        const int s = saved.pos;
        // The save holds just ids and stances. The point is worked out again from the stance, and
        // type and level come from the player's current record.
        const eng::Vector2 point = BattleLogicHelper::GetHeroArenaMapPoint(s, true);
        const std::vector<eng::Vector2> path = BattleLogicHelper::GetHeroArenaMapPath(s / 3, point);
        const Entity entity = CreateArenaHero(saved.instanceId, hero->hero_type, true, point, hero->level, s / 3, path);
        __playerPlaceHeros.push_back({entity, hero->hero_type, saved.instanceId, s});
    }
}

// Tells whether a saved hero is still the best copy of its type. With copies at levels 20 and 25
// the one at 20 fails; two copies at 20 both pass, since the other must be strictly higher. An
// unknown hero passes, so callers have to check that it exists.
bool BattleHeroArenaUnitCreateHandler::CheckHeroArenaSave(int64_t instanceId) const {
    const CJsonPlayer* attacker = BattleWorld::SidePlayer(true);
    const CJsonHero* hero = battle::FindHero(attacker, instanceId);
    if (!hero) {
        return true;
    }
    for (const auto& [id, other] : attacker->hero) {
        if (other && id != instanceId && other->hero_type == hero->hero_type && other->level > hero->level) {
            return false;  // a stronger copy replaced it
        }
    }
    return true;
}

void BattleHeroArenaUnitCreateHandler::OnSelectHeroEventHandler(int64_t heroId) {
    // Choosing the chosen hero again drops the choice.
    __selectHeroInstanceId = __selectHeroInstanceId == heroId ? 0 : heroId;
}

void BattleHeroArenaUnitCreateHandler::OnBattleCommonEventHandler(const CEvent::BattleEvt::CommonOperationEvent& e) {
    using T = CEvent::BattleEvt::CommonOperationEvent::eType;
    if (e.type == T::Create) {
        BattleSessionPort* session = BattleSessionPort::Current();
        // A tap without a chosen hero asks for nothing. The position goes out in whole hundredths,
        // cut toward zero: 2.5 becomes 250. The choice stays until the placement event arrives.
        if (__selectHeroInstanceId != 0 && session) {
            session->ReqPlaceUnit(int64_t{__selectHeroInstanceId}, static_cast<int>(e.vectorValue.x * 100.0f),
                                  static_cast<int>(e.vectorValue.y * 100.0f));
        }
    } else if (e.type == T::SelectCreateUnitType) {
        __selectCreateUnitType = e.intValue;
    }
}

void BattleHeroArenaUnitCreateHandler::OnPlaceAttackerUnitEventHandler(
    const CEvent::BattleInputCmdEvt::OnPlaceUnitEvent& e) {
    // Cleared on arrival rather than on request, so a request that brings no placement leaves the
    // hero chosen for another tap.
    __selectHeroInstanceId = 0;
    eng::Vector2 stance;
    int stanceIndex = 0;
    // The lookup gives the lane and fills in the stance index. The hero stands at `e.to`, and the
    // stance point is not used here.
    const int area = BattleLogicHelper::GetHeroArenaMapArea(e.to, stance, stanceIndex);
    const std::vector<eng::Vector2> path = BattleLogicHelper::GetHeroArenaMapPath(area, e.to);
    const Entity entity = CreateArenaHero(e.instanceId, e.unitType, true, e.to, e.unitLv, area, path);
    // The stance index is what a later tap matches to take the hero back. The entry is made even
    // when the creation failed.
    __playerPlaceHeros.push_back({entity, e.unitType, e.instanceId, stanceIndex});
    CEvent::ShowArenaBuffMsg shown;
    shown.index = stanceIndex;
    CEventManager::FireEvent(EventSender(), shown);
}

// Takes the hero out of the world's register first, then destroys the entity if it still exists.
// Null covers a hero whose creation failed. The lists are left to the callers, which may be
// looping over them.
void BattleHeroArenaUnitCreateHandler::RemoveAndDestroy(const ArenaHeroInfo& hero) {
    if (BattleWorld* world = BattleWorld::Instance()) {
        Entity removed;
        (void)world->TryRemoveEntity(hero.instanceId, true, removed);
    }
    eng::ecs::EntityManager* em = ECSHelper::EntityManager();
    if (em && !hero.entity.IsNull() && em->Exists(hero.entity)) {
        em->DestroyEntity(hero.entity);
    }
}

// Takes back the first hero found on the stance and reports its instance id, or 0 when the stance
// is free.
bool BattleHeroArenaUnitCreateHandler::TryRemoveHero(int pos, int64_t& instanceId) {
    for (auto it = __playerPlaceHeros.begin(); it != __playerPlaceHeros.end(); ++it) {
        if (it->pos == pos) {
            instanceId = it->instanceId;
            // The entry is used before the erase, which invalidates the iterator; returning at
            // once keeps the loop from stepping it.
            RemoveAndDestroy(*it);
            __playerPlaceHeros.erase(it);
            return true;
        }
    }
    instanceId = 0;
    return false;
}

// Affects just the player's heroes; the defender's list stays as it is. The list is emptied after
// the loop because RemoveAndDestroy does not touch it.
void BattleHeroArenaUnitCreateHandler::OnResetDeployHeroEventHandler() {
    for (const ArenaHeroInfo& hero : __playerPlaceHeros) {
        RemoveAndDestroy(hero);
    }
    __playerPlaceHeros.clear();
}

void BattleHeroArenaUnitCreateHandler::SetArenaBuildingHP() {
    if (!__attackerBuilding.IsNull()) {
        UnitCommandProcessor::SetHp(__attackerBuilding, BattleLogicHelper::GetHeroArenaBuildingHP(true), true);
    }
    if (!__defenderBuilding.IsNull()) {
        UnitCommandProcessor::SetHp(__defenderBuilding, BattleLogicHelper::GetHeroArenaBuildingHP(false), true);
    }
}

// Creates a summon with instance id 0. It does not enter the formation lists, so it is neither
// saved nor given the fight-start talents. A missing row or a failed creation is logged and gives
// a null entity.
Entity BattleHeroArenaUnitCreateHandler::CreateSummonUnit(bool isAttacker, int configId, int unitLv,
                                                          eng::Vector2 position, int pathNum) {
    std::shared_ptr<const JCUnitData> row;
    try {
        row = ConfigHelper::GetUnitData(configId);
    } catch (const std::exception& e) {
        DebugLogger::LogError("summon " + std::to_string(configId) + " has no unit row: " + e.what());
        return Entity::Null();
    }
    try {
        // Units with an air value of 2 or more are placed as they are, without a lane, a path or
        // the random shift.
        if (row && row->air >= 2) {
            return UnitFactory::CreateBattleUnit(0, configId, isAttacker, position, unitLv, "static",
                                                 static_cast<int32_t>(CSortingLayer::Default), 0,
                                                 DefenseOrder::Order::Await);
        }
        const float dx = GRandom::NextFloat(0.5f);
        const eng::Vector2 start{position.x + dx, position.y};
        // The path is built from the shifted start, so walking begins where the unit stands. Lane
        // 1 is path 1 for an attacker and path 4 for a defender.
        const std::vector<eng::Vector2> path =
            BattleLogicHelper::GetHeroArenaMapPath(isAttacker ? pathNum : pathNum + 3, start);
        const Entity unit = UnitFactory::CreateHeroArenaUnit(0, configId, isAttacker, start, unitLv, pathNum, path);
        if (eng::ecs::EntityManager* em = ECSHelper::EntityManager(); em && !unit.IsNull()) {
            HeroArenaFsm fsm;
            fsm.lastState = HeroArenaFsm::State::Idle;
            fsm.state = HeroArenaFsm::State::Start;  // walks at once
            fsm.pathNum = 0;
            fsm.startIndex = 0;
            // Set needs the component to be there and Add needs it to be absent, so the unit is
            // asked first.
            if (em->HasComponent<HeroArenaFsm>(unit)) {
                em->SetComponent(unit, fsm);
            } else {
                em->AddComponent(unit, fsm);
            }
        }
        return unit;
    } catch (const std::exception& e) {
        DebugLogger::LogError("summon " + std::to_string(configId) + " not created: " + e.what());
        return Entity::Null();
    }
}

// ---- map input ----

void BattleHeroArenaMapEventHandler::OnMapMouseEventHandler(const CEvent::MapMouseEvent& e) {
    if (e.type != CEvent::MapMouseEvent::eType::MouseClick) {
        return;
    }
    eng::Vector2 stance;
    int stanceIndex = 0;
    const int area = BattleLogicHelper::GetHeroArenaMapArea(e.worldPosition, stance, stanceIndex);
    if (area < 0 || area > 2) {
        return;  // not the player's half
    }
    BattleHeroArenaUnitCreateHandler* create = ArenaCreateHandler();
    int64_t removed = 0;
    // A tap on a taken stance takes the hero back and ends there. Placing another hero on it needs
    // a second tap.
    if (create && create->TryRemoveHero(stanceIndex, removed)) {
        CEvent::BattleEvt::OnArenaRemoveEvent gone;
        gone.instanceId = removed;
        CEventManager::FireEvent(EventSender(), gone);
        return;
    }
    CEvent::BattleEvt::CommonOperationEvent place;
    place.type = CEvent::BattleEvt::CommonOperationEvent::eType::Create;
    // The stance's own point is sent instead of the tapped one, so the hero lands on the stance.
    place.vectorValue = stance;
    CEventManager::FireEvent(EventSender(), place);
}

// ---- phases ----

BattleHeroArenaLogicHandler::BattleHeroArenaLogicHandler(EBattleGroupType mode) : BattleLogicHandler(mode) {
    CEventManager::RegEventHandler<CEvent::BattleEvt::AreanFightStart>(
        this,
        [this](const EventSender&, const CEvent::BattleEvt::AreanFightStart&) { OnAreanFightStartEventHandler(); });
}

// Sends the placed heroes, keyed by stance, as the start request. It does not change the phase
// itself, and an empty formation is sent as well.
void BattleHeroArenaLogicHandler::OnAreanFightStartEventHandler() {
    const BattleHeroArenaUnitCreateHandler* create = ArenaCreateHandler();
    std::map<int32_t, int64_t> formation;
    if (create) {
        for (const ArenaHeroInfo& hero : create->PlayerPlaceHeros()) {
            formation[hero.pos] = hero.instanceId;  // a later hero on a stance wins
        }
    }
    if (BattleSessionPort* session = BattleSessionPort::Current()) {
        session->ReqStartArena(formation);
    }
}

// When the observing time runs out, the arena starts with whatever is placed, just as on the
// player's own start.
void BattleHeroArenaLogicHandler::OnObserveTimeout() { OnAreanFightStartEventHandler(); }

void BattleHeroArenaLogicHandler::OnPhaseChange() {
    BattleLogicHandler::OnPhaseChange();
    BattleHeroArenaUnitCreateHandler* create = ArenaCreateHandler();
    if (!create) {
        return;
    }
    if (Phase() == BattlePhase::Observe) {
        create->CreateDefenseHeros();
        if (std::optional<HeroArenaSaveData> last = GetLastFormation()) {
            create->CreateAttackerHeros(last);
        }
        // Fired after both formations are in place, and also when nothing was saved, so listeners
        // can rely on it once per entry into Observe.
        CEventManager::FireEvent(EventSender(), CEvent::BattleEvt::OnArenaRestore{});
    } else if (Phase() == BattlePhase::Fighting) {
        // The formation is saved as it stands at the start of the fight. Tower hit points are
        // written last, after the centre talents have been bound to the same towers.
        TrySaveFormation();
        BindTalentWhenFight();
        create->SetArenaBuildingHP();
    }
}

void BattleHeroArenaLogicHandler::TrySaveFormation() {
    const BattleHeroArenaUnitCreateHandler* create = ArenaCreateHandler();
    eng::LocalSettings& settings = eng::LocalSettings::Get();
    if (!create || create->PlayerPlaceHeros().empty()) {
        // An empty formation deletes the setting, so an older one does not come back in the next
        // battle.
        settings.DeleteKey(SaveKey);
    } else {
        HeroArenaSaveData data;
        for (const ArenaHeroInfo& hero : create->PlayerPlaceHeros()) {
            HeroArenaSaveData_Data entry;
            entry.instanceId = hero.instanceId;
            entry.pos = hero.pos;
            data.heros.push_back(entry);
        }
        settings.SetString(SaveKey, eng::json::ToJson(data));
    }
    // A failed save is just logged; the fight goes on.
    if (!settings.Save()) {
        DebugLogger::LogError("the arena formation could not be stored");
    }
}

std::optional<HeroArenaSaveData> BattleHeroArenaLogicHandler::GetLastFormation() {
    const eng::LocalSettings& settings = eng::LocalSettings::Get();
    if (!settings.HasKey(SaveKey)) {
        return std::nullopt;
    }
    return ParseFormation(settings.GetString(SaveKey));
}

std::optional<HeroArenaSaveData> BattleHeroArenaLogicHandler::ParseFormation(std::string_view text) {
    // Empty text counts as no formation and is not logged as damage.
    if (text.empty()) {
        return std::nullopt;
    }
    HeroArenaSaveData data;
    // A damaged setting costs the player the restored formation, nothing more.
    auto read = eng::json::FromJson(text, data);
    if (!read) {
        DebugLogger::LogError("HeroArenaFormation unreadable, ignored: " + read.error());
        return std::nullopt;
    }
    // Text that parses with warnings is rejected as a whole, because a member that was not read
    // would leave its default and could put a hero on the wrong stance. The warning list can be
    // empty although the count is not, hence the fixed text.
    if (read->warningCount > 0) {
        DebugLogger::LogError("HeroArenaFormation unreadable, ignored: " +
                              (read->warnings.empty() ? std::string("a member of the wrong form") : read->warnings[0]));
        return std::nullopt;
    }
    return data;
}

// Gives the heroes their own bonuses first, since these need no season row, then the season's
// talents at level 1: centre talents to the towers, position talents by stance, and the season
// talent by hero group. A missing row ends it after the first step.
void BattleHeroArenaLogicHandler::BindTalentWhenFight() {
    const BattleHeroArenaUnitCreateHandler* create = ArenaCreateHandler();
    if (!create) {
        return;
    }
    BattleEffectBinder& binder = BattleEffectBinder::Current();
    const auto& players = create->PlayerPlaceHeros();
    const auto& enemies = create->EnemyPlaceHeros();
    for (const auto* list : {&players, &enemies}) {
        for (const ArenaHeroInfo& hero : *list) {
            binder.OnHeroBorn(hero.entity);
        }
    }
    const BattleSessionPort* session = BattleSessionPort::Current();
    const JCAreaSeasonData* season = session ? session->ArenaSeasonData() : nullptr;
    if (!season) {
        DebugLogger::LogError("AreaSeasonConfig Not Find !!!!");
        return;
    }
    for (const int talent : season->centerTalent) {
        binder.BindTalent(TalentFrom::ArenaBuilding, create->AttackerBuilding(), talent, 1);
        binder.BindTalent(TalentFrom::ArenaBuilding, create->DefenderBuilding(), talent, 1);
    }
    // One talent for each of the nine stances: a hero on stance 4 gets entry 4. A list of another
    // length skips this step, but the season talent below is still handled.
    if (season->heroArenaPositionTalents.size() == 9) {
        for (const auto* list : {&players, &enemies}) {
            for (const ArenaHeroInfo& hero : *list) {
                // Stances come from the saved setting or the map lookup, so the index is checked
                // before it is used.
                if (hero.pos >= 0 && hero.pos <= 8) {
                    binder.BindTalent(TalentFrom::ArenaHeroPosition, hero.entity,
                                      season->heroArenaPositionTalents[static_cast<size_t>(hero.pos)], 1);
                }
            }
        }
    } else {
        DebugLogger::LogError("AreaSeasonConfig PositionTalents Error!!!!");
    }
    if (season->heroArenaSeasonTalent.size() != 3) {
        DebugLogger::LogError("AreaSeasonConfig SeasonTalent Error!!!!");
        return;
    }
    // The three entries are a switch, a hero group and a talent. With {1, 2, 500}, each hero of
    // group 2 on either side gets talent 500; a first entry other than 1 gives nobody anything.
    const int on = season->heroArenaSeasonTalent[0];
    const int group = season->heroArenaSeasonTalent[1];
    const int talent = season->heroArenaSeasonTalent[2];
    if (on != 1) {
        return;
    }
    for (const auto* list : {&players, &enemies}) {
        for (const ArenaHeroInfo& hero : *list) {
            // `hero.id` is the config id, not the instance id, so it finds the hero's row. A hero
            // without a row gets no season talent.
            const std::shared_ptr<const JCHeroData> row = ConfigHelper::GetHeroData(hero.id);
            if (row && row->group == group) {
                binder.BindTalent(TalentFrom::ArenaHeroSeanson, hero.entity, talent, 1);
            }
        }
    }
}

}  // namespace wendle
