// The world-map research manager: the entry lists, the login and push records, the three
// requests, and the port the home-base layers ask it through.
#include "worldmap/research/SlgAcademyMgr.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "config/JCManager.h"
#include "config/tables/SlgUnitTables.gen.h"
#include "engine/core/Log.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "net/CSTcpMsgReq.h"
#include "net/GameConnector.h"
#include "net/LoginFanOut.h"
#include "net/messages/LoginMessages.gen.h"
#include "net/messages/UnitMessages.gen.h"
#include "net/records/BaseRecords.gen.h"
#include "net/records/PlayerRecords.gen.h"
#include "net/TcpNetwork.h"
#include "player/PlayerInfo.h"
#include "player/PlayerPorts.h"
#include "player/SelfPlayerInfo.h"
#include "ui/shared/SlgUnitMgrPort.h"
#include "worldmap/research/SlgAcademyData.h"

namespace wendle {

namespace {

// Keeps one research entry per soldier row, filed under the building kind that hosts it, and lays
// the player's server records over them. The login and the update push both end in _UpdateAcademy,
// which spreads one record per research line over the rows of its finished levels and the row in
// progress. Every record goes to the owned entry and to its listed twin, so writes must pass
// through UpdateAcademyDic or RemoveOwned. _InitConfig has to run before records arrive, as Row
// finds nothing without the table. The requests only lock the screen, send and keep a callback.
constexpr std::string_view kUpgrade = "game.slgAcademySoldierUpgrade";
constexpr std::string_view kCancel = "game.slgAcademySoldierCancel";
constexpr std::string_view kComplete = "game.slgAcademySoldierCompleted";
constexpr float kLockSeconds = 5;

/// Locks the screen under the command, then sends; a send that fails at once replies inside it.
void Send(std::string_view command, std::shared_ptr<CSTcpMsgReq> req, CSTcpMsg::Callback callback) {
    // The lock has to be up before the send: a reply given inside SendMsg would otherwise remove a
    // lock not yet added, and the one added afterwards would stay.
    ScreenLockPort::Current()->AddLock(std::string(command), kLockSeconds);
    auto msg = std::make_shared<CSTcpMsg>();
    msg->Req = std::move(req);
    GameConnector::SendMsg(std::move(msg), std::move(callback), /*canRepeat=*/false, /*checkTimeout=*/true,
                           /*autoDiscernError=*/false);
}

SlgAcademyView ViewOf(SlgAcademyData& entry) {
    SlgAcademyView view;
    view.TypeId = entry.TypeId();
    view.upgrading = entry.IsUpgrading();
    // One call sets two fields: the remaining time is returned, and researchNeedTime is filled
    // through the reference parameter.
    view.researchRemainTime = entry.GetResearchRemainTime(view.researchNeedTime);
    view.IsUnlocked = entry.IsUnlocked();
    view.ConfigLevel = entry.ConfigLevel();
    view.unit_type = entry.AcademyGroupType();
    return view;
}

/// The lower layers' view of this manager.
class ResearchPort final : public SlgAcademyMgrPort {
public:
    std::optional<SlgAcademyView> GetAcademyData(int32_t id) override {
        // Asks with true so that a row still in research is returned with its upgrading mark,
        // while GetAcademyLevel below answers 0 for the same row.
        auto entry = SlgAcademyMgr::Instance()->GetAcademyData(id, true);
        return entry ? std::optional<SlgAcademyView>(ViewOf(*entry)) : std::nullopt;
    }
    void ReqCompletedUpgradeAcademy(int32_t typeId, std::function<void(int32_t)> reply) override {
        CSTcpMsg::Callback call;
        // An empty reply leaves call empty too, which the completion handler tests before calling.
        // Wrapping it regardless would hide that and end in a call of an empty function.
        if (reply) {
            // A time-out has no code; −1 tells it from every answer of the server.
            call = [reply = std::move(reply)](const std::shared_ptr<CSTcpMsg>& msg) {
                reply(msg && msg->Rsp ? msg->Rsp->code : -1);
            };
        }
        SlgAcademyMgr::Instance()->ReqCompletedUpgradeAcademy(typeId, std::move(call));
    }
    std::vector<SlgAcademyView> GetAcademyDatas(int32_t buildingType) override {
        std::vector<SlgAcademyView> out;
        // The list holds all rows of the building kind, so rows without a record come out as well,
        // with IsUnlocked false.
        for (const auto& entry : SlgAcademyMgr::Instance()->GetAcademyDatas(buildingType)) {
            out.push_back(ViewOf(*entry));
        }
        return out;
    }
    int32_t GetAcademyLevel(int32_t id) override { return SlgAcademyMgr::Instance()->GetAcademyLevel(id); }
    bool CheckIsResearching(int32_t buildingType) override {
        return SlgAcademyMgr::Instance()->CheckIsResearching(buildingType);
    }
};

}  // namespace

SlgAcademyMgr::SlgAcademyMgr() = default;

// Both handlers capture this, so they have to be gone before the object is, even if Uninitialize
// was not called.
SlgAcademyMgr::~SlgAcademyMgr() { CEventManager::UnregEventHandler(this); }

void SlgAcademyMgr::Initialize() {
    CEventManager::RegEventHandler<CEvent::SlgAcademyUpdate>(
        this, [this](const EventSender&, const CEvent::SlgAcademyUpdate& e) {
            _OnAcademyUpdate(e.updateAcademys, e.deleteAcademys);
        });
    // Logout empties the maps so that the next login does not lay its records over the previous
    // player's entries.
    CEventManager::RegEventHandler<CEvent::LogoutEvent>(
        this, [this](const EventSender&, const CEvent::LogoutEvent&) { Clear(); });
}

void SlgAcademyMgr::Uninitialize() { CEventManager::UnregEventHandler(this); }

int32_t SlgAcademyMgr::GetBuildingTypeByAcademyGroupType(int32_t type) {
    return SlgAcademyMgrPort::GetBuildingTypeByAcademyGroupType(type);
}

void SlgAcademyMgr::InstallPort() { SlgAcademyMgrPort::Install(std::make_shared<ResearchPort>()); }

// ---- life cycle

void SlgAcademyMgr::_InitConfig() {
    // The table is fetched once and survives Clear; a fetch that gave nothing is tried again on
    // the next call.
    if (!_unitConfig) {
        _unitConfig = JCManager::Instance()->GetConfig<JCSlgSoldier>();
    }
    // Lists that are already filled must not be built again, since a second pass would append
    // every row twice.
    if (!_unitConfig || !_allAcademies.empty()) {
        return;
    }
    for (const auto& [id, row] : _unitConfig->slg_soldier) {
        // The handle points at one row but shares ownership of the whole table, so an entry keeps
        // the table alive however long it is held.
        std::shared_ptr<const JCSlgSoldierData> handle(_unitConfig, &row);
        _allAcademies[GetBuildingTypeByAcademyGroupType(row.unit_type)].push_back(
            std::make_shared<SlgAcademyData>(std::move(handle), nullptr));
    }
}

void SlgAcademyMgr::InitByLogin(const std::shared_ptr<MsgRspLogin>& login) {
    // Must come first: Row needs the table and FindListed needs the lists. It also runs for a
    // login without a player, which leaves the lists built and without records.
    _InitConfig();
    if (!login || !login->data || !login->data->player) {
        return;
    }
    _UpdateAcademy(login->data->player->slg_academy, false);
}

eng::Subscription SlgAcademyMgr::PlugInto(LoginFanOut& steps) {
    return steps.Plug("SlgAcademyMgr.InitByLogin",
                      [](const std::shared_ptr<MsgRspLogin>& login) { SlgAcademyMgr::Instance()->InitByLogin(login); });
}

// Leaves _unitConfig and the two stored callbacks alone. The lists come back when InitByLogin or
// GetSoldierConfig runs _InitConfig; until then the const queries answer empty. Entries still held
// elsewhere live on but get no more records.
void SlgAcademyMgr::Clear() {
    for (auto& [kind, list] : _allAcademies) {
        list.clear();
    }
    _allAcademies.clear();
    _ownAcademies.clear();
}

// ---- queries

std::shared_ptr<const JCSlgSoldierData> SlgAcademyMgr::Row(int64_t id) const {
    // The id is 64 bits wide so that callers can add a level to a line's type without overflow. A
    // type of 2147483647 plus 1 is caught here and gives null instead of wrapping in the cast.
    if (!_unitConfig || id < std::numeric_limits<int32_t>::min() || id > std::numeric_limits<int32_t>::max()) {
        return nullptr;
    }
    const JCSlgSoldierData* row = _unitConfig->slg_soldier.Find(static_cast<int32_t>(id));
    return row ? std::shared_ptr<const JCSlgSoldierData>(_unitConfig, row) : nullptr;
}

std::shared_ptr<const JCSlgSoldierData> SlgAcademyMgr::GetSoldierConfig(int32_t typeId) {
    _InitConfig();
    return Row(typeId);
}

SlgAcademyMgr::AcademyPtr SlgAcademyMgr::GetAcademyData(int32_t configId, bool bIncUpgrading) const {
    const AcademyPtr* entry = _ownAcademies.Find(configId);
    // A row in research is owned as well, with the running record, so it has to be filtered out
    // for callers who want finished levels only.
    if (!entry || (!bIncUpgrading && (*entry)->IsUpgrading())) {
        return nullptr;
    }
    return *entry;
}

SlgAcademyMgr::AcademyPtr SlgAcademyMgr::GetOnceAcademyData(int32_t configId) {
    // Going through GetSoldierConfig loads the table if needed. The new entry is put in neither
    // map, so later pushes do not reach it.
    auto row = GetSoldierConfig(configId);
    return row ? std::make_shared<SlgAcademyData>(std::move(row), nullptr) : nullptr;
}

int32_t SlgAcademyMgr::GetAcademyLevel(int32_t configId) const {
    auto entry = GetAcademyData(configId, false);
    return entry ? entry->Level() : 0;
}

SlgAcademyMgr::AcademyList SlgAcademyMgr::GetAcademyDatas(int32_t btp) const {
    auto it = _allAcademies.find(btp);
    // The vector is copied but the entries are shared: a caller sees later record changes in them,
    // and may walk the copy while Clear empties the original.
    return it == _allAcademies.end() ? AcademyList{} : it->second;
}

bool SlgAcademyMgr::CheckIsResearching(int32_t bType) const {
    auto it = _allAcademies.find(bType);
    if (it == _allAcademies.end()) {
        return false;
    }
    // Asks the listed twins, which works because a running record is given to them along with the
    // owned entry.
    return std::any_of(it->second.begin(), it->second.end(), [](const AcademyPtr& e) { return e->IsResearching(); });
}

// ---- records

SlgAcademyMgr::AcademyPtr SlgAcademyMgr::FindListed(const SlgAcademyData& entry) const {
    // The owned entry and its twin are separate objects, so they are matched by TypeId within the
    // list of the hosting building. After Clear there is no such list and the answer is null.
    auto it = _allAcademies.find(entry.BelongBuildingType());
    if (it == _allAcademies.end()) {
        return nullptr;
    }
    for (const auto& listed : it->second) {
        if (listed->TypeId() == entry.TypeId()) {
            return listed;
        }
    }
    return nullptr;
}

void SlgAcademyMgr::UpdateAcademyDic(int32_t key, std::shared_ptr<const JCSlgSoldierData> locCfg,
                                     std::shared_ptr<CJsonSlgAcademy> svr, bool bShowTips) {
    AcademyPtr entry;
    // A known entry keeps its object and only changes its record, so pointers handed out earlier
    // stay current. locCfg is used only for a new entry, and so is bShowTips only for a known one.
    if (AcademyPtr* known = _ownAcademies.Find(key)) {
        entry = *known;
        entry->SetServerData(svr, bShowTips);
    } else {
        entry = std::make_shared<SlgAcademyData>(std::move(locCfg), svr);
        _ownAcademies.InsertOrAssign(key, entry);
    }
    if (auto listed = FindListed(*entry)) {
        // The twin is updated with tips off, or one finished level would show its message twice.
        // The record can be moved here because this is its last use.
        listed->SetServerData(std::move(svr), false);
    }
}

void SlgAcademyMgr::RemoveOwned(int32_t key) {
    // Holds the entry past its removal from the map, since FindListed still reads its building
    // type and id.
    AcademyPtr removed;
    if (!_ownAcademies.TryGetValue(key, removed)) {
        return;
    }
    _ownAcademies.Remove(key);
    if (auto listed = FindListed(*removed)) {
        // A null record returns the listed row to its state before research; the row itself stays
        // in the list.
        listed->SetServerData(nullptr, false);
    }
}

void SlgAcademyMgr::_UpdateAcademy(const RecordMap& dic, bool bShowTips) {
    PlayerInfo& cache = SelfPlayerInfo::Instance()->PlayerInfoCache();
    for (const auto& [id, record] : dic) {
        if (!record) {
            eng::Logger::Write(eng::LogType::Warning,
                               "SlgAcademyMgr: research " + std::to_string(id) + " came without a record");
            continue;
        }
        // Stored before the start time is tested, so the player cache gets the record even when a
        // negative realBeginUpgrade leaves the entries untouched.
        cache.AddOrUpdateSlgAcademy(id, record);
        if (record->realBeginUpgrade < 0) {
            continue;
        }
        // The walk over the levels is bounded by the line's rows, whatever level the server sends.
        int32_t level = std::max(record->level, 0);
        // A row's id is the line's type plus its level, so type + 1 is the first level. With type
        // 100, level 2 and a research running, rows 101 and 102 become finished and 103 gets the
        // running record.
        const auto first = Row(int64_t{record->type} + 1);
        const int32_t maxLevel = first && _unitConfig ? _unitConfig->GetMaxLevel(first.get()) : 0;
        // A line without a first row has maxLevel 0 and is not reported; its level then falls to 0
        // and no finished row is written.
        if (level > maxLevel && maxLevel > 0) {
            eng::Logger::Write(eng::LogType::Warning, "SlgAcademyMgr: line " + std::to_string(record->type) +
                                                          " came at level " + std::to_string(record->level) +
                                                          ", kept to its " + std::to_string(maxLevel) + " levels");
        }
        level = std::min(level, maxLevel);
        for (int32_t i = 1; i <= level; ++i) {
            if (auto row = Row(int64_t{record->type} + i)) {
                // Each finished level gets a record of its own with only line, level and group.
                // The start of a running research is left out, as it belongs to the row after the
                // last finished level.
                auto done = std::make_shared<CJsonSlgAcademy>();
                done->type = record->type;
                done->level = i;
                done->group = record->group;
                // Read before the call, because moving row into an argument of the same call could
                // empty it before its id is read.
                const int32_t key = row->id;
                UpdateAcademyDic(key, std::move(row), std::move(done), bShowTips);
            }
        }
        const int64_t next = int64_t{record->type} + level + 1;
        if (record->realBeginUpgrade == 0) {
            if (next <= std::numeric_limits<int32_t>::max()) {
                RemoveOwned(static_cast<int32_t>(next));
            }
            continue;
        }
        if (auto row = Row(next)) {
            // The running entry gets its own copy, so it does not share an object with the record
            // passed to the player cache.
            auto running = std::make_shared<CJsonSlgAcademy>(record->DeepClone());
            const int32_t key = row->id;
            UpdateAcademyDic(key, std::move(row), std::move(running), bShowTips);
        }
    }
}

void SlgAcademyMgr::_DeleteAcademy(const std::vector<int32_t>& list) {
    for (int32_t id : list) {
        // Skips the largest id, for which id + 1 would overflow.
        if (id < std::numeric_limits<int32_t>::max()) {
            RemoveOwned(id + 1);
        }
    }
}

void SlgAcademyMgr::_OnAcademyUpdate(const std::shared_ptr<RecordMap>& update,
                                     const std::shared_ptr<std::vector<int32_t>>& deletes) {
    // Updates go before deletions, so an id present in both ends up removed. The closing event is
    // fired even when both are null, and its listeners see the final state.
    if (update) {
        _UpdateAcademy(*update, true);
    }
    if (deletes) {
        _DeleteAcademy(*deletes);
    }
    CEventManager::FireEvent(EventSender(), CEvent::SlgAcademyUpdateEnd{});
}

// ---- requests

void SlgAcademyMgr::ReqUpgradeAcademy(int32_t typeId, std::function<void()> callBack) {
    // The connection drops a start sent while another waits; its callback must not take the
    // waiting one's place.
    if (!GameConnector::HasInstance() || !GameConnector::Instance()->Network().IsWaittingMsg(kUpgrade)) {
        _upgradeCallBack = std::move(callBack);
    }
    auto req = CSTcpMsgReq::Create<MsgReqUpgradeSlgAcademy>();
    req->type = typeId;
    Send(kUpgrade, std::move(req), [](const std::shared_ptr<CSTcpMsg>& msg) {
        ScreenLockPort::Current()->RemoveLock(std::string(kUpgrade));
        SlgAcademyMgr& self = *SlgAcademyMgr::Instance();
        // Taken out before it runs, so a callback that starts another research can store its own
        // without losing it. It is cleared on failure too, which keeps it from firing on a later
        // reply.
        auto callBack = std::move(self._upgradeCallBack);
        self._upgradeCallBack = nullptr;
        if (msg && msg->Rsp && msg->Rsp->code == 0 && callBack) {
            callBack();
        }
    });
}

void SlgAcademyMgr::ReqCancelUpgradeAcademy(int32_t typeId) {
    auto req = CSTcpMsgReq::Create<MsgReqCancelUpgradeSlgAcademy>();
    req->type = typeId;
    // The reply's code is not read; the reply only lifts the lock.
    Send(kCancel, std::move(req),
         [](const std::shared_ptr<CSTcpMsg>&) { ScreenLockPort::Current()->RemoveLock(std::string(kCancel)); });
}

void SlgAcademyMgr::ReqCompletedUpgradeAcademy(int32_t typeId, CSTcpMsg::Callback call) {
    _slgAcaComCallback = std::move(call);
    auto req = CSTcpMsgReq::Create<MsgReqCompletedUpgradeSlgAcademy>();
    req->type = typeId;
    Send(kComplete, std::move(req), [](const std::shared_ptr<CSTcpMsg>& msg) {
        ScreenLockPort::Current()->RemoveLock(std::string(kComplete));
        // Works on a copy, so the callback may send a new request that replaces the member while
        // it runs. The member itself stays set until the next request.
        if (auto call = SlgAcademyMgr::Instance()->_slgAcaComCallback) {
            call(msg);
        }
    });
}

}  // namespace wendle
