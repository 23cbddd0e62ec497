// The academy's catalogue and owned research, the login and the pushes, and the start, cancel
// and finish requests.
#include "base/research/AcademyMgr.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>

#include "base/research/AcademyData.h"
#include "config/JCManager.h"
#include "config/legacy/AcademyEnums.gen.h"
#include "config/legacy/BUILDING_TYPE.gen.h"
#include "config/tables/JCUnit.gen.h"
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
#include "player/LockedSend.h"
#include "player/PlayerInfo.h"
#include "player/SelfPlayerInfo.h"

namespace wendle {

namespace {

// Keeps two collections of research items: a catalogue grouped by hosting building kind, and the
// owned items keyed by type. Login and update events both go through _UpdateAcademyDatas, which
// hands one server record to the owned item and to its catalogue twin. A record finds its twin
// only if the catalogue is already built, so _InitConfig has to run first. The requests change
// neither collection; they send, and release their screen lock when the reply callback runs.
constexpr std::string_view kUpgrade = "game.upgradeAcademy";
constexpr std::string_view kCancel = "game.cancelUpgradeAcademy";
constexpr std::string_view kComplete = "game.completedUpgradeAcademy";
constexpr float kLockSeconds = 5;

bool IsWaiting(std::string_view command) {
    // Without a connector the answer is false, and Instance() is not reached.
    return GameConnector::HasInstance() && GameConnector::Instance()->Network().IsWaittingMsg(command);
}

/// Locks the screen under the command and sends.
void Send(std::string_view command, std::shared_ptr<CSTcpMsgReq> req, CSTcpMsg::Callback callback) {
    // The lock is held under the command's name, so the callback given here has to call
    // ReleaseLock with that same name.
    SendLocked(std::move(req), std::move(callback), {.lock = command, .lockSeconds = kLockSeconds});
}

}  // namespace

AcademyMgr::AcademyMgr() = default;

// The handlers capture this, so they must be gone before the object is, even if Uninitialize was
// not called.
AcademyMgr::~AcademyMgr() { CEventManager::UnregEventHandler(this); }

void AcademyMgr::Initialize() {
    CEventManager::RegEventHandler<CEvent::AcademyUpdate>(this,
                                                          [this](const EventSender&, const CEvent::AcademyUpdate& e) {
                                                              _OnAcademyUpdate(e.updateAcademys, e.deleteAcademys);
                                                          });
    CEventManager::RegEventHandler<CEvent::LogoutEvent>(
        this, [this](const EventSender&, const CEvent::LogoutEvent&) { Clear(); });
}

void AcademyMgr::Uninitialize() { CEventManager::UnregEventHandler(this); }

// ---- life cycle

void AcademyMgr::_InitConfig() {
    // The table is kept once fetched, and Clear leaves it in place. A fetch that gave nothing is
    // tried again on the next call.
    if (!_unitConfig) {
        _unitConfig = JCManager::Instance()->GetConfig<JCUnit>();
    }
    // GetUnitConfig comes through here on every call; without the check for a filled catalogue,
    // each call would append all rows again.
    if (!_unitConfig || !_allAcademies.empty()) {
        return;
    }
    for (size_t i = 0; i < _unitConfig->unit.size(); ++i) {
        auto& row = _unitConfig->unit.At(i).second;
        if (row.blocked) {
            continue;
        }
        // This pointer addresses one row but shares ownership of the whole table, so the row stays
        // valid for as long as an item holds it.
        std::shared_ptr<JCUnitData> handle(_unitConfig, &row);
        _allAcademies[GetBuildingTypeByAcademyType(row.group)].push_back(
            std::make_shared<AcademyData>(row.id, std::move(handle), nullptr));
    }
}

void AcademyMgr::InitByLogin(const std::shared_ptr<MsgRspLogin>& login) {
    // Runs before the reply is looked at, so the catalogue exists even when the login carries no
    // player.
    _InitConfig();
    if (!login || !login->data || !login->data->player) {
        return;
    }
    _UpdateAcademyDatas(login->data->player->academy, false);
}

eng::Subscription AcademyMgr::PlugInto(LoginFanOut& steps) {
    return steps.Plug("AcademyMgr.InitByLogin",
                      [](const std::shared_ptr<MsgRspLogin>& login) { AcademyMgr::Instance()->InitByLogin(login); });
}

void AcademyMgr::Clear() {
    for (auto& [kind, list] : _allAcademies) {
        list.clear();
    }
    _allAcademies.clear();
    _ownAcademies.clear();
}

// The kind must be the one the row's group maps to; the search does not look into the lists of
// other kinds.
AcademyMgr::AcademyPtr AcademyMgr::FindInCatalogue(int32_t btp, int32_t typeId) const {
    auto it = _allAcademies.find(btp);
    if (it == _allAcademies.end()) {
        return nullptr;
    }
    for (const auto& item : it->second) {
        if (item->TypeId() == typeId) {
            return item;
        }
    }
    return nullptr;
}

void AcademyMgr::_UpdateAcademyDatas(const eng::OrderedMap<int32_t, std::shared_ptr<CJsonAcademy>>& datas,
                                     bool bShowTips) {
    PlayerInfo& cache = SelfPlayerInfo::Instance()->PlayerInfoCache();
    for (const auto& [typeId, record] : datas) {
        if (!record) {
            eng::Logger::Write(eng::LogType::Warning,
                               "AcademyMgr: research " + std::to_string(typeId) + " came without a record");
            continue;
        }
        // The player cache takes the record before the row is looked up, so a type without a row
        // is cached although no item is made for it.
        cache.AddOrUpdateAcademy(typeId, record);
        AcademyPtr item;
        if (auto* known = _ownAcademies.Find(typeId)) {
            // A known item is updated in place, so pointers handed out by GetAcademyData go on
            // showing the current record.
            item = *known;
            item->SetServerData(record, bShowTips);
        } else if (auto row = GetUnitConfig(record->type)) {
            // A first record goes in through the constructor, not through SetServerData, so
            // bShowTips has no effect on it.
            item = std::make_shared<AcademyData>(typeId, std::move(row), record);
            _ownAcademies.InsertOrAssign(typeId, item);
        } else {
            continue;
        }
        if (auto listed = FindInCatalogue(item->BelongBuildingType(), item->TypeId())) {
            // Tips stay off here because the owned item has already been given the flag; passing
            // it on could announce one finished step twice.
            listed->SetServerData(record, false);
        }
    }
}

void AcademyMgr::_OnAcademyUpdate(
    const std::shared_ptr<eng::OrderedMap<int32_t, std::shared_ptr<CJsonAcademy>>>& update,
    const std::shared_ptr<std::vector<int32_t>>& deletes) {
    // Deletes are applied before updates, so a type named in both ends up owned, with the new
    // record.
    if (deletes) {
        PlayerInfo& cache = SelfPlayerInfo::Instance()->PlayerInfoCache();
        for (int32_t typeId : *deletes) {
            cache.DeleteAcademy(typeId);
            _ownAcademies.Remove(typeId);
            bool found = false;
            // A delete carries only the type, not its building kind, so the lists of all kinds are
            // searched until one matches.
            for (auto& [kind, list] : _allAcademies) {
                for (auto& item : list) {
                    if (item->TypeId() == typeId) {
                        // The catalogue item stays in its list and loses only its record, while
                        // the owned item is removed altogether.
                        item->SetServerData(nullptr, false);
                        found = true;
                        break;
                    }
                }
                // The inner break leaves only the current list; the flag ends the walk over the
                // kinds as well.
                if (found) {
                    break;
                }
            }
        }
    }
    if (update) {
        _UpdateAcademyDatas(*update, true);
    }
    // Fired last, and also when both arguments are null, so listeners read the collections after
    // deletes and updates are done.
    CEventManager::FireEvent(EventSender(this), CEvent::AcademyUpdateEnd());
}

// ---- queries

int32_t AcademyMgr::GetBuildingTypeByAcademyType(int32_t group) {
    using G = EAcademyGroupType;
    using BT = BUILDING_TYPE;
    // A group with no case below keeps this value, so its rows are still listed, under
    // BUILDING_MAX_INDEX.
    BT kind = BT::BUILDING_MAX_INDEX;
    switch (static_cast<G>(group)) {
        case G::BBXLY:
            kind = BT::BUILDING_INFANTRY_TRAINDINGCAMP;
            break;
        // Both groups share one building kind, so CheckIsResearching on that kind reports a
        // running step of either.
        case G::ZZSYS_ZC:
        case G::ZZSYS_KZ:
            kind = BT::BUILDING_BATTAL_LAB;
            break;
        case G::FYSYS:
            kind = BT::BUILDING_DEFENCE_LAB;
            break;
        case G::SUPER_WEAPON:
        case G::SUPER_TRAP:
            kind = BT::BUILDING_SUPERWEAPON_FACTORY;
            break;
        case G::DLGC:
            kind = BT::BUILDING_MINE_FACTORY;
            break;
        default:
            break;
    }
    return static_cast<int32_t>(kind);
}

std::shared_ptr<JCUnitData> AcademyMgr::GetUnitConfig(int32_t typeId) {
    _InitConfig();
    if (!_unitConfig) {
        return nullptr;
    }
    // The lookup is in the table, not the catalogue, so blocked rows are found too.
    JCUnitData* row = _unitConfig->unit.Find(typeId);
    return row ? std::shared_ptr<JCUnitData>(_unitConfig, row) : nullptr;
}

AcademyMgr::AcademyPtr AcademyMgr::GetAcademyData(int32_t unitId) const {
    const AcademyPtr* item = _ownAcademies.Find(unitId);
    return item ? *item : nullptr;
}

// The item is stored nowhere: each call makes a separate one, and later pushes do not reach it.
AcademyMgr::AcademyPtr AcademyMgr::GetOnceAcademyData(int32_t unitId) {
    auto row = GetUnitConfig(unitId);
    return row ? std::make_shared<AcademyData>(unitId, std::move(row), nullptr) : nullptr;
}

const AcademyMgr::AcademyList* AcademyMgr::GetAcademyDatas(int32_t btp) const {
    auto it = _allAcademies.find(btp);
    // Points into the map itself, so the pointer must not be kept across Clear, which erases the
    // list.
    return it == _allAcademies.end() ? nullptr : &it->second;
}

int32_t AcademyMgr::GetAcademyLevel(int32_t unitId) const {
    auto item = GetAcademyData(unitId);
    return item ? item->Level() : 0;
}

int32_t AcademyMgr::GetOwnAcademyGroupLevel(int32_t group) const {
    // Summed in 64 bits and clamped at the end, so large levels cannot wrap. Owned levels 3, 4 and
    // 5 in the group give 12.
    int64_t sum = 0;
    for (const auto& [typeId, item] : _ownAcademies) {
        if (item->AcademyGroupType() == group) {
            sum += item->Level();
        }
    }
    return static_cast<int32_t>(std::clamp<int64_t>(sum, INT32_MIN, INT32_MAX));
}

bool AcademyMgr::CheckIsResearching(int32_t bType) const {
    const AcademyList* list = GetAcademyDatas(bType);
    if (!list) {
        return false;
    }
    // Catalogue items can answer this because they hold the same records as the owned ones.
    for (const auto& item : *list) {
        if (item->IsResearching()) {
            return true;
        }
    }
    return false;
}

// ---- requests

void AcademyMgr::ReqUpgradeAcademy(int32_t typeId, std::function<void()> callBack) {
    // The connection drops a start while the last one still waits; keeping this callback then
    // would hand the first reply to the second caller.
    if (!IsWaiting(kUpgrade)) {
        _upgradeCallBack = std::move(callBack);
    }
    auto req = CSTcpMsgReq::Create<MsgReqUpgradeAcademy>();
    req->Type = typeId;
    Send(kUpgrade, std::move(req), [this](const std::shared_ptr<CSTcpMsg>& msg) {
        // Released before the reply is examined, so a refused or missing reply also frees the
        // screen.
        ReleaseLock(kUpgrade);
        auto rsp = msg ? msg->RspAs<MsgRspUpgradeAcademy>() : nullptr;
        // Taken out of the member before it runs, so a callback that starts another research can
        // store a new one without it being cleared here. A failed reply drops the callback without
        // running it.
        auto callBack = std::move(_upgradeCallBack);
        _upgradeCallBack = nullptr;
        if (rsp && rsp->code == 0 && callBack) {
            callBack();
        }
    });
}

void AcademyMgr::ReqCancelUpgradeAcademy(int32_t typeId) {
    auto req = CSTcpMsgReq::Create<MsgReqCancelUpgradeAcademy>();
    req->Type = typeId;
    // The reply's code is not read; the callback only frees the screen.
    Send(kCancel, std::move(req), [](const std::shared_ptr<CSTcpMsg>&) { ReleaseLock(kCancel); });
}

void AcademyMgr::ReqCompletedUpgradeAcademy(int32_t typeId) {
    auto req = CSTcpMsgReq::Create<MsgReqCompletedUpgradeAcademy>();
    req->Type = typeId;
    Send(kComplete, std::move(req), [](const std::shared_ptr<CSTcpMsg>&) { ReleaseLock(kComplete); });
}

}  // namespace wendle
