// The unit registry: the login and the pushes, counts and populations, bunker places, the units
// that can be lent, and the unit requests with their batch task.
#include "base/units/UnitMgr.h"

#include <algorithm>
#include <limits>
#include <string>
#include <string_view>
#include <utility>

#include "app/ports/DialogsPort.h"
#include "base/buildings/BuildingData.h"
#include "base/buildings/BuildingMgr.h"
#include "base/ports/HomeMapPort.h"
#include "base/ports/IMapUnitSync.h"
#include "base/units/UnitData.h"
#include "base/units/UnitItemData.h"
#include "config/JCManager.h"
#include "config/legacy/BUILDING_TYPE.gen.h"
#include "config/legacy/GameEnums.gen.h"
#include "config/tables/JCUnit.gen.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "foundation/schedule/Scheduler.h"
#include "net/CSTcpMsg.h"
#include "net/CSTcpMsgReq.h"
#include "net/GameConnector.h"
#include "net/LoginFanOut.h"
#include "net/messages/LoginMessages.gen.h"
#include "net/messages/UnitMessages.gen.h"
#include "net/records/BaseRecords.gen.h"
#include "net/records/PlayerRecords.gen.h"
#include "net/TcpNetwork.h"
#include "player/LockedSend.h"
#include "player/PlayerInfo.h"
#include "player/SelfPlayerInfo.h"
#include "ui/framework/EMessageTipsStyle.h"
#include "util/log/DebugLogger.h"

namespace wendle {

namespace {

// These names serve as the key for asking whether a request still waits for its reply, as a lock
// name and as the label in the failure log. They must equal the command names of the messages, or
// the waiting checks would look for the wrong request.
constexpr std::string_view kProduce = "game.produceUnit";
constexpr std::string_view kCompleteProduce = "game.completedProduceUnit";
constexpr std::string_view kSetUnits = "game.setUnitsData";
constexpr std::string_view kEnter = "game.enterBuilding";
constexpr std::string_view kLeave = "game.leaveBuilding";
constexpr std::string_view kRecovery = "game.recoveryUnits";
constexpr float kLockSeconds = 5;
// The batch task runs about four times a second, so single enter and recycle requests made within
// one interval travel together.
constexpr float kLoopSeconds = 0.25F;

// Foot and vehicle units share the ground population and air units have their own. A unit of
// another group, such as a turret, counts towards neither.
constexpr int32_t kFoot = static_cast<int32_t>(UNIT_GROUP::GROUP_FOOT);
constexpr int32_t kVehicle = static_cast<int32_t>(UNIT_GROUP::GROUP_VEHICLE);
constexpr int32_t kAir = static_cast<int32_t>(UNIT_GROUP::GROUP_AIR);

// The sums are made in 64 bits and brought back here, so an oversized count or population sticks
// at the 32-bit limit instead of turning negative.
int32_t Saturate(int64_t v) {
    return static_cast<int32_t>(
        std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

/// Sends under the lock `lock` (empty: none).
void Send(std::shared_ptr<CSTcpMsgReq> req, CSTcpMsg::Callback callback, std::string_view lock = {}) {
    SendLocked(std::move(req), std::move(callback), {.lock = lock, .lockSeconds = kLockSeconds});
}

void LogFailure(std::string_view command, int32_t code) {
    DebugLogger::LogError("UnitMgr: " + std::string(command) + " failed, code " + std::to_string(code));
}

/// Groups units by kind in order of first appearance.
template <class Key>
std::vector<std::shared_ptr<UnitItemData>> Group(const std::vector<std::pair<Key, std::shared_ptr<UnitData>>>& units) {
    // The map finds the group of a kind while the vector keeps the order. Kinds 7, 3, 7 give two
    // groups: first 7 with two units, then 3 with one. The first unit of a kind is both the
    // group's unitData and the front of its list.
    std::vector<std::shared_ptr<UnitItemData>> groups;
    std::map<Key, std::shared_ptr<UnitItemData>> byKind;
    for (const auto& [kind, unit] : units) {
        auto& item = byKind[kind];
        if (!item) {
            item = std::make_shared<UnitItemData>();
            item->unitData = unit;
            groups.push_back(item);
        }
        item->allUnitDatas.push_back(unit);
    }
    return groups;
}

// Asks for the connector only if one exists, so the timed task does not create it merely by
// looking.
bool IsWaiting(std::string_view command) {
    return GameConnector::HasInstance() && GameConnector::Instance()->Network().IsWaittingMsg(command);
}

}  // namespace

UnitMgr::UnitMgr() = default;

UnitMgr::~UnitMgr() {
    // The handlers capture this object, so they have to be gone before it is. The loop task is
    // removed only if it is still registered; after Uninitialize the flag is already false.
    CEventManager::UnregEventHandler(this);
    if (loopAdded_ && Scheduler::HasInstance()) {
        Scheduler::Instance()->RemoveTask(Action(this, &UnitMgr::_DoUpdate));
    }
}

void UnitMgr::Initialize() {
    CEventManager::RegEventHandler<CEvent::UnitUpdate>(
        this, [this](const EventSender&, const CEvent::UnitUpdate& e) { _OnUnitUpdate(e.updateUnits, e.deleteUnits); });
    CEventManager::RegEventHandler<CEvent::LogoutEvent>(
        this, [this](const EventSender&, const CEvent::LogoutEvent&) { Clear(); });
    // The task is later removed through an Action built from the same object and method, so the
    // three places that name _DoUpdate have to stay in step.
    Scheduler::Instance()->AddLoopTask(Action(this, &UnitMgr::_DoUpdate), -1, kLoopSeconds, 0);
    loopAdded_ = true;
}

void UnitMgr::Uninitialize() {
    // Undoes Initialize but leaves the unit data alone; emptying that is the job of Clear, which
    // runs on logout.
    CEventManager::UnregEventHandler(this);
    if (loopAdded_ && Scheduler::HasInstance()) {
        Scheduler::Instance()->RemoveTask(Action(this, &UnitMgr::_DoUpdate));
    }
    loopAdded_ = false;
}

void UnitMgr::_InitConfig() {
    // Loaded on first use. If the table is not available the pointer stays null and the next call
    // tries again, which is why callers test it after this.
    if (!_unitConfig) {
        _unitConfig = JCManager::Instance()->GetConfig<JCUnit>();
    }
}

void UnitMgr::InitByLogin(const std::shared_ptr<MsgRspLogin>& login) {
    if (!login || !login->data || !login->data->player) {
        return;
    }
    // The counts are built anew from the login's units; adding to the old ones would count a known
    // unit twice.
    _ownUnitCntDic.clear();
    for (const auto& [id, record] : login->data->player->units) {
        if (!record) {
            continue;
        }
        // A unit that is already registered keeps its object and only receives the new record, so
        // pointers held elsewhere stay current. A unit whose type has no row is neither registered
        // nor counted.
        if (auto* known = _ownUnits.Find(id)) {
            (*known)->SetServerData(record);
        } else if (auto row = GetUnitConfig(record->type)) {
            _ownUnits.InsertOrAssign(id, std::make_shared<UnitData>(id, std::move(row), record));
        } else {
            continue;
        }
        // The false leaves the population totals untouched; GetOwnedPeopleCnt rebuilds them from
        // the counts when asked to.
        _AddUnitCnt(record->type, 1, false);
    }
}

eng::Subscription UnitMgr::PlugInto(LoginFanOut& steps) {
    // The step looks the registry up when a login arrives instead of capturing this object.
    return steps.Plug("UnitMgr.InitByLogin",
                      [](const std::shared_ptr<MsgRspLogin>& login) { UnitMgr::Instance()->InitByLogin(login); });
}

// Drops everything tied to the account, including requests that were queued but not sent; left in
// place, they would go out under the next login. The unit table, the event handlers and the loop
// task stay.
void UnitMgr::Clear() {
    _ownUnits.clear();
    _ownUnitCntDic.clear();
    _airPeopleCnt = 0;
    _groundPeopleCnt = 0;
    _enterBuildingDic.clear();
    _queuedProduce.clear();
    _recycleUnitDic.clear();
    _bCheckEnter = false;
    _bRecycle = false;
}

// Updates are handled before deletions, so an id found in both lists ends up deleted. In each case
// the player cache and the registry are changed before the event fires, so a handler that asks
// either of them sees the new state.
void UnitMgr::_OnUnitUpdate(const std::shared_ptr<eng::OrderedMap<int64_t, std::shared_ptr<CJsonUnit>>>& updateUnits,
                            const std::shared_ptr<std::vector<int64_t>>& deleteUnits) {
    PlayerInfo& cache = SelfPlayerInfo::Instance()->PlayerInfoCache();
    if (updateUnits) {
        // A shared pointer's release reads its two counts at once, and a read right after a
        // store to one of them waits for that store to land: a unit's payload made and dropped
        // at once, or the unit's old record released just after the cache released the same
        // record, cost most of a push's time. So one payload serves the whole push, pointed at
        // each changed unit in turn, and the record a unit gives up is let go one unit later.
        CEvent::UnitChange change;
        std::shared_ptr<CJsonUnit> replaced;
        const EventSender sender(this);
        for (const auto& [id, record] : *updateUnits) {
            if (!record) {
                DebugLogger::LogError("UnitMgr: unit push without record for " + std::to_string(id));
                continue;
            }
            cache.AddOrUpdateUnit(id, record);
            if (auto* known = _ownUnits.Find(id)) {
                const UnitPtr& unit = *known;
                // The swap hands over the old record, and storing it in replaced releases the one
                // from the unit before.
                replaced = unit->ExchangeServerData(record);
                change.data = unit;
                CEventManager::FireEvent(sender, change);
            } else if (auto row = GetUnitConfig(record->type)) {
                auto unit = std::make_shared<UnitData>(id, std::move(row), record);
                _ownUnits.InsertOrAssign(id, unit);
                // Only a newly registered unit raises the count; the branch above merely changes
                // the record of a unit already counted.
                _AddUnitCnt(record->type, 1, false);
                CEventManager::FireEvent(EventSender(this), CEvent::UnitAdd(unit));
            }
        }
    }
    if (deleteUnits) {
        for (int64_t id : *deleteUnits) {
            cache.DeleteUnit(id);
            auto* known = _ownUnits.Find(id);
            if (!known) {
                continue;
            }
            // Copies the pointer, because known points into the registry and is no longer valid
            // after Remove. The copy also keeps the unit alive for the handlers of the deletion
            // event.
            UnitPtr unit = *known;
            _DecUnitCnt(unit->TypeID(), 1, false);
            _ownUnits.Remove(id);
            CEventManager::FireEvent(EventSender(this), CEvent::UnitDelete(unit));
        }
    }
}

// ---- configuration

std::shared_ptr<JCUnitData> UnitMgr::GetUnitConfig(int32_t typeId) {
    _InitConfig();
    if (!_unitConfig) {
        return nullptr;
    }
    JCUnitData* row = _unitConfig->unit.Find(typeId);
    // The row lives in the table: the handle keeps the table alive.
    return row ? std::shared_ptr<JCUnitData>(_unitConfig, row) : nullptr;
}

UnitMgr::UnitPtr UnitMgr::GetOnceUnitData(int32_t typeId) {
    auto row = GetUnitConfig(typeId);
    // Id 0 and the missing record make this a template: its level is 0 until SetLevel is called,
    // and each call returns a new object that the caller may change freely.
    return row ? std::make_shared<UnitData>(0, std::move(row), nullptr) : nullptr;
}

std::vector<std::shared_ptr<JCUnitData>> UnitMgr::GetUnitConfigs(int32_t group) {
    _InitConfig();
    std::vector<std::shared_ptr<JCUnitData>> rows;
    if (!_unitConfig) {
        return rows;
    }
    for (size_t i = 0; i < _unitConfig->unit.size(); ++i) {
        auto& row = _unitConfig->unit.At(i).second;
        if (row.group == group) {
            // Like the handle in GetUnitConfig, each pointer shares ownership of the whole table,
            // so no row is copied and none can outlive its table.
            rows.emplace_back(_unitConfig, &row);
        }
    }
    return rows;
}

std::vector<UnitMgr::UnitPtr> UnitMgr::GetMoreUnitDatas(int32_t group, bool checkBlock) {
    std::vector<UnitPtr> units;
    for (auto& row : GetUnitConfigs(group)) {
        // With checkBlock false the blocked kinds are listed as well.
        if (checkBlock && row->blocked) {
            continue;
        }
        units.push_back(std::make_shared<UnitData>(0, std::move(row), nullptr));
    }
    return units;
}

// ---- owned units

UnitMgr::UnitPtr UnitMgr::GetUnitData(int64_t serverId) const {
    const UnitPtr* unit = _ownUnits.Find(serverId);
    return unit ? *unit : nullptr;
}

int32_t UnitMgr::GetOwnedUnitCnt(int32_t typeId) const {
    auto it = _ownUnitCntDic.find(typeId);
    return it == _ownUnitCntDic.end() ? 0 : it->second;
}

void UnitMgr::_AddPeople(const JCUnitData& row, int64_t cnt) {
    // Three units with a storage of 4 add 12. The product is taken in 64 bits, and a negative
    // count takes population away again.
    const int64_t people = cnt * row.storage;
    if (row.group == kFoot || row.group == kVehicle) {
        _groundPeopleCnt = Saturate(_groundPeopleCnt + people);
    } else if (row.group == kAir) {
        _airPeopleCnt = Saturate(_airPeopleCnt + people);
    }
}

void UnitMgr::_AddUnitCnt(int32_t typeId, int32_t cnt, bool calPeopleCnt) {
    // Widening before the addition keeps the sum from overflowing. A result below zero removes the
    // entry, while exactly zero stays as an entry; GetOwnedUnitCnt answers 0 for both.
    const int32_t now = Saturate(int64_t{GetOwnedUnitCnt(typeId)} + cnt);
    if (now < 0) {
        _ownUnitCntDic.erase(typeId);
    } else {
        _ownUnitCntDic[typeId] = now;
    }
    if (calPeopleCnt) {
        if (auto row = GetUnitConfig(typeId)) {
            _AddPeople(*row, cnt);
        }
    }
}

void UnitMgr::_CalPeopleCnt() {
    // Starts from zero and works from the counts by kind, not from the single units, so the cost
    // grows with the number of kinds. A kind without a row adds nothing.
    _airPeopleCnt = 0;
    _groundPeopleCnt = 0;
    for (const auto& [kind, count] : _ownUnitCntDic) {
        if (auto row = GetUnitConfig(kind)) {
            _AddPeople(*row, count);
        }
    }
}

int32_t UnitMgr::GetOwnedPeopleCnt(bool forceCal, bool bAir) {
    // Logins and pushes change the counts without touching the totals, so a caller that needs the
    // present population passes true. With false it gets the totals as they were last computed.
    if (forceCal) {
        _CalPeopleCnt();
    }
    return bAir ? _airPeopleCnt : _groundPeopleCnt;
}

int32_t UnitMgr::_GetProducingPeopleCnt(int32_t buildingType) {
    auto building = BuildingMgr::Instance()->GetBuildingData(buildingType);
    if (!building) {
        return 0;
    }
    auto list = building->ProducingUnitList();
    if (!list) {
        return 0;
    }
    int64_t people = 0;
    for (const auto& entry : *list) {
        if (!entry) {
            continue;
        }
        if (auto row = GetUnitConfig(entry->type)) {
            // Each queue entry weighs its number by the population of one unit: 5 queued units
            // with a storage of 3 add 15. A missing building or queue counts as 0, and so does an
            // entry whose type has no row.
            people += int64_t{row->storage} * entry->number;
        }
    }
    return Saturate(people);
}

int32_t UnitMgr::GetProducingPeopleCnt(bool bAir) {
    using BT = BUILDING_TYPE;
    if (bAir) {
        return _GetProducingPeopleCnt(static_cast<int32_t>(BT::BUILDING_AIRPORT));
    }
    // Ground units come from two factories, so their queues are added in 64 bits before the sum is
    // limited again.
    return Saturate(int64_t{_GetProducingPeopleCnt(static_cast<int32_t>(BT::BUILDING_INFANTRY_FACTORY))} +
                    _GetProducingPeopleCnt(static_cast<int32_t>(BT::BUILDING_TANK_FACTORY)));
}

int32_t UnitMgr::GetInFortressCnt(int64_t buildingId) const {
    int32_t n = 0;
    for (size_t i = 0; i < _ownUnits.size(); ++i) {
        // Goes by the container in each unit's own record and scans all owned units.
        // GetFortressFreeCnt uses the building's list instead.
        if (_ownUnits.At(i).second->BelongBuildingId() == buildingId) {
            ++n;
        }
    }
    return n;
}

int32_t UnitMgr::GetFortressFreeCnt(int64_t buildingId) const {
    auto building = BuildingMgr::Instance()->GetBuilding(buildingId);
    if (!building || !building->IsInfantryBunker()) {
        return 0;
    }
    const int64_t inside = static_cast<int64_t>(building->Units().size());
    // With a capacity of 8 and 5 units inside, 3 places are free. A bunker holding more than its
    // capacity gives 0, not a negative number; _DoUpdate converts the result to an unsigned size
    // and relies on that.
    return Saturate(std::max<int64_t>(0, int64_t{building->GetCapacity()} - inside));
}

std::vector<std::shared_ptr<UnitItemData>> UnitMgr::GetReinforceUnit() const {
    std::vector<std::pair<int32_t, UnitPtr>> units;
    for (size_t i = 0; i < _ownUnits.size(); ++i) {
        const UnitPtr& unit = _ownUnits.At(i).second;
        const int32_t group = unit->Group();
        // A unit can be lent if it is in no building, is not already out as support and belongs to
        // the foot or vehicle group.
        if (unit->BelongBuildingId() <= 0 && unit->Status() != UnitData::UnitStatus::Support &&
            (group == kFoot || group == kVehicle)) {
            units.emplace_back(unit->TypeID(), unit);
        }
    }
    return Group(units);
}

std::vector<std::shared_ptr<UnitItemData>> UnitMgr::GetSupportUnit() {
    std::vector<std::pair<int32_t, UnitPtr>> units;
    const auto& player = SelfPlayerInfo::Instance()->GetPlayerInfo().PlayerData;
    if (player) {
        for (const auto& [id, record] : player->reinforcements) {
            if (!record) {
                continue;
            }
            // The kind is taken from the record and not from TypeID, because a lent unit may have
            // no row here and TypeID would then put all such kinds into one group under 0. The
            // objects are built for this call and are not added to the registry.
            units.emplace_back(record->type,
                               std::make_shared<UnitData>(record->id, GetUnitConfig(record->type), record));
        }
    }
    return Group(units);
}

// ---- requests

void UnitMgr::ReqProduceUnit(int64_t buildingId, const std::vector<std::shared_ptr<CJsonBuildingUnitData>>& units) {
    // The connection drops a queue send while the last one waits for its reply. Each send is a
    // building's whole queue, so the newest one per building is kept and sent after the reply.
    if (GameConnector::Instance()->Network().IsWaittingMsg(kProduce)) {
        // A later queue for the same building replaces the earlier one, so edits made during the
        // wait collapse into the last state.
        _queuedProduce.insert_or_assign(buildingId, units);
        return;
    }
    auto req = CSTcpMsgReq::Create<MsgReqProduceUnit>();
    req->buildingId = buildingId;
    req->unitQueue = units;
    Send(std::move(req), [this](const std::shared_ptr<CSTcpMsg>& msg) {
        auto rsp = msg ? msg->RspAs<MsgRspProduceUnit>() : nullptr;
        if (!rsp || rsp->code == 0) {
            // Each reply releases one kept queue. If buildings A and B were kept while X waited,
            // X's reply sends A and A's reply sends B. An absent reply is treated like a success
            // here, so the chain goes on.
            if (!_queuedProduce.empty()) {
                // The entry is taken out of the map before the nested call, which may itself store
                // a queue again. The local node keeps the key and the list alive for as long as
                // that call uses them.
                auto next = _queuedProduce.extract(_queuedProduce.begin());
                ReqProduceUnit(next.key(), next.mapped());
            }
            return;
        }
        // The refusal undoes the queue on screen; edits made on top of it are void.
        _queuedProduce.clear();
        LogFailure(kProduce, rsp->code);
        DialogsPort::Current()->ShowMessage("Server Error.", static_cast<int32_t>(EMessageTipsStyle::ERROR));
        // Tells the listeners that the queue they show was refused, so that they can take it back.
        CEventManager::FireEvent(EventSender(this), CEvent::CancelErrorProduceQueue());
    });
}

void UnitMgr::ReqCompletedProduceUnit(int64_t buildingId) {
    auto req = CSTcpMsgReq::Create<MsgReqCompletedProduceUnit>();
    req->buildingId = buildingId;
    // The lock carries the command's own name, and the callback releases it whatever the reply
    // says, so a refused completion does not block the next attempt until the lock time ends.
    Send(
        std::move(req), [](const std::shared_ptr<CSTcpMsg>&) { ReleaseLock(kCompleteProduce); }, kCompleteProduce);
}

void UnitMgr::ReqSetUnitsData(const std::vector<IMapUnitSync*>& units) {
    // The connection drops a report while the last one waits for its reply; marking the units
    // synced for it would lose their positions. They stay ready and go with the next report.
    if (GameConnector::Instance()->Network().IsWaittingMsg(kSetUnits)) {
        return;
    }
    auto req = CSTcpMsgReq::Create<MsgReqSetUnitsData>();
    for (IMapUnitSync* unit : units) {
        // Units that have nothing to report are left out, and SyncOver is not called on them.
        if (!unit || !unit->Ready2Sync()) {
            continue;
        }
        auto entry = std::make_shared<MsgReqSetUnitsData_Data>();
        const eng::Vector2Int at = unit->CacheSPosition();
        entry->x = at.x;
        // The request's vertical axis runs the other way, so a cached y of 12 is sent as -12.
        // Widening first keeps the negation valid even for the smallest 32-bit value.
        entry->y = -int64_t{at.y};
        entry->angle = unit->CacheAngle();
        entry->state = static_cast<int16_t>(unit->CacheStatus());
        req->units.InsertOrAssign(unit->Id(), std::move(entry));
        // Called as soon as the values are copied into the request, so a move made after this
        // point counts towards the next report.
        unit->SyncOver();
    }
    // When no unit was ready there is nothing to send, and the command stays free for the next
    // report.
    if (req->units.empty()) {
        return;
    }
    Send(std::move(req), [](const std::shared_ptr<CSTcpMsg>& msg) {
        auto rsp = msg ? msg->RspAs<MsgRspSetUnitsData>() : nullptr;
        if (!rsp || rsp->code != 0) {
            // The -1 in the log marks an absent reply, as opposed to a code sent by the server.
            return LogFailure(kSetUnits, rsp ? rsp->code : -1);
        }
        DebugLogger::Log("UnitMgr: units synced");
    });
}

// Sends at once and checks neither free places nor a request under way; _DoUpdate does both before
// it calls this.
void UnitMgr::ReqEnterBuilding(const std::vector<int64_t>& units, int64_t buildingId) {
    auto req = CSTcpMsgReq::Create<MsgReqEnterBuilding>();
    req->units = units;
    req->buildingId = buildingId;
    Send(std::move(req), [](const std::shared_ptr<CSTcpMsg>& msg) {
        auto rsp = msg ? msg->RspAs<MsgRspEnterBuilding>() : nullptr;
        if (!rsp) {
            return;
        }
        if (rsp->code != 0) {
            return LogFailure(kEnter, rsp->code);
        }
        DebugLogger::Log("UnitMgr: units entered building " + std::to_string(rsp->data ? rsp->data->buildingId : 0));
    });
}

// Only queues the unit for the next pass of _DoUpdate. The parameter order is the reverse of the
// overload above: here the building comes first.
void UnitMgr::ReqEnterBuilding(int64_t buildingId, int64_t unitId) {
    _enterBuildingDic.FindOrAdd(buildingId).push_back(unitId);
    _bCheckEnter = true;
}

void UnitMgr::ReqLeaveBuilding(int64_t buildingId, int64_t unitId) {
    auto req = CSTcpMsgReq::Create<MsgReqLeaveBuilding>();
    req->buildingId = buildingId;
    req->id = unitId;
    Send(std::move(req), [this](const std::shared_ptr<CSTcpMsg>& msg) {
        auto rsp = msg ? msg->RspAs<MsgRspLeaveBuilding>() : nullptr;
        if (!rsp) {
            return;
        }
        if (rsp->code != 0) {
            return LogFailure(kLeave, rsp->code);
        }
        DebugLogger::Log("UnitMgr: units left a building");
        // The display follows the ids and the building in the reply, not the ones requested. The
        // map shows the units first and the event comes after, so its listeners find them already
        // placed.
        if (rsp->data && !rsp->data->ids.empty() && rsp->data->buildingId != 0) {
            HomeMapPort::Current()->DisplayLeaveInfantryBunker(rsp->data->ids, rsp->data->buildingId);
            CEventManager::FireEvent(EventSender(this), CEvent::GunFortressUpdate(rsp->data->buildingId));
        }
    });
}

void UnitMgr::ReqRecoveryUnits(const std::vector<int64_t>& ids, int64_t buildingId) {
    // An empty list or building 0 is refused before a request is built, and only the log tells of
    // it.
    if (ids.empty() || buildingId == 0) {
        DebugLogger::LogError("UnitMgr: " + std::string(kRecovery) + " needs units and a building");
        return;
    }
    auto req = CSTcpMsgReq::Create<MsgReqRecoveryUnits>();
    req->ids = ids;
    req->buildingId = buildingId;
    Send(std::move(req), [](const std::shared_ptr<CSTcpMsg>& msg) {
        auto rsp = msg ? msg->RspAs<MsgRspRecoveryUnits>() : nullptr;
        if (!rsp) {
            return;
        }
        if (rsp->code != 0) {
            return LogFailure(kRecovery, rsp->code);
        }
        DebugLogger::Log("UnitMgr: recycled " + std::to_string(rsp->data ? rsp->data->ids.size() : 0) + " units");
    });
}

void UnitMgr::ReqRecoveryUnit(int64_t uid, int64_t bid) {
    // Collects the units by building, so that recycling several of them in quick succession
    // becomes one request per building. The flag wakes the loop task.
    _recycleUnitDic.FindOrAdd(bid).push_back(uid);
    _bRecycle = true;
}

void UnitMgr::_DoUpdate() {
    if (_bCheckEnter) {
        // Leaves the whole pass, so queued recycling also waits until the enter request has its
        // reply.
        if (IsWaiting(kEnter)) {
            return;
        }
        bool dropped = false;
        for (size_t i = 0; i < _enterBuildingDic.size(); ++i) {
            auto& [buildingId, waiting] = _enterBuildingDic.At(i);
            if (waiting.empty()) {
                continue;
            }
            const int32_t free = GetFortressFreeCnt(buildingId);
            if (free < 1) {
                // A bunker without a free place gives up its waiting units; they are not kept for
                // a place that opens later and have to be requested again.
                waiting.clear();
                dropped = true;
                continue;
            }
            // With 3 free places and 5 units waiting, the first 3 are sent and the other 2 stay
            // queued for a later pass, in the order they were asked for.
            const size_t n = std::min(static_cast<size_t>(free), waiting.size());
            std::vector<int64_t> ids(waiting.begin(), waiting.begin() + static_cast<std::ptrdiff_t>(n));
            waiting.erase(waiting.begin(), waiting.begin() + static_cast<std::ptrdiff_t>(n));
            ReqEnterBuilding(ids, buildingId);
            // One building per pass: a second enter request would start while the first still
            // waits for its reply. The flag stays set, so the next pass takes up what is left.
            return;
        }
        // The flag falls only after a pass that neither sent nor dropped anything. After a drop,
        // one more pass runs and finds the lists empty.
        if (!dropped) {
            _bCheckEnter = false;
        }
    }
    if (_bRecycle && !IsWaiting(kRecovery)) {
        bool sent = false;
        for (size_t i = 0; i < _recycleUnitDic.size(); ++i) {
            auto& [buildingId, waiting] = _recycleUnitDic.At(i);
            if (waiting.empty()) {
                continue;
            }
            const std::vector<int64_t> ids = waiting;
            waiting.clear();
            ReqRecoveryUnits(ids, buildingId);
            sent = true;
        }
        // As with entering, the flag is cleared by a pass that found nothing to send, so the task
        // then idles until ReqRecoveryUnit sets it again.
        if (!sent) {
            _bRecycle = false;
        }
    }
}

}  // namespace wendle
