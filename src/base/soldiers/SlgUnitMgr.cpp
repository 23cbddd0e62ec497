// The world-map soldier stock: login and pushes, queries and promotion rules, the nine soldier
// requests with their result pop-ups, and the finished-batch loop.
#include "base/soldiers/SlgUnitMgr.h"

#include <algorithm>
#include <limits>
#include <string_view>
#include <utility>

#include "app/ports/DialogsPort.h"
#include "base/buildings/BuildingData.h"
#include "base/buildings/BuildingMgr.h"
#include "base/ports/HomeMapPort.h"
#include "base/soldiers/SlgUnitData.h"
#include "config/items/ItemLookups.h"
#include "config/JCManager.h"
#include "config/legacy/BaseUiEnums.gen.h"
#include "config/legacy/BUILDING_TYPE.gen.h"
#include "config/tables/JCNormal.gen.h"
#include "config/tables/SlgUnitTables.gen.h"
#include "engine/core/Log.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "foundation/schedule/Scheduler.h"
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
#include "ui/common/localization/Localization.h"
#include "ui/framework/EMessageTipsStyle.h"
#include "ui/shared/SlgUnitMgrPort.h"
#include "util/log/DebugLogger.h"
#include "util/text/CompositeFormat.h"

namespace wendle {

namespace {

// Keeps the player's soldier stock in step with the server and sends the soldier requests. Login
// fills `_ownUnits`, and later pushes change it, each change followed by an event. A reply does
// not touch the stock: it shows a pop-up, fires an event or runs a callback. The texts for a
// pop-up (`_unitName`, `_unitNumber`, `_funcType`) are remembered before sending and read again
// when the reply arrives, so requests share them. Production buildings are collected at login and
// by building events, and the loop started in `Initialize` walks them for finished batches.
constexpr std::string_view kDirect = "game.slgSoldierDirect";
constexpr std::string_view kAddQueue = "game.slgSoldierAddQueue";
constexpr std::string_view kCancelQueue = "game.slgSoldierCancelQueue";
constexpr std::string_view kReceiveQueue = "game.slgSoldierReceiveQueue";
constexpr std::string_view kCompleteQueue = "game.slgSoldierCompleted";
constexpr std::string_view kHeal = "game.slgSoldierHeal";
constexpr std::string_view kDismiss = "game.slgSoldierDismiss";
constexpr std::string_view kPromote = "game.slgSoldierUpgrade";
constexpr std::string_view kSpeedUp = "game.slgItemSpeedup";
constexpr float kLockSeconds = 5;
constexpr float kLoopSeconds = 0.25F;
/// The level count assumed before the soldier table is read.
constexpr int32_t kDefaultMaxLevel = 5;

// Values kept in `_funcType` to pick the pop-up of a reply: 0 shows the training text, 1 the
// promotion text. Callers of `ReqSoldierCompleteQueue` may pass other values, which match neither.
constexpr int32_t kTrain = 0;
constexpr int32_t kPromoteKind = 1;

// Asks for the instance only when one exists. Without a connector nothing is waiting, so the
// answer is false and the caller remembers its texts as for a first request.
bool IsWaiting(std::string_view command) {
    return GameConnector::HasInstance() && GameConnector::Instance()->Network().IsWaittingMsg(command);
}

/// Locks the screen under the command, then sends; the reply handler runs `reply` with the
/// reply's code (-1 when none came) after removing the lock.
void Send(std::string_view command, std::shared_ptr<CSTcpMsgReq> req,
          std::function<void(int32_t code, const std::shared_ptr<CSTcpMsg>& msg)> reply) {
    // The handler keeps `command` as a view, not a copy, so it must outlive the wait for the
    // reply. The callers pass the constants above, which live as long as the program.
    SendLocked(
        std::move(req),
        [command, reply = std::move(reply)](const std::shared_ptr<CSTcpMsg>& rsp) {
            ReleaseLock(command);
            const int32_t code = rsp && rsp->Rsp ? rsp->Rsp->code : -1;
            // Failures are logged here for every command, so requests that pass no `reply` still
            // leave a trace.
            if (code != 0) {
                DebugLogger::LogError("SlgUnitMgr: " + std::string(command) + " failed, code " + std::to_string(code));
            }
            if (reply) {
                reply(code, rsp);
            }
        },
        {.lock = command, .lockSeconds = kLockSeconds});
}

// The name is argument 0 and the number argument 1, so a translated text must use them in these
// roles. When formatting fails, the raw text is shown instead of an empty pop-up.
std::string Localized(std::string_view key, const std::string& name, int32_t number) {
    const std::string format = Localization::GetText(key);
    const text::FormatArg args[] = {text::FormatArg(name), text::FormatArg(number)};
    std::string out;
    return text::TryFormat(format, args, out) ? out : format;
}

void PopUp(const std::string& text) {
    DialogsPort::Current()->ShowMessage(text, static_cast<int32_t>(EMessageTipsStyle::IDLE));
}

// `kind` is a building's `ModelID`. The infantry factory has no case of its own and shares the
// default icon with any other kind.
UITipType _GetUITipType(int32_t kind) {
    using BT = BUILDING_TYPE;
    switch (static_cast<BT>(kind)) {
        case BT::BUILDING_TANK_FACTORY:
            return UITipType::Icon_liandui_02;
        case BT::BUILDING_AIRPORT:
            return UITipType::Icon_liandui_03;
        default:
            return UITipType::Icon_liandui_01;
    }
}

/// What the speed-up pop-up asks of this manager.
class SlgUnitGate final : public SlgUnitMgrPort {
public:
    void ReqSlgItemSpeedUp(int64_t buildingId, ESlgAccGroup group, const std::map<int64_t, int32_t>& items) override {
        SlgUnitMgr::Instance()->ReqSlgItemSpeedUp(buildingId, static_cast<int32_t>(group), items);
    }
    void ReqSoldierCompleteQueue(int64_t buildingId, int32_t queueType, std::function<void(int32_t)> reply) override {
        // The pop-up expects a plain code while the manager hands over the message, so the reply
        // is converted here, with -1 standing for a missing reply, as in `Send`. The callback also
        // runs for failed replies, so the pop-up hears of those too.
        SlgUnitMgr::Instance()->ReqSoldierCompleteQueue(
            buildingId, queueType, [reply = std::move(reply)](const std::shared_ptr<CSTcpMsg>& msg) {
                if (reply) {
                    reply(msg && msg->Rsp ? msg->Rsp->code : -1);
                }
            });
    }
};

}  // namespace

SlgUnitMgr::SlgUnitMgr() = default;

SlgUnitMgr::~SlgUnitMgr() {
    // The handlers capture `this` and must be gone before the object is. This repeats
    // `Uninitialize` for the case that it was not called; after it has run, `loopAdded_` is false
    // and the loop part is skipped. The scheduler is checked first because it may already be gone
    // at shutdown.
    CEventManager::UnregEventHandler(this);
    if (loopAdded_ && Scheduler::HasInstance()) {
        Scheduler::Instance()->RemoveTask(Action(this, &SlgUnitMgr::_DoUpdate));
    }
}

void SlgUnitMgr::Initialize() {
    CEventManager::RegEventHandler<CEvent::SlgUnitUpdate>(
        this,
        [this](const EventSender&, const CEvent::SlgUnitUpdate& e) { _OnSlgUnitUpdate(e.updateUnits, e.deleteUnits); });
    CEventManager::RegEventHandler<CEvent::LogoutEvent>(
        this, [this](const EventSender&, const CEvent::LogoutEvent&) { Clear(); });
    CEventManager::RegEventHandler<CEvent::BuildingAdd>(
        this, [this](const EventSender&, const CEvent::BuildingAdd& e) { _OnBuildingAdd(e.data); });
    CEventManager::RegEventHandler<CEvent::BuildingDelete>(
        this, [this](const EventSender&, const CEvent::BuildingDelete& e) { _OnBuildingDelete(e.data); });
    // The task is not stored: removal builds the same object and method pair again, so both places
    // must name `_DoUpdate`. `loopAdded_` records that there is a task to remove.
    Scheduler::Instance()->AddLoopTask(Action(this, &SlgUnitMgr::_DoUpdate), -1, kLoopSeconds, 0);
    loopAdded_ = true;
}

void SlgUnitMgr::Uninitialize() {
    CEventManager::UnregEventHandler(this);
    if (loopAdded_ && Scheduler::HasInstance()) {
        Scheduler::Instance()->RemoveTask(Action(this, &SlgUnitMgr::_DoUpdate));
    }
    // Cleared even when the scheduler is already gone, so the destructor does not try the removal
    // a second time.
    loopAdded_ = false;
}

void SlgUnitMgr::InstallPort() { SlgUnitMgrPort::Install(std::make_shared<SlgUnitGate>()); }

std::optional<SlgSoldierView> SlgUnitMgr::UnitConfigView(int32_t typeId) {
    // Being static, it goes through the singleton, and the row lookup reads the soldier table if
    // that has not happened yet. The view is built from the row, so no owned kind is needed.
    auto row = Instance()->GetUnitConfig(typeId);
    if (!row) {
        return std::nullopt;
    }
    return SlgSoldierView{SlgUnitData::NameOf(*row), row->unit_id};
}

// ---- life cycle

void SlgUnitMgr::_InitConfig() const {
    // The table is read on first need and then kept, also across `Clear`. If the manager has none
    // to give yet, the pointer stays null and the next call asks again.
    if (!_soldierConfig) {
        _soldierConfig = JCManager::Instance()->GetConfig<JCSlgSoldier>();
    }
}

void SlgUnitMgr::InitByLogin(const std::shared_ptr<MsgRspLogin>& login) {
    if (!login || !login->data || !login->data->player) {
        return;
    }
    // Login fires no events, unlike a push. Kinds missing from the reply are not removed here;
    // emptying the stock is the work of `Clear` at logout.
    for (const auto& [key, record] : login->data->player->soldier) {
        if (!record) {
            continue;
        }
        // A known kind keeps its object and only gets the new record, so holders of the pointer
        // see the new numbers. A new kind is stored only when its type has a row.
        if (auto* known = _ownUnits.Find(key)) {
            (*known)->SetServerData(record);
        } else if (auto row = GetUnitConfig(record->type)) {
            _ownUnits.InsertOrAssign(key, std::make_shared<SlgUnitData>(key, std::move(row), record));
        }
    }
    // Collects the buildings that `BuildingMgr` knows at this moment. Those that appear later come
    // in through `_OnBuildingAdd`.
    _GetProduceBuildingList();
}

eng::Subscription SlgUnitMgr::PlugInto(LoginFanOut& steps) {
    // The step looks the manager up when a login arrives instead of capturing it now.
    return steps.Plug("SlgUnitMgr.InitByLogin",
                      [](const std::shared_ptr<MsgRspLogin>& login) { SlgUnitMgr::Instance()->InitByLogin(login); });
}

// No delete events are fired for the kinds dropped here. The soldier table is kept too, as it does
// not belong to the player.
void SlgUnitMgr::Clear() {
    _ownUnits.clear();
    _produceBuilding.clear();
}

void SlgUnitMgr::_GetProduceBuildingList() {
    using BT = BUILDING_TYPE;
    for (BT kind : {BT::BUILDING_INFANTRY_FACTORY, BT::BUILDING_TANK_FACTORY, BT::BUILDING_AIRPORT}) {
        auto building = BuildingMgr::Instance()->GetBuildingData(static_cast<int32_t>(kind));
        // The same building may already be listed, from an earlier login or a building event.
        // Listed twice, it would be announced twice in a forced notice.
        if (building &&
            std::find(_produceBuilding.begin(), _produceBuilding.end(), building) == _produceBuilding.end()) {
            _produceBuilding.push_back(std::move(building));
        }
    }
}

void SlgUnitMgr::_OnSlgUnitUpdate(
    const std::shared_ptr<eng::OrderedMap<int64_t, std::shared_ptr<CJsonSlgSoldier>>>& update,
    const std::shared_ptr<std::vector<int64_t>>& deletes) {
    // For each key the player record is changed first, then the stock, and the event comes last,
    // so its handlers find both up to date. Updates run before deletes, so a key present in both
    // ends up deleted.
    PlayerInfo& cache = SelfPlayerInfo::Instance()->PlayerInfoCache();
    const auto describe = [](const char* what, const CJsonSlgSoldier& r) {
        DebugLogger::Log(std::string("SlgUnitMgr: ") + what + " type " + std::to_string(r.type) + " lev " +
                         std::to_string(r.lev) + " number " + std::to_string(r.number) + " injured " +
                         std::to_string(r.injuredNumber));
    };
    // The player record keeps soldiers under 32-bit keys, as the server sends them at login. A pushed
    // key outside that range is not a soldier of this player: cut to 32 bits it would land on (and
    // overwrite or delete) another kind's entry, so it is logged and skipped whole.
    const auto inRange = [](int64_t key, const char* what) {
        // For example, key 4294967301 (2^32 + 5) would become 5 when cut and hit the entry of kind
        // 5. The bounds themselves are accepted.
        if (key >= std::numeric_limits<int32_t>::min() && key <= std::numeric_limits<int32_t>::max()) {
            return true;
        }
        eng::Logger::Write(eng::LogType::Error, std::string("SlgUnitMgr: soldier push ") + what + " key " +
                                                    std::to_string(key) + " is outside the 32-bit range; skipped");
        return false;
    };
    if (update) {
        for (const auto& [key, record] : *update) {
            if (!record) {
                DebugLogger::LogError("SlgUnitMgr: soldier push without record for " + std::to_string(key));
                continue;
            }
            if (!inRange(key, "update")) {
                continue;
            }
            // Written before the row is looked up, so a record whose type has no row still reaches
            // the player record, though not `_ownUnits`.
            cache.AddOrUpdateSlgUnit(static_cast<int32_t>(key), record);
            if (auto* known = _ownUnits.Find(key)) {
                // Takes its own shared pointer, because `known` points into the map and a handler
                // of the event may change the map.
                UnitPtr unit = *known;
                unit->SetServerData(record);
                describe("change", *record);
                CEventManager::FireEvent(EventSender(this), CEvent::SlgUnitChange(unit));
            } else if (auto row = GetUnitConfig(record->type)) {
                auto unit = std::make_shared<SlgUnitData>(key, std::move(row), record);
                _ownUnits.InsertOrAssign(key, unit);
                describe("add", *record);
                CEventManager::FireEvent(EventSender(this), CEvent::SlgUnitAdd(unit));
            }
        }
    }
    if (deletes) {
        for (int64_t key : *deletes) {
            if (!inRange(key, "delete")) {
                continue;
            }
            // Done before the stock is searched, since the player record can hold a kind that was
            // never added to `_ownUnits` for want of a row.
            cache.DeleteSlgUnit(static_cast<int32_t>(key));
            auto* known = _ownUnits.Find(key);
            if (!known) {
                continue;
            }
            // This copy keeps the unit alive after `Remove`, so that the log line and the event
            // can still use it.
            UnitPtr unit = *known;
            _ownUnits.Remove(key);
            if (unit->ServerData()) {
                describe("delete", *unit->ServerData());
            }
            CEventManager::FireEvent(EventSender(this), CEvent::SlgUnitDelete(unit));
        }
    }
    // Fired once per push after the single events, even when both lists are null or empty, so a
    // listener can refresh once instead of per kind.
    CEventManager::FireEvent(EventSender(this), CEvent::SlgUnitUpdateEnd());
}

void SlgUnitMgr::_OnBuildingAdd(const std::shared_ptr<BuildingData>& building) {
    if (building && building->IsSlgUnitProduceBuilding() &&
        std::find(_produceBuilding.begin(), _produceBuilding.end(), building) == _produceBuilding.end()) {
        _produceBuilding.push_back(building);
    }
}

void SlgUnitMgr::_OnBuildingDelete(const std::shared_ptr<BuildingData>& building) {
    // Matches by pointer, so the event must carry the same object that was listed. An unknown
    // building changes nothing.
    std::erase(_produceBuilding, building);
}

// ---- configuration

SlgUnitMgr::RowPtr SlgUnitMgr::GetUnitConfig(int32_t typeId) {
    _InitConfig();
    if (!_soldierConfig) {
        return nullptr;
    }
    JCSlgSoldierData* row = _soldierConfig->slg_soldier.Find(typeId);
    // The returned pointer shares ownership of the whole table while pointing at one row. A holder
    // therefore keeps the table alive, and the row is neither copied nor freed on its own.
    return row ? RowPtr(_soldierConfig, row) : nullptr;
}

SlgUnitMgr::RowPtr SlgUnitMgr::GetUnitConfig(int32_t type, int32_t lv) {
    _InitConfig();
    if (!_soldierConfig) {
        return nullptr;
    }
    // The table is keyed by row id, so a search by class and level has to walk it.
    for (size_t i = 0; i < _soldierConfig->slg_soldier.size(); ++i) {
        auto& row = _soldierConfig->slg_soldier.At(i).second;
        if (row.type == type && row.level == lv) {
            return RowPtr(_soldierConfig, &row);
        }
    }
    return nullptr;
}

SlgUnitMgr::UnitPtr SlgUnitMgr::GetOnceUnitData(int32_t typeId) {
    auto row = GetUnitConfig(typeId);
    // Each call makes a new object, so marking a template as researched does not affect an owned
    // kind or another template.
    return row ? std::make_shared<SlgUnitData>(0, std::move(row), nullptr) : nullptr;
}

std::vector<SlgUnitMgr::RowPtr> SlgUnitMgr::GetUnitConfigs(int32_t group) {
    _InitConfig();
    std::vector<RowPtr> rows;
    if (!_soldierConfig) {
        return rows;
    }
    for (size_t i = 0; i < _soldierConfig->slg_soldier.size(); ++i) {
        auto& row = _soldierConfig->slg_soldier.At(i).second;
        if (row.unit_type == group) {
            rows.emplace_back(_soldierConfig, &row);
        }
    }
    return rows;
}

SlgUnitMgr::UnitList SlgUnitMgr::GetOnceUnitList(int32_t group) {
    UnitList list;
    for (auto& row : GetUnitConfigs(group)) {
        list.push_back(std::make_shared<SlgUnitData>(0, std::move(row), nullptr));
    }
    return list;
}

// ---- stock

template <class Keep>
SlgUnitMgr::UnitList SlgUnitMgr::ListOf(Keep keep) const {
    UnitList list;
    for (const auto& [key, unit] : _ownUnits) {
        // The stock test comes before `keep`, so kinds with only injured soldiers do not appear in
        // these lists or in the counts built on them.
        if (unit->Number() >= 1 && keep(*unit)) {
            list.push_back(unit);
        }
    }
    // The sort is stable: types 203, 101, 203 become 101, 203, 203, with the two 203 entries still
    // in arrival order.
    std::stable_sort(list.begin(), list.end(),
                     [](const UnitPtr& a, const UnitPtr& b) { return a->Type() < b->Type(); });
    return list;
}

SlgUnitMgr::UnitList SlgUnitMgr::GetUnitDataList() const {
    return ListOf([](const SlgUnitData&) { return true; });
}

SlgUnitMgr::UnitList SlgUnitMgr::GetUnitDataListByLevel(int32_t level) const {
    return ListOf([level](const SlgUnitData& u) { return u.Level() == level; });
}

SlgUnitMgr::UnitList SlgUnitMgr::GetUnitDataListByUnitType(int32_t unitType) const {
    return ListOf([unitType](const SlgUnitData& u) { return u.UnitType() == unitType; });
}

namespace {
int32_t SumNumbers(const SlgUnitMgr::UnitList& list) {
    // Adds in 64 bits and clamps at the end. Two kinds of 2000000000 soldiers add up to
    // 4000000000, which is returned as 2147483647 instead of wrapping to a negative number.
    int64_t sum = 0;
    for (const auto& unit : list) {
        sum += unit->ServerData() ? unit->ServerData()->number : 0;
    }
    return static_cast<int32_t>(
        std::clamp<int64_t>(sum, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}
}  // namespace

int32_t SlgUnitMgr::GetUnitCountByUnitLevel(int32_t level) const { return SumNumbers(GetUnitDataListByLevel(level)); }

int32_t SlgUnitMgr::GetUnitCountByUnitType(int32_t unitType) const {
    return SumNumbers(GetUnitDataListByUnitType(unitType));
}

int32_t SlgUnitMgr::GetUnitCountAll() const { return SumNumbers(GetUnitDataList()); }

SlgUnitMgr::UnitList SlgUnitMgr::GetInjuredUnitDataList() const {
    UnitList list;
    for (const auto& [key, unit] : _ownUnits) {
        // The record test is also what lets the comparison below read `ServerData()` without
        // checking it again.
        if (unit->ServerData() && unit->ServerData()->injuredNumber >= 1) {
            list.push_back(unit);
        }
    }
    std::stable_sort(list.begin(), list.end(),
                     [](const UnitPtr& a, const UnitPtr& b) { return a->ServerData()->lev > b->ServerData()->lev; });
    return list;
}

SlgUnitMgr::UnitPtr SlgUnitMgr::GetUnitData(int64_t serverId) const {
    const UnitPtr* unit = _ownUnits.Find(serverId);
    return unit ? *unit : nullptr;
}

SlgUnitMgr::UnitPtr SlgUnitMgr::GetUnitDataByConfigType(int32_t t) const {
    // Healthy stock is not required, so a kind with `number` 0 is found as well. The mark is set
    // on the shared unit even though this method is const, and calling `GetUnitNumber` sets it
    // too.
    for (const auto& [key, unit] : _ownUnits) {
        if (unit->ServerData() && unit->ServerData()->type == t) {
            unit->AcademyUnlock = true;
            return unit;
        }
    }
    return nullptr;
}

int32_t SlgUnitMgr::GetUnitNumber(int32_t t) const {
    auto unit = GetUnitDataByConfigType(t);
    return unit ? unit->Number() : 0;
}

bool SlgUnitMgr::IsSlgUnitModelOpen() {
    auto centre = BuildingMgr::Instance()->BaseCenter();
    auto normal = JCNormal::Instance();
    // A missing base centre or settings table counts as closed. With a setting of 8, a centre of
    // level 7 is closed and one of level 8 is open.
    return centre && normal && centre->Level() >= normal->normal.slgSlodierProduce;
}

int32_t SlgUnitMgr::MaxSoldierLevel(int32_t type) const {
    // Does not read the table itself, so the answer can change from 5 to the table's value once
    // another query has loaded it.
    if (!_soldierConfig) {
        return kDefaultMaxLevel;
    }
    return _soldierConfig->GetMaxLevel(type);
}

// ---- promotion

bool SlgUnitMgr::UnitCanPromote(int32_t t) const {
    for (const auto& [key, unit] : _ownUnits) {
        const auto& record = unit->ServerData();
        // The first kind of this type with healthy soldiers decides the answer; later ones are not
        // tried. The group comes from its row and the level from its record.
        if (record && record->type == t && record->number > 0) {
            return unit->LocalConfig() && ValidPromote(unit->LocalConfig()->unit_type, record->lev);
        }
    }
    return false;
}

bool SlgUnitMgr::ValidPromote(int32_t group, int32_t level) const {
    SlgAcademyMgrPort& research = *SlgAcademyMgrPort::Current();
    for (const SlgAcademyView& entry :
         research.GetAcademyDatas(SlgAcademyMgrPort::GetBuildingTypeByAcademyGroupType(group))) {
        // The entries are fetched by building, so the group is checked again for each one. For
        // `level` 3 an unlocked entry of level 4 is enough, while one of level 3 is not.
        if (entry.IsUnlocked && entry.ConfigLevel > level && entry.unit_type == group) {
            return true;
        }
    }
    return false;
}

SlgUnitMgr::UnitPtr SlgUnitMgr::GetPromoteOnceData(int32_t unitType) {
    SlgAcademyMgrPort& research = *SlgAcademyMgrPort::Current();
    std::optional<SlgAcademyView> best;
    for (const SlgAcademyView& entry :
         research.GetAcademyDatas(SlgAcademyMgrPort::GetBuildingTypeByAcademyGroupType(unitType))) {
        if (entry.unit_type != unitType || !entry.IsUnlocked) {
            continue;
        }
        // With equal levels the first entry stays, because only a higher level replaces it.
        if (!best || entry.ConfigLevel > best->ConfigLevel) {
            best = entry;
        }
    }
    // An entry of level 0 counts as no research. The result is also null when the best entry's
    // type has no soldier row.
    if (!best || best->ConfigLevel == 0) {
        return nullptr;
    }
    auto unit = GetOnceUnitData(best->TypeId);
    if (unit) {
        unit->AcademyUnlock = true;
    }
    return unit;
}

// ---- requests

void SlgUnitMgr::GetMsg(const SoldierQueue& queue) {
    // Cleared first, so a malformed queue or an unknown soldier leaves an empty name and 0, not
    // the texts of an earlier request. Only the first entry is remembered: [[101, 20, 0]] gives
    // the name of row 101 and the number 20. `_funcType` is left as it was.
    _unitName.clear();
    _unitNumber = 0;
    if (queue.empty() || queue[0].size() < 2) {
        return;
    }
    if (auto row = GetUnitConfig(queue[0][0])) {
        _unitName = SlgUnitData::NameOf(*row);
        _unitNumber = queue[0][1];
    }
}

void SlgUnitMgr::GetMsg(int32_t id, int32_t number, int32_t funcType) {
    _unitName.clear();
    _unitNumber = 0;
    if (auto row = GetUnitConfig(id)) {
        _unitName = SlgUnitData::NameOf(*row);
        _unitNumber = number;
    }
    // Set even when the id has no row, because the replies use it to choose their text.
    _funcType = funcType;
}

void SlgUnitMgr::ReqSoldierDirect(int64_t buildingId, const SoldierQueue& queue) {
    // A request the connection drops (its command still waits) must not take the texts of the
    // one that is on its way.
    if (!IsWaiting(kDirect)) {
        GetMsg(queue);
    }
    auto req = CSTcpMsgReq::Create<MsgReqSoldierDirect>();
    req->building_id = buildingId;
    req->queue = queue;
    Send(kDirect, std::move(req), [this](int32_t code, const auto&) {
        if (code == 0) {
            PopUp(Localized("slg_soldier_text_11", _unitName, _unitNumber));
        }
    });
}

void SlgUnitMgr::ReqSoldierAddQueue(int64_t buildingId, const SoldierQueue& queue) {
    auto req = CSTcpMsgReq::Create<MsgReqSoldierAddQueue>();
    req->building_id = buildingId;
    req->queue = queue;
    Send(kAddQueue, std::move(req), nullptr);
}

void SlgUnitMgr::ReqSoldierCancelQueue(int64_t buildingId) {
    auto req = CSTcpMsgReq::Create<MsgReqSoldierCancelQueue>();
    req->building_id = buildingId;
    Send(kCancelQueue, std::move(req), nullptr);
}

void SlgUnitMgr::ReqSoldierReceiveQueue(int64_t buildingId) {
    if (!IsWaiting(kReceiveQueue)) {
        if (auto building = BuildingMgr::Instance()->GetBuilding(buildingId)) {
            // The caller passes only the building, so the soldier and number come from its current
            // batch. They are taken before sending, and the building also tells whether the batch
            // was a promotion.
            GetMsg(building->ProducingSoldierQueueType(), building->ProducingSoldierNumber(),
                   building->IsPromote() ? kPromoteKind : kTrain);
        }
    }
    auto req = CSTcpMsgReq::Create<MsgReqSoldierReceiveQueue>();
    req->building_id = buildingId;
    Send(kReceiveQueue, std::move(req), [this](int32_t code, const auto&) {
        if (code != 0) {
            return;
        }
        if (_funcType == kTrain) {
            PopUp(Localized("slg_soldier_text_11", _unitName, _unitNumber));
        } else if (_funcType == kPromoteKind) {
            PopUp(Localized("slg_soldier_text_16", _unitName, _unitNumber));
        } else {
            PopUp(std::string());
        }
    });
}

void SlgUnitMgr::ReqSoldierCompleteQueue(int64_t buildingId, int32_t funcType, CSTcpMsg::Callback callback) {
    // The connection drops a second finish while the first waits; its callback and texts must
    // not replace the first one's, or the first reply would reach the second caller.
    if (!IsWaiting(kCompleteQueue)) {
        // Kept in a member instead of the reply handler and replaced by the next accepted finish.
        // It may be empty, which the reply checks before calling.
        _soldierCallback = std::move(callback);
        if (auto building = BuildingMgr::Instance()->GetBuilding(buildingId)) {
            GetMsg(building->ProducingSoldierQueueType(), building->ProducingSoldierNumber(), funcType);
        }
    }
    auto req = CSTcpMsgReq::Create<MsgReqSoldierCompleteQueue>();
    req->building_id = buildingId;
    Send(kCompleteQueue, std::move(req), [this](int32_t code, const std::shared_ptr<CSTcpMsg>& msg) {
        // Only a finished training batch shows a pop-up here, and it does so before the callback
        // runs. For other kinds and for failures the callback is the only notice.
        if (code == 0 && _funcType == kTrain) {
            PopUp(Localized("slg_soldier_text_11", _unitName, _unitNumber));
        }
        if (_soldierCallback) {
            _soldierCallback(msg);
        }
    });
}

void SlgUnitMgr::ReqSoldierHeal(int64_t buildingId, const SoldierQueue& queue) {
    auto req = CSTcpMsgReq::Create<MsgReqSoldierHeal>();
    req->building_id = buildingId;
    req->queue = queue;
    Send(kHeal, std::move(req), nullptr);
}

void SlgUnitMgr::ReqSoldierDismiss(int64_t buildingId, const SoldierQueue& queue) {
    auto req = CSTcpMsgReq::Create<MsgReqSoldierDismiss>();
    req->building_id = buildingId;
    req->queue = queue;
    Send(kDismiss, std::move(req), nullptr);
}

void SlgUnitMgr::ReqSoldierPromote(int64_t buildingId, const SoldierQueue& queue) {
    // A promotion entry starts with the target, so [102, 30, 101] remembers the name of row 102,
    // the kind the soldiers become, and the number 30. A queue without a usable first entry leaves
    // the remembered texts alone but is still sent.
    if (!IsWaiting(kPromote) && !queue.empty() && queue[0].size() >= 2) {
        GetMsg(queue[0][0], queue[0][1], kPromoteKind);
    }
    auto req = CSTcpMsgReq::Create<MsgReqSoldierPromote>();
    req->building_id = buildingId;
    req->queue = queue;
    Send(kPromote, std::move(req), [this](int32_t code, const auto&) {
        // `_funcType` is shared with the other requests. If one of them has set another kind in
        // the meantime, the remembered texts are no longer this promotion's, and no pop-up is
        // shown.
        if (code == 0 && _funcType == kPromoteKind) {
            PopUp(Localized("slg_soldier_text_16", _unitName, _unitNumber));
        }
    });
}

void SlgUnitMgr::ReqSlgItemSpeedUp(int64_t buildingId, int32_t accType, const std::map<int64_t, int32_t>& useItems) {
    auto req = CSTcpMsgReq::Create<MsgReqSlgItemSpeedup>();
    req->id = buildingId;
    req->type = accType;
    for (const auto& [item, count] : useItems) {
        req->items.InsertOrAssign(item, count);
    }
    // Success is told by an event instead of a pop-up, so the open dialogs decide what to refresh.
    Send(kSpeedUp, std::move(req), [this](int32_t code, const auto&) {
        if (code == 0) {
            CEventManager::FireEvent(EventSender(this), CEvent::SlgItemSpeedUpSuccess());
        }
    });
}

// ---- the finished-batch notice

void SlgUnitMgr::UpdateProduceBuildingList(bool forceNotifyMsg) {
    // A handler may change the list (a building push); walk a copy.
    const auto buildings = _produceBuilding;
    for (const auto& building : buildings) {
        if (!building) {
            continue;
        }
        if (building->IsExistSoldierQueue() && building->IsProduceOverSoldierQueue()) {
            // For the loop, `NotifyMsg` makes the notice a single one: the first pass after the
            // end sets it and announces, and later passes stay silent. It is set before the event,
            // so a handler that runs this again does not announce twice. A forced pass leaves the
            // flag alone, so the loop still gives its own notice if it has not yet.
            if (forceNotifyMsg || !building->NotifyMsg) {
                if (!forceNotifyMsg) {
                    building->NotifyMsg = true;
                }
                CEventManager::FireEvent(EventSender(this), CEvent::SlgSoldierProduceOver(building));
                HomeMapPort::Current()->OpenTip(true, building, _GetUITipType(building->ModelID()));
            }
        } else {
            // A building with no queue or an unfinished batch gets its flag back, which lets the
            // end of its next batch be announced.
            building->NotifyMsg = false;
        }
    }
}

}  // namespace wendle
