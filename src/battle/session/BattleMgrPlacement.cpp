// The battle session's deployment: the deployable table and its capacities, the drop check, the
// placement requests and their replies, the instance look-ups, the retreat area and the layout save.
#include <algorithm>
#include <limits>
#include <string_view>
#include <utility>

#include "app/BattleState.h"
#include "battle/PlaybackInput.gen.h"
#include "battle/session/BattleMgr.h"
#include "battle/session/BattleSessionRows.h"
#include "battle/systems/BattleFindSystem.h"
#include "battle/systems/BattleFrameSystems.h"
#include "battle/world/ports/BattleMapPort.h"
#include "config/ConfigExtends.h"
#include "config/tables/JCBuilding.gen.h"
#include "config/tables/JCUnit.gen.h"
#include "engine/core/Log.h"
#include "events/catalog/BattleEvents.gen.h"
#include "events/CEventManager.h"
#include "net/CSTcpMsgReq.h"
#include "net/GameConnector.h"
#include "net/messages/BattleMessages.gen.h"
#include "net/records/BaseRecords.gen.h"
#include "net/records/HeroRecords.gen.h"
#include "net/records/PlayerRecords.gen.h"
#include "player/PlayerPorts.h"
#include "ui/common/localization/Localization.h"
#include "ui/framework/UIPopupTips.h"

namespace wendle {
namespace {

using PlaceType = UnitPlaceData::PlaceType;

// The screen lock of a layout save is added and removed under this one key, so both calls must use
// the same constant.
constexpr const char* kSaveCmd = "game.savePlayerBattleData";
constexpr int32_t kBaseCenter = 14;
// The value is 2 to the power 48, 281474976710656. The shift is done on an int64_t because a
// 32-bit int cannot hold it. Only the retreat check compares a defender's player id with it.
constexpr int64_t kRealPlayerIds = int64_t{1} << 48;

// Wraps a request for the connection by filling Req only; the reply handlers in this file read Rsp
// and treat a missing one as a failure.
std::shared_ptr<CSTcpMsg> Envelope(std::shared_ptr<CSTcpMsgReq> req) {
    auto msg = std::make_shared<CSTcpMsg>();
    msg->Req = std::move(req);
    return msg;
}

void Error(std::string_view text) { eng::Logger::Write(eng::LogType::Error, std::string(text)); }

void ShowTip(const char* key) { UIPopupTips::Show(Localization::GetText(key), 0); }

// A reply's coordinate as an input record holds it; a value outside 16 bits would wrap, so the
// placement is dropped instead.
bool To16(int64_t value, int16_t& out) {
    // A cast without this test would turn 40000 into -25536 and place the unit on the far side of
    // the field. On failure `out` keeps its old value, so callers must stop instead of using it.
    if (value < std::numeric_limits<int16_t>::min() || value > std::numeric_limits<int16_t>::max()) {
        eng::Logger::Write(eng::LogType::Warning, "battle session: a placement at " + std::to_string(value) +
                                                      " lies outside the input range and is dropped");
        return false;
    }
    out = static_cast<int16_t>(value);
    return true;
}

// A battlefield position as an input record holds it.
int16_t Clamp16(int32_t value) {
    // Unlike To16 this never refuses: 40000 becomes 32767. It serves positions that come from the
    // local caller, while coordinates from a server reply go through To16.
    return static_cast<int16_t>(
        std::clamp<int32_t>(value, std::numeric_limits<int16_t>::min(), std::numeric_limits<int16_t>::max()));
}

template <typename Input>
void Push(const Input& input) {
    // The command system is looked up at each push, since it may not exist when a late reply
    // arrives; the input is then logged and lost.
    if (BattleCommandSystem* commands = BattleCommandSystem::Instance()) {
        commands->PushInputData(input);
    } else {
        eng::Logger::Write(eng::LogType::Warning, "battle session: a placement outside a battle is dropped");
    }
}

// Places a unit at a reply's position (x = X, y = -Y); false when the position does not fit.
template <typename Input>
bool PushAt(int64_t id, int32_t type, int32_t level, int64_t x, int64_t y) {
    // The input is filled completely before it is pushed, so a coordinate that does not fit leaves
    // nothing behind in the command system. The caller passes y already negated.
    Input input;
    input.instanceId = id;
    input.unitType = type;
    input.unitLv = level;
    if (!To16(x, input.x) || !To16(y, input.y)) {
        return false;
    }
    Push(input);
    return true;
}

// The pointer is borrowed from the table's shared entry and must not be kept after that entry may
// have been removed.
UnitPlaceData* EntryOf(std::map<int32_t, std::shared_ptr<UnitPlaceData>>& table, int32_t type) {
    const auto found = table.find(type);
    return found != table.end() ? found->second.get() : nullptr;
}

::wendle::ItemType KindOf(int32_t type) {
    // An id the config does not know throws; it becomes None here, so the switches over the kind
    // end in their default branch and answer 0 instead of letting the exception out.
    try {
        return ConfigExtends::ToItemType(type);
    } catch (const ConfigIdError&) {
        return ::wendle::ItemType::None;
    }
}

// Null covers three cases alike: the side has no record, the id is absent, or the id is there with
// an empty pointer. A found unit stays owned by the player's record.
const CJsonUnit* FindUnit(const battle::PlayerInfo& side, int64_t id) {
    if (!side.PlayerData) {
        return nullptr;
    }
    const auto* found = side.PlayerData->units.Find(id);
    return found ? found->get() : nullptr;
}

const CJsonHero* FindOwnHero(const battle::PlayerInfo& side, int64_t id) {
    if (!side.PlayerData) {
        return nullptr;
    }
    const auto* found = side.PlayerData->hero.Find(id);
    return found ? found->get() : nullptr;
}

// In these modes a super weapon is pushed straight into the battle, without a request to the
// server.
bool IsOffline(EBattleGroupType mode) {
    return mode == EBattleGroupType::Playback || mode == EBattleGroupType::AlliancePK ||
           mode == EBattleGroupType::Exercise || mode == EBattleGroupType::Guide;
}

bool CampaignDefense(EBattleGroupType mode) {
    return mode == EBattleGroupType::CampaignDefense || mode == EBattleGroupType::CampaignDefenseMulti;
}

}  // namespace

// ---- the deployable table ----

void BattleMgr::SetPlayerSelfPlaceInfo(const battle::PlayerInfo& player) {
    const CJsonPlayer* record = player.PlayerData.get();
    // Level 1 stands in when the record is missing or holds no base centre; otherwise the first
    // base centre found decides.
    int32_t baseLevel = 1;
    if (record) {
        for (const auto& [id, building] : record->building) {
            (void)id;
            if (building && building->type == kBaseCenter) {
                baseLevel = building->level;
                break;
            }
        }
    }
    const JCBuildingData* center = battle_rows::Building(kBaseCenter);
    // Both capacities are set before the test for a missing record, so they are valid even when
    // the table gets no entries. Without a config row they are 0, and CheckDrop then refuses every
    // unit whose population is above 0.
    _maxPopulation = center ? static_cast<int32_t>(battle_rows::AtLevel(center->deployCap, baseLevel)) : 0;
    __maxAirPopulation = center ? static_cast<int32_t>(battle_rows::AtLevel(center->deployCapAir, baseLevel)) : 0;
    if (!record) {
        return;
    }
    for (const auto& [id, unit] : record->units) {
        // Only units with container 0 can be deployed; the others stay in the player's record but
        // never reach the table.
        if (!unit || unit->container != 0) {
            continue;
        }
        // Units of one type share an entry: three units of the same type give one entry with count
        // 3. Population, place type and source come from the first of them.
        if (UnitPlaceData* entry = EntryOf(__selfPlaceUnits, unit->type)) {
            if (unit->Source == 9 && entry->source != 9) {
                // The table holds one entry per type: such a unit joins the first entry.
                eng::Logger::Write(eng::LogType::Warning, "battle session: unit " + std::to_string(id) +
                                                              " of source 9 joins the entry of type " +
                                                              std::to_string(unit->type));
            }
            ++entry->count;
            continue;
        }
        UnitPlaceData entry;
        entry.cfgId = unit->type;
        entry.count = 1;
        const JCUnitData* row = battle_rows::Unit(unit->type);
        // A unit without a config row still gets an entry, as a land unit that takes no
        // population.
        entry.population = row ? row->storage : 0;
        entry.type = row && row->air > 0 ? PlaceType::UnitAir : PlaceType::UnitLand;
        entry.source = unit->Source;
        __selfPlaceUnits.emplace(entry.cfgId, std::make_shared<UnitPlaceData>(entry));
    }
    // Heroes and super weapons are never merged: when the config id is already taken, emplace
    // inserts nothing, and the entry in the table keeps its count and instance id.
    const auto addOnce = [this](UnitPlaceData entry, std::string_view what) {
        if (!__selfPlaceUnits.emplace(entry.cfgId, std::make_shared<UnitPlaceData>(entry)).second) {
            eng::Logger::Write(eng::LogType::Warning, "battle session: a second " + std::string(what) + " of type " +
                                                          std::to_string(entry.cfgId) + " keeps the first entry");
        }
    };
    for (const auto& [id, hero] : record->hero) {
        // A hero whose build_id is below 1 cannot be deployed.
        if (!hero || hero->build_id < 1) {
            continue;
        }
        // The population stays 0, so a hero takes nothing from either capacity. The instance id
        // kept here is what later tells the server which hero is dropped.
        UnitPlaceData entry;
        entry.cfgId = hero->hero_type;
        entry.count = 1;
        entry.type = PlaceType::Hero;
        entry.heroInstanceId = id;
        entry.source = hero->source;
        addOnce(entry, "hero");
    }
    for (const auto& [id, weapon] : record->super_weapon) {
        if (!weapon || weapon->lev < 1) {
            continue;
        }
        UnitPlaceData entry;
        entry.cfgId = weapon->type;
        entry.count = weapon->count;
        entry.type = PlaceType::SuperWeapon;
        // For a super weapon this field holds the weapon's id. Code that wants a hero's id from an
        // entry must therefore check the kind first, as FirstHeroInstance does.
        entry.heroInstanceId = weapon->id;
        entry.source = 0;
        addOnce(entry, "super weapon");
    }
}

// Looks at counts only, for units, heroes and super weapons alike. A true answer does not mean
// that a drop will pass, because CheckDrop also tests the population.
bool BattleMgr::CanPlaceUnit() const {
    for (const auto& [type, entry] : __selfPlaceUnits) {
        (void)type;
        if (entry->placed < entry->count) {
            return true;
        }
    }
    return false;
}

// Tests whether a drop is allowed and changes nothing; the callers do the counting. Null means
// refused, and the player has then seen a tip, except for an unknown type, which is only logged.
UnitPlaceData* BattleMgr::CheckDrop(int32_t unitType) {
    auto found = __selfPlaceUnits.find(unitType);
    if (found == __selfPlaceUnits.end()) {
        Error("battle session: no deployable entry of type " + std::to_string(unitType));
        return nullptr;
    }
    UnitPlaceData& entry = *found->second;
    if (entry.count - entry.placed < 1) {
        ShowTip("deploy_error_change_unit");
        return nullptr;
    }
    // Air and land units draw on separate capacities, and a drop may fill one exactly. With a
    // maximum of 50 and 47 in use, a unit of population 3 passes (50 >= 50); with 48 in use it is
    // refused (50 < 51). Heroes and super weapons skip this test.
    bool fits = true;
    if (entry.type == PlaceType::UnitAir) {
        fits = __maxAirPopulation >= __currentAirPopulation + entry.population;
    } else if (entry.type == PlaceType::UnitLand) {
        fits = _maxPopulation >= _currentPopulation + entry.population;
    }
    if (!fits) {
        ShowTip("deploy_full_tip");
        return nullptr;
    }
    return &entry;
}

// Adds the population of one placed member. It leaves `placed` alone, so callers that count a unit
// must raise that as well.
void BattleMgr::AddUse(const UnitPlaceData& entry) {
    if (entry.type == PlaceType::UnitAir) {
        __currentAirPopulation += entry.population;
    } else {
        _currentPopulation += entry.population;
    }
}

// The result is 0 for everything that is not a hero, which the requests use to decide between
// sending a hero id and sending a unit type.
int64_t BattleMgr::FirstHeroInstance(int32_t type) const {
    if (KindOf(type) != ::wendle::ItemType::Hero) {
        return 0;
    }
    const auto found = __selfPlaceUnits.find(type);
    return found != __selfPlaceUnits.end() ? found->second->heroInstanceId : 0;
}

// ---- drops ----

void BattleMgr::ReqPlaceUnit(int32_t unitType, int32_t x, int32_t y) {
    // The check runs before the mode is looked at, so a refused drop neither starts the fight nor
    // sends a request.
    UnitPlaceData* entry = CheckDrop(unitType);
    if (!entry) {
        return;
    }
    switch (__battleMode) {
        case EBattleGroupType::None:
        case EBattleGroupType::Playback:
            return;
        case EBattleGroupType::AlliancePK:
        case EBattleGroupType::Exercise: {
            // No server announces the phase in these modes, so the first accepted drop itself
            // moves the battle from Observe to Fighting, before the unit is counted and pushed.
            if (__phase == BattlePhase::Observe) {
                SimulatePhaseChange(BattlePhase::Fighting);
            }
            // The drop is counted at once because no reply will follow. In the server modes the
            // counting waits for OnPlaceUnitRsp.
            AddUse(*entry);
            ++entry->placed;
            int64_t id = 0;
            int32_t level = 1;
            // `seen` rises only for records of the wanted type, since the && stops earlier for the
            // others. With entry->index at 1, the first match compares 0 with 1 and is passed
            // over, and the second compares 1 with 1 and is taken.
            int32_t seen = 0;
            const CJsonPlayer* record = __playerAttacker.PlayerData.get();
            if (record && KindOf(unitType) == ::wendle::ItemType::Hero) {
                for (const auto& [hid, hero] : record->hero) {
                    if (hero && hero->hero_type == unitType && seen++ == entry->index) {
                        id = hid;
                        level = hero->level;
                        break;
                    }
                }
            } else if (record) {
                for (const auto& [uid, unit] : record->units) {
                    if (unit && unit->type == unitType && seen++ == entry->index) {
                        id = uid;
                        level = unit->lev;
                        break;
                    }
                }
            }
            // Moves on to the next member of the type, so that two drops in a row do not pick the
            // same unit or hero from the record.
            ++entry->index;
            PlaceUnitInput_Data input;
            input.instanceId = id;
            input.unitType = unitType;
            input.unitLv = level;
            input.x = Clamp16(x);
            input.y = Clamp16(y);
            Push(input);
            return;
        }
        // Nothing is counted or placed here: the unit appears and uses population only when the
        // server's reply arrives, so a refused request leaves the table as it was.
        default: {
            const int64_t heroId = FirstHeroInstance(unitType);
            auto req = CSTcpMsgReq::Create<MsgReqBattleInput>();
            req->heroId = heroId;
            req->X = x;
            // The server gets either a hero id or a unit type, never both: a hero drop sends type
            // 0, and a unit drop sends hero id 0.
            req->unitType = heroId < 1 ? unitType : 0;
            // The wire carries Y with the opposite sign: a drop at y = 250 goes out as -250, and
            // the reply handler flips it back. Widening to 64 bits first keeps the negation from
            // overflowing at the lowest int32_t value.
            req->Y = -int64_t{y};
            GameConnector::SendMsg(Envelope(std::move(req)),
                                   Reply([this](const std::shared_ptr<CSTcpMsg>& msg) { OnPlaceUnitRsp(msg, false); }),
                                   true, true);
            return;
        }
    }
}

void BattleMgr::ReqDeployUnit(int32_t unitType, int32_t x, int32_t y) {
    // Uses the same table and drop check as an attack, but only the two campaign defence modes may
    // send the request.
    if (!CheckDrop(unitType) || !CampaignDefense(__battleMode)) {
        return;
    }
    const int64_t heroId = FirstHeroInstance(unitType);
    auto req = CSTcpMsgReq::Create<MsgReqBattleDeploy>();
    req->heroId = heroId;
    req->X = x;
    req->unitType = heroId < 1 ? unitType : 0;
    req->Y = -int64_t{y};
    GameConnector::SendMsg(Envelope(std::move(req)),
                           Reply([this](const std::shared_ptr<CSTcpMsg>& msg) { OnPlaceUnitRsp(msg, true); }), true,
                           true);
}

// Serves both the attacker's drops and the defender's deployments: `deploy` selects the reply
// type, the side whose record is searched, and the input that is pushed. A failed reply changes
// nothing.
void BattleMgr::OnPlaceUnitRsp(const std::shared_ptr<CSTcpMsg>& msg, bool deploy) {
    if (!msg || !msg->Rsp || msg->Rsp->code != 0) {
        return;
    }
    int64_t unitId = 0;
    int64_t heroId = 0;
    int64_t x = 0;
    int64_t y = 0;
    if (deploy) {
        const auto rsp = msg->RspAs<MsgBattleDeploy>();
        if (!rsp || !rsp->data) {
            return;
        }
        unitId = rsp->data->unitId, heroId = rsp->data->heroId, x = rsp->data->X, y = -int64_t{rsp->data->Y};
        // The mode is tested again because it may have changed between the request and its reply.
        if (!CampaignDefense(__battleMode)) {
            Error("OnRspDeployUnit Error Only CampaignDefense Or CampaignDefenseMulti");
            return;
        }
    } else {
        const auto rsp = msg->RspAs<MsgBattleInput>();
        if (!rsp || !rsp->data) {
            return;
        }
        unitId = rsp->data->unitId, heroId = rsp->data->heroId, x = rsp->data->X, y = -int64_t{rsp->data->Y};
    }
    // Both coordinates are converted before the look-ups below, since those already raise the
    // table's counters.
    int16_t at16x = 0;
    int16_t at16y = 0;
    if (!To16(x, at16x) || !To16(y, at16y)) {
        return;  // nothing is counted for a placement that cannot be made
    }
    const battle::PlayerInfo& owner = deploy ? __playerDefender : __playerAttacker;
    int64_t id = 0;
    int32_t type = 0;
    int32_t level = 1;
    // In the hero arena the reply's unitId holds a hero's instance id, so it is looked up among
    // the heroes. The deployable table is not touched in this mode.
    if (!deploy && __battleMode == EBattleGroupType::BattleGroupHeroArena) {
        id = unitId;
        if (const CJsonHero* hero = FindOwnHero(owner, unitId)) {
            type = hero->hero_type;
            level = hero->level;
        }
    } else if (heroId < 1) {
        id = unitId;
        if (const CJsonUnit* unit = FindUnit(owner, unitId)) {
            type = unit->type;
            level = unit->lev;
            // The server names the unit, and its type leads back to the table entry. Population
            // and `placed` rise together here, which keeps CheckDrop right for the next drop.
            if (UnitPlaceData* entry = EntryOf(__selfPlaceUnits, type)) {
                AddUse(*entry);
                ++entry->placed;
            }
        }
    } else {
        id = heroId;
        // The reply holds only the hero's instance id, so the table is searched for it and the key
        // of the matching entry gives the type. AddUse is not needed, as hero entries have
        // population 0.
        for (auto& [cfg, entry] : __selfPlaceUnits) {
            if (entry->heroInstanceId == heroId) {
                ++entry->placed;
                type = cfg;
            }
        }
        const CJsonHero* hero = FindOwnHero(owner, heroId);
        level = hero ? hero->level : 1;
    }
    if (deploy) {
        Push(DeployUnitInput_Data{id, type, level, at16x, at16y});
    } else {
        Push(PlaceUnitInput_Data{id, type, level, at16x, at16y});
    }
}

void BattleMgr::ReqPlaceUnit(int64_t instanceId, int32_t x, int32_t y) {
    // Heroes can be set down this way only in the Observe phase of the hero arena. The input goes
    // straight to the command system, without a request, and no counter of the table changes.
    if (__battleMode != EBattleGroupType::BattleGroupHeroArena || __phase != BattlePhase::Observe) {
        return;
    }
    const CJsonHero* hero = FindOwnHero(__playerAttacker, instanceId);
    if (!hero) {
        return;
    }
    PlaceUnitInput_Data input;
    input.instanceId = instanceId;
    input.unitType = hero->hero_type;
    input.unitLv = hero->level;
    input.x = Clamp16(x);
    input.y = Clamp16(y);
    Push(input);
}

bool BattleMgr::ReqPlaceUnits(const std::vector<std::shared_ptr<MsgReqBattleMultiInput_Data>>& waves) {
    if (!BattleModeExtension::IsDefense(__battleMode)) {
        const std::string_view name = ToString(__battleMode);
        // ToString gives an empty text for a mode it has no name for; the log line then shows the
        // mode's number.
        Error("ReqPlaceUnits Error:OnlyDefense,CurMode Is" +
              (name.empty() ? std::to_string(static_cast<int32_t>(__battleMode)) : std::string(name)));
        return false;
    }
    auto req = CSTcpMsgReq::Create<MsgReqBattleMultiInput>();
    req->data = waves;
    GameConnector::SendMsg(Envelope(std::move(req)),
                           Reply([this](const std::shared_ptr<CSTcpMsg>& msg) { OnPlaceUnitsRsp(msg); }), true, true);
    return true;
}

void BattleMgr::OnPlaceUnitsRsp(const std::shared_ptr<CSTcpMsg>& msg) {
    if (!msg || !msg->Rsp) {
        return;
    }
    const int32_t code = msg->Rsp->code;
    // These two codes end the battle for the client and return it to the city; other error codes
    // are dropped without a tip.
    if (code == 1056 || code == 11000) {
        ShowTip("connection_unavailable");
        BattleState::ExitToCity();
        return;
    }
    const auto rsp = code == 0 ? msg->RspAs<MsgBattleMultiInput>() : nullptr;
    if (!rsp || !rsp->data) {
        return;
    }
    for (const auto& wave : rsp->data->data) {
        if (!wave) {
            continue;
        }
        CEvent::BattleEvt::OnDefenseWaveSuccess success;
        success.waveIndex = wave->wave;
        // The event for a wave is fired before its units are placed, so a listener cannot count on
        // finding them in the battle yet.
        CEventManager::FireEvent(EventSender(this), success);
        for (const auto& unit : wave->units) {
            if (!unit) {
                continue;
            }
            int64_t id = 0;
            int32_t type = 0;
            int32_t level = 1;
            // The waves belong to the attacker's side. A heroId below 1 marks an ordinary unit;
            // `id` is set only when the record really holds the unit or hero, so an id still 0
            // afterwards means it was not found.
            if (unit->heroId < 1) {
                if (const CJsonUnit* own = FindUnit(__playerAttacker, unit->unitId); own && unit->unitId != 0) {
                    id = unit->unitId, type = own->type, level = own->lev;
                }
            } else if (const CJsonHero* hero = FindOwnHero(__playerAttacker, unit->heroId)) {
                id = unit->heroId, type = hero->hero_type, level = hero->level;
            }
            if (id == 0) {
                // The placements already pushed for this reply stay.
                Error("OnRspPlaceUnits Error:unitId:" + std::to_string(unit->unitId) +
                      "/heroId:" + std::to_string(unit->heroId));
                // One unknown unit ends the handling of the whole reply, including the waves that
                // follow it.
                return;
            }
            // An id is placed once per battle list: when a later reply names it again, it is
            // skipped, so the same unit does not enter the field twice.
            if (std::find(__defensePlaceUnits.begin(), __defensePlaceUnits.end(), id) != __defensePlaceUnits.end()) {
                continue;
            }
            __defensePlaceUnits.push_back(id);
            (void)PushAt<PlaceUnitInput_Data>(id, type, level, unit->X, -int64_t{unit->Y});
        }
    }
}

void BattleMgr::ReqPlaceReinforce(int32_t x, int32_t y) {
    // Nothing is sent without a record, without reinforcements, or once they have been placed.
    if (!__playerAttacker.PlayerData || __playerAttacker.PlayerData->reinforcements.empty() || __reinforcementsPlaced) {
        return;
    }
    auto req = CSTcpMsgReq::Create<MsgReqBattleReinforceInput>();
    req->X = x;
    req->Y = -y;
    GameConnector::SendMsg(Envelope(std::move(req)),
                           Reply([this](const std::shared_ptr<CSTcpMsg>& msg) { OnPlaceReinforceRsp(msg); }), false,
                           true);
}

void BattleMgr::OnPlaceReinforceRsp(const std::shared_ptr<CSTcpMsg>& msg) {
    const auto rsp = msg && msg->Rsp && msg->Rsp->code == 0 ? msg->RspAs<MsgBattleReinforceInput>() : nullptr;
    if (!rsp || !rsp->data) {
        return;
    }
    PlaceReinforceInput_Data input;
    if (!To16(rsp->data->X, input.x) || !To16(-int64_t{rsp->data->Y}, input.y)) {
        return;
    }
    // Set only after the server has agreed and both coordinates fit, so a refused or dropped
    // placement leaves the reinforcements available for another try.
    __reinforcementsPlaced = true;
    Push(input);
}

// The table entry is only read here. `placed` is not raised in this method or in its reply
// handler; the deploy bar's cells, which share the entry, count the placement.
void BattleMgr::ReqPlaceSuperWeapon(int32_t weaponType, int32_t x, int32_t y) {
    const auto found = __selfPlaceUnits.find(weaponType);
    if (found == __selfPlaceUnits.end()) {
        Error("battle session: no super weapon of type " + std::to_string(weaponType));
        return;
    }
    if (found->second->placed >= found->second->count) {
        ShowTip("deploy_error_change_unit");
        return;
    }
    if (IsOffline(__battleMode)) {
        // As with unit drops, the first super weapon starts the fight when no server does so.
        if (__phase == BattlePhase::Observe) {
            SimulatePhaseChange(BattlePhase::Fighting);
        }
        PlaceWeaponInput_Data input;
        input.weaponType = weaponType;
        input.x = Clamp16(x);
        input.y = Clamp16(y);
        Push(input);
        return;
    }
    auto req = CSTcpMsgReq::Create<MsgReqSuperWeapon>();
    req->id = weaponType;
    req->x = x;
    // A super weapon's y is sent with its sign unchanged, unlike the Y of units and
    // reinforcements, and the reply is read back the same way. Flipping it on one side only would
    // mirror the target.
    req->y = y;
    GameConnector::SendMsg(Envelope(std::move(req)),
                           Reply([this](const std::shared_ptr<CSTcpMsg>& msg) { OnPlaceSuperWeaponRsp(msg); }), true,
                           true);
}

void BattleMgr::OnPlaceSuperWeaponRsp(const std::shared_ptr<CSTcpMsg>& msg) {
    const auto rsp = msg && msg->Rsp && msg->Rsp->code == 0 ? msg->RspAs<MsgBattleSuperWeapon>() : nullptr;
    if (!rsp || !rsp->data) {
        return;
    }
    PlaceWeaponInput_Data input;
    input.weaponType = rsp->data->id;
    if (!To16(rsp->data->x, input.x) || !To16(rsp->data->y, input.y)) {
        return;
    }
    Push(input);
}

// ---- look-ups ----

int64_t BattleMgr::GetInstanceId(bool isAttacker, int32_t unitType, int32_t index) const {
    const CJsonPlayer* record = Side(isAttacker).PlayerData.get();
    if (!record) {
        return 0;
    }
    // Counts the matches of the type in record order: with index 1 the second match is returned.
    // For a hero, index -1 takes the first match at once; for a unit, -1 matches nothing and gives
    // 0.
    int32_t seen = 0;
    switch (KindOf(unitType)) {
        case ::wendle::ItemType::Hero:
            for (const auto& [id, hero] : record->hero) {
                if (hero && hero->hero_type == unitType && (index == -1 || seen++ == index)) {
                    return id;
                }
            }
            return 0;
        case ::wendle::ItemType::Army:
            for (const auto& [id, unit] : record->units) {
                if (unit && unit->type == unitType && seen++ == index) {
                    return id;
                }
            }
            return 0;
        default:
            return 0;
    }
}

// Counts the player's record, not the deployable table, so units with a non-zero container and
// heroes without a building are included.
int32_t BattleMgr::GetUnitsCount(bool isAttacker, int32_t unitType) const {
    const CJsonPlayer* record = Side(isAttacker).PlayerData.get();
    if (!record) {
        return 0;
    }
    int32_t count = 0;
    switch (KindOf(unitType)) {
        case ::wendle::ItemType::Hero:
            for (const auto& [id, hero] : record->hero) {
                (void)id;
                count += hero && hero->hero_type == unitType ? 1 : 0;
            }
            return count;
        case ::wendle::ItemType::Army:
            for (const auto& [id, unit] : record->units) {
                (void)id;
                count += unit && unit->type == unitType ? 1 : 0;
            }
            return count;
        default:
            return 0;
    }
}

// ---- the retreat area ----

bool BattleMgr::NeedCheckAttackerUnitsOutRetreatArea() const {
    if (__phase != BattlePhase::Fighting) {
        return false;
    }
    switch (__battleMode) {
        case EBattleGroupType::BattleGroupHonor:
        case EBattleGroupType::BattleGroupDungeons_0:
        case EBattleGroupType::BattleGroupHeroEquip:
        case EBattleGroupType::BattleGroupDungeons_1:
        case EBattleGroupType::BattleHeroExperience:
        case EBattleGroupType::BattleGroupArena:
        case EBattleGroupType::BattleGroupStraddleArena:
        case EBattleGroupType::BattleGroupMiningWarfare:
        case EBattleGroupType::BattleGroupRevengeX:
        case EBattleGroupType::BattleGroupRevengeV:
        case EBattleGroupType::BattleGroupRevengeZ:
        case EBattleGroupType::BattleGroupStraddleMiningWarfare:
        case EBattleGroupType::BattleGVG:
            break;
        default:
            return false;
    }
    return __playerDefender.PlayerData && __playerDefender.PlayerData->player_id >= kRealPlayerIds;
}

std::vector<eng::ecs::Entity> BattleMgr::GetAttackerUnitsInRetreatArea() const {
    Ellipse area;
    const BattleMapPort* map = BattleMapPort::Current();
    BattleFindSystem* find = BattleFindSystem::Instance();
    // An empty list also stands for no map, no find system or no retreat area, so callers cannot
    // tell these cases from an area without units.
    if (!map || !find || !map->TryGetRetreatArea(area)) {
        return {};
    }
    return find->FindAttackerUnitsInRetreatArea(area);
}

bool BattleMgr::CheckAttackerUnitsInSafeArea() const {
    // The search runs only when the check applies; in other modes and phases the answer is true
    // without it.
    return !NeedCheckAttackerUnitsOutRetreatArea() || GetAttackerUnitsInRetreatArea().empty();
}

// ---- the layout save ----

void BattleMgr::ReqSavePlayerBattleData(const std::map<int64_t, std::shared_ptr<CJsonUnit>>& units,
                                        const std::map<int64_t, std::shared_ptr<CJsonBuilding>>& buildings) {
    // The kind must have been set through SetCurPlayerDataType before a save; with the initial
    // value nothing is sent and no lock is added.
    if (CurPlayerDataType == PLAYER_DATA_MAX) {
        Error("battle session: no layout kind is set; the layout is not saved");
        return;
    }
    auto req = CSTcpMsgReq::Create<MsgReqSavePlayerBattleData>();
    req->type = CurPlayerDataType;
    for (const auto& [id, building] : buildings) {
        req->buildings[id] = building;
    }
    for (const auto& [id, unit] : units) {
        req->units[id] = unit;
    }
    GameConnector::SendMsg(Envelope(std::move(req)),
                           Reply([this](const std::shared_ptr<CSTcpMsg>& msg) { OnSavePlayerBattleDataRsp(msg); }),
                           false, true);
    ScreenLockPort::Current()->AddLock(kSaveCmd, 5);
}

void BattleMgr::OnSavePlayerBattleDataRsp(const std::shared_ptr<CSTcpMsg>& msg) {
    // The lock is removed before the reply is examined, so a failed save or a missing reply frees
    // the screen too.
    ScreenLockPort::Current()->RemoveLock(kSaveCmd);
    if (!msg || !msg->Rsp) {
        return;
    }
    if (msg->Rsp->code != 0) {
        UIPopupTips::ShowNetErrorCode(msg->Rsp->code);
        return;
    }
    UIPopupTips::ShowColor(Localization::GetText("union_modify_success"), eng::Color{1, 1, 1, 1});
}

}  // namespace wendle
