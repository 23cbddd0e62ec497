// The battle session's hit-point reports to the server and its tallies: the defender's loot and
// building hit points, the destruction progress and stars, and the deaths and die-outs of both sides.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <utility>

#include "battle/session/BattleMgr.h"
#include "battle/session/BattleSessionRows.h"
#include "battle/world/BattleLogicHandler.h"
#include "battle/world/BattleLogicHelper.h"
#include "battle/world/BattleWorld.h"
#include "battle/world/ports/BattleMapPort.h"
#include "ecs/core/ECSHelper.h"
#include "ecs/UnitState.gen.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/ecs/EntityManager.h"
#include "engine/math/FloatMath.h"
#include "events/catalog/BattleEvents.gen.h"
#include "events/catalog/CEvent.h"
#include "events/catalog/HomeBaseMapEvents.gen.h"
#include "events/CEventManager.h"
#include "net/CSTcpMsgReq.h"
#include "net/GameConnector.h"
#include "net/messages/BattleMessages.gen.h"
#include "net/records/BaseRecords.gen.h"
#include "net/records/PlayerRecords.gen.h"

namespace wendle {
namespace {

using PlaceType = UnitPlaceData::PlaceType;

// a + b held within 32 bits. The amounts come from the defender's record as it stands (a store can
// hold up to the largest 32-bit amount), and a signed sum past the bounds would be undefined; any
// sum that fits is the plain one.
int32_t SaturatedSum(int32_t a, int32_t b) {
    // The first operand is widened before the addition, so the sum itself is done in 64 bits and
    // cannot overflow. For example 2,000,000,000 + 500,000,000 gives 2,147,483,647 instead of
    // wrapping.
    return static_cast<int32_t>(
        std::clamp<int64_t>(int64_t{a} + b, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

// Building models with loot or a part in the progress.
constexpr int32_t kMetalFactory = 1;
constexpr int32_t kOilFactory = 2;
constexpr int32_t kMetalStore = 3;
constexpr int32_t kOilStore = 4;
constexpr int32_t kUraniumStore = 7;
constexpr int32_t kBaseCenter = 14;
constexpr int32_t kWall = 17;
constexpr int32_t kMine = 24;
constexpr int32_t kSuperTrapBase = 51;
// The instance id of both hero-arena buildings.
constexpr int64_t kArenaBuilding = -9999;

float Now() { return static_cast<float>(eng::Time::RealtimeSinceStartup()); }

bool Online() { return GameConnector::Instance()->State() == GameConnector::ConnectionState::Online; }

// Sends without a reply handler. The record is handed over by pointer, so the caller must not go
// on filling the same one.
void Send(std::shared_ptr<MsgReqBattleHPEvent> record) {
    auto msg = std::make_shared<CSTcpMsg>();
    msg->Req = std::move(record);
    GameConnector::SendMsg(std::move(msg), {}, true, true);
}

// Hit points as the report holds them: truncated toward zero, held within 32 bits.
int32_t ReportHp(float hp) {
    // Not-a-number and both infinities become 0; they are not held at a bound, unlike large finite
    // values.
    if (!std::isfinite(hp)) {
        return 0;
    }
    const float top = static_cast<float>(std::numeric_limits<int32_t>::max());
    const float bottom = static_cast<float>(std::numeric_limits<int32_t>::min());
    // The largest 32-bit integer has no exact float and rounds up to 2147483648, hence >= rather
    // than >: the cast is reached only by values that fit. Examples: 99.9 gives 99, -0.7 gives 0.
    return hp >= top      ? std::numeric_limits<int32_t>::max()
           : hp <= bottom ? std::numeric_limits<int32_t>::min()
                          : static_cast<int32_t>(hp);
}

// The report's six maps, in the record's order.
constexpr size_t kHpMaps = 6;

// Which of the report's maps (in the record's order) takes an event's entity: kHpMaps for none
// (no id, the attacker's buildings unless they are reported, or no unit kind).
[[gnu::always_inline]] inline size_t HpMapOf(const BattleUnitHpEvent& e, bool reportBuilding) {
    // The numbers returned below are positions in the `maps` array of FillHpEventsForCache.
    // Changing the order in one place without the other would file hit points under the wrong side
    // or kind.
    if (e.instanceId == 0) {
        return kHpMaps;
    }
    switch (e.unitType) {
        case ::wendle::ItemType::Building:
            return e.isAttacker ? (reportBuilding ? 2 : kHpMaps) : 5;
        case ::wendle::ItemType::Hero:
            return e.isAttacker ? 0 : 4;
        case ::wendle::ItemType::Army:
            return e.isAttacker ? 1 : 3;
        default:
            return kHpMaps;
    }
}

// The item id of a building row: city buildings are their own kind, the others name their model.
int32_t ModelOf(int32_t type, const JCBuildingData* row) {
    // For example type 160 is its own model, with or without a config row. Other types without a
    // row give 0, which matches none of the special models, so such a building counts as a plain
    // one.
    if (type >= 151 && type <= 200) {
        return type;
    }
    return row ? row->model : 0;
}

// Tells whether a dead unit came from the side's own army or heroes. Reinforcements are ruled out
// first, even if the id is also found among the units, and a missing record owns nothing. The
// death handlers use it so that only owned units change the placement counts.
bool OwnsFighter(const battle::PlayerInfo& side, int64_t id) {
    const CJsonPlayer* record = side.PlayerData.get();
    if (!record || record->reinforcements.Find(id)) {
        return false;
    }
    return record->units.Find(id) || record->hero.Find(id);
}

// Works for event types that carry an instance id and a config id; the caller picks the type to
// say whose unit died.
template <typename Event>
void FireDeath(const BattleMgr* sender, int64_t instanceId, int32_t configId) {
    Event e;
    e.instanceId = instanceId;
    e.configId = configId;
    CEventManager::FireEvent(EventSender(sender), e);
}

}  // namespace

// ---- the progress ----

int32_t InjureProgress::BreakPercent() const {
    // A custom progress is returned exactly as set by SetInjureProgress, with no limit to 0 to
    // 100.
    if (isCustomProgress) {
        return customProgressValue;
    }
    if (maxBuildingsHp == 0) {
        return 0;  // no building counts: nothing to divide by
    }
    // The fraction is cut off, not rounded: 450 of 1200 hit points gives 37.5 and so 37, and 990
    // of 1000 gives 99. The percentage thresholds in Star depend on this.
    const float percent = static_cast<float>(loseBuildingsHp) * 100.0f / static_cast<float>(maxBuildingsHp);
    // Held within 32 bits: the sums come from config rows and records, and a quotient beyond the
    // bounds (rows below 0) would not convert.
    return eng::TruncToInt(percent);
}

int32_t InjureProgress::Star() const {
    const int32_t percent = BreakPercent();
    // With custom progress the stars depend on the percentage alone, in steps at 50, 75 and 100;
    // the fall of the base building plays no part.
    if (isCustomProgress) {
        return percent >= 100 ? 3 : percent >= 75 ? 2 : percent >= 50 ? 1 : 0;
    }
    // Three independent stars: the base building destroyed, at least 50 percent, and 100 percent.
    // Destroying the base at 30 percent gives 1 star, and 60 percent together with the base gives
    // 2.
    return (baseBuildingDestroy ? 1 : 0) + (percent > 49 ? 1 : 0) + (percent > 99 ? 1 : 0);
}

// ---- hit-point reports ----

void BattleMgr::ReqReportBattleHP(const std::vector<BattleUnitHpEvent>& events) {
    // Files the events in both reports and sends nothing itself. The first four modes report
    // nothing. The hero arena reports in any phase and includes the attacker's buildings; all
    // other modes report only while the fight is on.
    bool reportBuilding = false;
    switch (__battleMode) {
        case EBattleGroupType::None:
        case EBattleGroupType::Playback:
        case EBattleGroupType::AlliancePK:
        case EBattleGroupType::Exercise:
            return;
        case EBattleGroupType::BattleGroupHeroArena:
            reportBuilding = true;
            break;
        default:
            if (__phase != BattlePhase::Fighting) {
                return;
            }
            break;
    }
    // The two reports live differently: the first is replaced by an empty one at each send, the
    // second goes on collecting across sends.
    FillHpEventsForCache(*__hpReportCache, events, reportBuilding);
    FillHpEventsForCache(*__globalHpReportCache, events, reportBuilding);
}

// Writes the latest hit points of each entity into the map for its kind and side. The result is
// true if any event had an id other than 0, even when no map took it, so it does not prove that
// the record changed.
bool BattleMgr::FillHpEventsForCache(MsgReqBattleHPEvent& record, const std::vector<BattleUnitHpEvent>& events,
                                     bool reportBuilding) {
    // The order is fixed by the numbers HpMapOf returns: attacker's heroes, units and buildings,
    // then defender's units, heroes and buildings.
    eng::OrderedMap<int64_t, int32_t>* const maps[kHpMaps] = {&record.atkerHeroes,    &record.atkerUnits,
                                                              &record.atkerBuildings, &record.defenserUnits,
                                                              &record.defenserHeroes, &record.defenserBuildings};
    // An empty map is given room for all its events at once rather than growing, and building
    // its index again, entry by entry (a fresh report takes a whole battle's units at once).
    size_t counts[kHpMaps] = {};
    // Counts events, not distinct ids, so repeated ids only make the reserved room larger than
    // needed.
    for (const BattleUnitHpEvent& e : events) {
        if (const size_t m = HpMapOf(e, reportBuilding); m < kHpMaps) {
            ++counts[m];
        }
    }
    for (size_t m = 0; m < kHpMaps; ++m) {
        if (counts[m] > 0 && maps[m]->empty()) {
            maps[m]->reserve(counts[m]);
        }
    }
    bool any = false;
    for (const BattleUnitHpEvent& e : events) {
        if (e.instanceId == 0) {
            continue;
        }
        any = true;
        // Assignment by id: when an entity appears several times, its last event stands. Hit
        // points of 90 and then 40 leave one entry of 40.
        if (const size_t m = HpMapOf(e, reportBuilding); m < kHpMaps) {
            (*maps[m])[e.instanceId] = ReportHp(e.hp);
        }
    }
    return any;
}

// Sends what has gathered since the last send. While offline or with no data it returns early and
// keeps the record, so the collected values wait for a later call.
void BattleMgr::SendHpReportImmediately() {
    if (!Online() || !__hpReportCache->HaveData()) {
        return;
    }
    // The sent record is never touched again: a fresh one collects from now on.
    Send(std::exchange(__hpReportCache, CSTcpMsgReq::Create<MsgReqBattleHPEvent>()));
    // Set only after a real send, so an early return does not push back the time of the last
    // report.
    __lastReportTime = Now();
}

// Sends the values gathered over all events so far and leaves them in place, so each later call
// repeats them with newer hit points. Unlike SendHpReportImmediately it does not check the
// connection state first.
void BattleMgr::TrySendGlobalHpReportImmediately() {
    if (!__globalHpReportCache->HaveData()) {
        return;
    }
    // The global record keeps collecting after this send, so the request carries its own copy.
    auto copy = CSTcpMsgReq::Create<MsgReqBattleHPEvent>();
    copy->atkerHeroes = __globalHpReportCache->atkerHeroes;
    copy->atkerUnits = __globalHpReportCache->atkerUnits;
    copy->atkerBuildings = __globalHpReportCache->atkerBuildings;
    copy->defenserUnits = __globalHpReportCache->defenserUnits;
    copy->defenserHeroes = __globalHpReportCache->defenserHeroes;
    copy->defenserBuildings = __globalHpReportCache->defenserBuildings;
    Send(std::move(copy));
    __lastReportTime = Now();
}

// ---- loot and building hit points ----

void BattleMgr::SetDefenseBuildingResInfo(const battle::PlayerInfo& defender, const std::array<int32_t, 3>& serverRes) {
    (void)serverRes;  // carried in the creation record only
    // Everything derived from the previous defender is emptied before the record is checked, so a
    // defender without a record ends with no loot and no hit points instead of keeping old ones.
    __playerDefender = defender;
    __injureProgress.maxBuildingsHp = 0;
    __injureProgress.loseBuildingsHp = 0;
    __defenderBuildingRes.clear();
    __defenderBuildingHp.clear();
    destroyedBuildings_.clear();
    const CJsonPlayer* record = defender.PlayerData.get();
    if (!record) {
        return;
    }
    std::array<int32_t, 3> total{};
    if (const CJsonBase* base = record->base2.get()) {
        // Half of what the defender holds can be looted, and only up to the store limit: 9000 held
        // with a limit of 8000 gives 4000. The three slots are metal, oil and uranium, in the
        // order used by all loot arrays here.
        total = {static_cast<int32_t>(std::min(base->r1, base->r1max) / 2),
                 static_cast<int32_t>(std::min(base->r2, base->r2max) / 2),
                 static_cast<int32_t>(std::min(base->r5, base->r5max) / 2)};
    }
    std::array<float, 3> capacity{};
    // Stores are only noted in the loop below; their shares can be worked out once the capacity of
    // all buildings is known.
    std::vector<TempStorageData> storages;
    int64_t baseCenter = 0;
    const auto storeCapacity = [](int32_t storeType, int32_t level) {
        const JCBuildingData* row = battle_rows::Building(storeType);
        // A store without a config row gets capacity 0 and therefore no share of the loot.
        return row ? static_cast<float>(battle_rows::AtLevel(row->capacity, level)) : 0.0f;
    };
    for (const auto& [id, building] : record->building) {
        if (!building) {
            continue;
        }
        const JCBuildingData* row = battle_rows::Building(building->type);
        const int32_t model = ModelOf(building->type, row);
        const int32_t level = building->level;
        switch (model) {
            case kWall:
            case kMine:
            case kSuperTrapBase:
                // Skips the hit-point lines at the end of the loop as well, so these buildings
                // have no entry in __defenderBuildingHp and their destruction adds nothing to the
                // progress.
                continue;  // neither loot nor progress
            case kMetalFactory:
                // A factory's loot is its own uncollected store in full. It does not come out of
                // the halved totals above and takes no part in the sharing below.
                __defenderBuildingRes[id].res = {static_cast<int32_t>(building->store), 0, 0};
                break;
            case kOilFactory:
                __defenderBuildingRes[id].res = {0, static_cast<int32_t>(building->store), 0};
                break;
            case kMetalStore:
            case kOilStore:
            case kUraniumStore: {
                const int8_t slot = model == kMetalStore ? 0 : model == kOilStore ? 1 : 2;
                const float cap = storeCapacity(model, level);
                capacity[static_cast<size_t>(slot)] += cap;
                TempStorageData storage;
                storage.instanceId = id;
                storage.storage[static_cast<size_t>(slot)] = cap;
                storage.resType = slot;
                storages.push_back(storage);
                break;
            }
            case kBaseCenter:
                // The base building stores goods too. Adding its fixed capacity lowers the share
                // of every store and leaves it a part of its own, paid out as the remainder at the
                // end.
                capacity[0] += 10000;
                capacity[1] += 10000;
                capacity[2] += 100;
                baseCenter = id;
                break;
            default:
                break;
        }
        // A building without a row or hit-point list counts with 0. The same figure goes into the
        // maximum and the map, so destroying every counted building brings the lost sum up to the
        // maximum.
        const int32_t hp = row && row->BattleHp ? battle_rows::AtLevel(*row->BattleHp, level) : 0;
        __injureProgress.maxBuildingsHp += hp;
        __defenderBuildingHp[id] = hp;
    }
    std::array<int32_t, 3> distributed{};
    for (const TempStorageData& storage : storages) {
        const auto slot = static_cast<size_t>(storage.resType);
        int32_t amount = 0;
        // With no capacity for a resource there is nothing to divide by, and the store's amount
        // stays 0.
        if (capacity[slot] > 0) {
            // Each store gets loot in proportion to its capacity, rounded down. With a total of
            // 4000, one store of 30000 and the base building's 10000, the share is 0.75 and the
            // store holds 3000.
            const float share = storage.storage[slot] / capacity[slot];
            // Held within 32 bits: a capacity row below 0 makes a share above 1.
            amount = eng::TruncToInt(std::floor(share * static_cast<float>(total[slot])));
        }
        BuildingResData& loot = __defenderBuildingRes[storage.instanceId];
        loot.res = {};
        loot.res[slot] = amount;
        // Summed up so that the base building can be given exactly what is left.
        distributed[slot] = SaturatedSum(distributed[slot], amount);
    }
    // An id below 1 means no base building was found, and the remainder then goes to no one.
    // Otherwise it takes the total minus what the stores got, including what rounding down left
    // over: 4000 - 3000 = 1000 in the example above.
    if (baseCenter >= 1) {
        BuildingResData& loot = __defenderBuildingRes[baseCenter];
        for (size_t i = 0; i < loot.res.size(); ++i) {
            loot.res[i] = static_cast<int32_t>(std::clamp<int64_t>(int64_t{total[i]} - distributed[i],
                                                                   std::numeric_limits<int32_t>::min(),
                                                                   std::numeric_limits<int32_t>::max()));
        }
    }
}

std::array<int32_t, 3> BattleMgr::GetEnemyTotalRes() const {
    std::array<int32_t, 3> sum{};
    for (const auto& [id, loot] : __defenderBuildingRes) {
        (void)id;
        // Looted buildings are left out, so the result is what can still be won and shrinks as
        // OnBuildingDestroy marks buildings as occupied.
        if (!loot.occupied) {
            for (size_t i = 0; i < sum.size(); ++i) {
                sum[i] = SaturatedSum(sum[i], loot.res[i]);
            }
        }
    }
    return sum;
}

// A building reported destroyed twice counts and is looted once.
void BattleMgr::OnBuildingDestroy(int64_t instanceId) {
    // In the hero arena a destroyed building ends the battle at once; none of the tallies below
    // are touched and no destroy event is fired.
    if (__battleMode == EBattleGroupType::BattleGroupHeroArena) {
        ReqBeFinish(false);
        return;
    }
    const CJsonBuilding* building = nullptr;
    if (__playerDefender.PlayerData) {
        // Two steps can fail: the id may be unknown, or its entry may hold a null pointer. Both
        // leave `building` null.
        const auto* found = __playerDefender.PlayerData->building.Find(instanceId);
        building = found ? found->get() : nullptr;
    }
    // The insertion doubles as the test for a first report. It runs only for buildings found in
    // the record, so unknown ids are never stored.
    if (building && destroyedBuildings_.insert(instanceId).second) {
        if (const auto hp = __defenderBuildingHp.find(instanceId); hp != __defenderBuildingHp.end()) {
            __injureProgress.loseBuildingsHp += hp->second;
        }
        if (building->type == kBaseCenter) {
            __injureProgress.baseBuildingDestroy = true;
        }
    }
    // Loot has its own once-only mark and does not depend on the progress check above: the amounts
    // are added and the change event fired only the first time.
    if (const auto loot = __defenderBuildingRes.find(instanceId);
        loot != __defenderBuildingRes.end() && !loot->second.occupied) {
        loot->second.occupied = true;
        for (size_t i = 0; i < __pillageRes.size(); ++i) {
            __pillageRes[i] = SaturatedSum(__pillageRes[i], loot->second.res[i]);
        }
        CEventManager::FireEvent(EventSender(this), CEvent::BattleEvt::OnResChangeEvent{});
    }
    // Fired for each report outside the hero arena, also for repeated or unknown ids, so listeners
    // should read the current progress rather than count events.
    CEventManager::FireEvent(EventSender(this), CEvent::BattleEvt::OnBuildingDestroyEvent{});
}

// In the hero arena an injury sends the hit-point shares of both sides' buildings; in other modes
// it sends the injured building's map data, from which nothing is changed here. Without a map or
// data for the id no event is fired.
void BattleMgr::OnBuildingInjured(int64_t instanceId) {
    if (__battleMode == EBattleGroupType::BattleGroupHeroArena) {
        const BattleWorld* world = BattleWorld::Instance();
        eng::ecs::EntityManager* em = ECSHelper::EntityManager();
        if (!world || !em) {
            return;
        }
        const auto share = [&](bool isAttacker) {
            // Both arena buildings have the same instance id, so the side is what tells them
            // apart.
            const eng::ecs::Entity e = world->GetEntity(kArenaBuilding, isAttacker);
            // The entity may already be gone or lack a component when the event arrives; each is
            // checked before being read, and the share is then 0, as for a destroyed building.
            if (e.IsNull() || !em->Exists(e) || !em->HasComponent<HP>(e) || !em->HasComponent<HPMaxVariable>(e)) {
                return 0.0f;
            }
            const int32_t max = em->GetComponent<HPMaxVariable>(e).runtime;
            // A share from 0 to 1 for hit points within the maximum, for example 300 of 1200 gives
            // 0.25. A maximum of 0 or less gives 0 and avoids the division.
            return max > 0 ? static_cast<float>(em->GetComponent<HP>(e).value) / static_cast<float>(max) : 0.0f;
        };
        CEvent::OnBuildingHPPerEvent e;
        e.SelfBuildingPer = share(true);
        e.EnemyBUildingPer = share(false);
        CEventManager::FireEvent(EventSender(this), e);
        return;
    }
    const BattleMapPort* map = BattleMapPort::Current();
    if (std::shared_ptr<BaseMapBuildData> data = map ? map->GetMapBuildData(instanceId) : nullptr) {
        CEventManager::FireEvent(EventSender(this), CEvent::FloatingResource(std::move(data)));
    }
}

// Works only when the progress is already marked as custom; otherwise the percentage comes from
// the buildings and the call is ignored. The destroy event is fired so that its listeners notice
// the new value, though no building need have fallen.
void BattleMgr::SetInjureProgress(int32_t percent) {
    if (!__injureProgress.isCustomProgress) {
        return;
    }
    __injureProgress.customProgressValue = percent;
    CEventManager::FireEvent(EventSender(this), CEvent::BattleEvt::OnBuildingDestroyEvent{});
}

// ---- deaths ----

void BattleMgr::OnAttackerUnitDead(int32_t configId, int64_t instanceId) {
    // In the defence modes the attacker is the enemy, so the death is only announced as an
    // enemy's. In the remaining modes, apart from the hero arena, the attacker is the player's own
    // side and the placement counts are updated first.
    switch (__battleMode) {
        case EBattleGroupType::BattleGroupHeroArena:
            return;
        case EBattleGroupType::CampaignDefense:
        case EBattleGroupType::CampaignDefenseMulti:
        case EBattleGroupType::BattleGroupPolishDefense:
            FireDeath<CEvent::BattleEvt::OnEnemyUnitDeadEvent>(this, instanceId, configId);
            return;
        default:
            break;
    }
    const auto entry = __selfPlaceUnits.find(configId);
    // Both must hold: the unit belongs to the army or heroes and not to the reinforcements, and
    // its config id has a placement entry. Otherwise the counts stay as they are, but the death
    // event below is still fired.
    if (OwnsFighter(__playerAttacker, instanceId) && entry != __selfPlaceUnits.end()) {
        UnitPlaceData& place = *entry->second;
        // The total and the placed number drop together, so the number still to be placed does not
        // change: 10 with 4 placed becomes 9 with 3 placed, and 6 remain.
        --place.count;
        --place.placed;
        if (place.type == PlaceType::UnitLand) {
            // The population of the dead is gathered separately for land and air; other placement
            // types add to neither.
            __curDeadLandPopulation += place.population;
        } else if (place.type == PlaceType::UnitAir) {
            __curDeadAirPopulation += place.population;
        }
    }
    FireDeath<CEvent::BattleEvt::OnSelfUnitDeadEvent>(this, instanceId, configId);
}

// Mirror of OnAttackerUnitDead: in the defence modes the defender is the player's own side, in the
// default case the enemy.
void BattleMgr::OnDefenderUnitDead(int32_t configId, int64_t instanceId) {
    switch (__battleMode) {
        case EBattleGroupType::BattleGroupHeroArena:
            return;
        case EBattleGroupType::CampaignDefense:
        case EBattleGroupType::CampaignDefenseMulti: {
            const auto entry = __selfPlaceUnits.find(configId);
            if (OwnsFighter(__playerDefender, instanceId) && entry != __selfPlaceUnits.end()) {
                --entry->second->count;
                --entry->second->placed;
                // Here the population is taken off the current figure directly, without regard to
                // land or air, whereas the attacker's deaths are gathered in separate dead totals.
                _currentPopulation -= entry->second->population;
            }
            FireDeath<CEvent::BattleEvt::OnSelfUnitDeadEvent>(this, instanceId, configId);
            return;
        }
        case EBattleGroupType::BattleGroupPolishDefense:
            // Own side, but this mode keeps no placement counts for the defender's deaths; only
            // the event is sent.
            FireDeath<CEvent::BattleEvt::OnSelfUnitDeadEvent>(this, instanceId, configId);
            return;
        default:
            FireDeath<CEvent::BattleEvt::OnEnemyUnitDeadEvent>(this, instanceId, configId);
            return;
    }
}

void BattleMgr::OnAttackerUnitDieout(const UnitDieoutState& state, bool heroDieout) {
    if (__battleMode != EBattleGroupType::BattleGroupHeroArena) {
        UnitDieout(state, heroDieout);
    }
}

void BattleMgr::OnDefenderUnitDieout(const UnitDieoutState& state, bool heroDieout) {
    // Only these two modes tally the defender's die-out, because there the defender's units are
    // the ones in the player's placement list.
    if (__battleMode == EBattleGroupType::CampaignDefense || __battleMode == EBattleGroupType::CampaignDefenseMulti) {
        UnitDieout(state, heroDieout);
    }
}

void BattleMgr::UnitDieout(const UnitDieoutState& state, bool heroDieout) {
    // When a whole kind is gone, its current and dead populations are both set to 0, so that no
    // leftovers of single deaths remain in either figure.
    if (state.noLandUnits) {
        _currentPopulation = 0;
        __curDeadLandPopulation = 0;
    }
    if (state.noAirUnits) {
        __currentAirPopulation = 0;
        __curDeadAirPopulation = 0;
    }
    // The map is told only when no land units, no controllable air units and no heroes are left.
    // Controllable air units are asked for separately from noAirUnits, so air units that cannot be
    // controlled do not hold this back.
    if (state.noLandUnits && state.noControllableAirUnits && heroDieout) {
        // The world may be gone, or may have no map event handler; then the call is skipped and
        // the event below is still sent.
        if (BattleWorld* world = BattleWorld::Instance(); world && world->MapEventHandler()) {
            world->MapEventHandler()->OnAllUnitDieout();
        }
    }
    // Ids of 0 name no single unit: the event tells listeners that the population figures may have
    // changed, and it is sent on every call, even if neither kind was cleared.
    FireDeath<CEvent::BattleEvt::OnSelfUnitDeadEvent>(this, 0, 0);
}

}  // namespace wendle
