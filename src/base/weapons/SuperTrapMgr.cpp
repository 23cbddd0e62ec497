// The super traps from the login and the pushes, the running installations, and the three trap
// requests with their replies.
#include "base/weapons/SuperTrapMgr.h"

#include <string>
#include <string_view>
#include <utility>

#include "base/weapons/detail/SlotRequests.h"
#include "base/weapons/SuperTrapData.h"
#include "config/JCManager.h"
#include "config/tables/JCUnit.gen.h"
#include "engine/core/Log.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "net/CSTcpMsg.h"
#include "net/CSTcpMsgReq.h"
#include "net/LoginFanOut.h"
#include "net/messages/LoginMessages.gen.h"
#include "net/messages/UnitMessages.gen.h"
#include "net/records/BaseRecords.gen.h"
#include "net/records/PlayerRecords.gen.h"
#include "player/PlayerInfo.h"
#include "player/SelfPlayerInfo.h"
#include "util/log/DebugLogger.h"

namespace wendle {

namespace {

constexpr std::string_view kOwner = "SuperTrapMgr";
constexpr std::string_view kEquip = "game.equipSuperTrap";
constexpr std::string_view kCancel = "game.cancelEquipSuperTrap";
constexpr std::string_view kComplete = "game.completedEquipSuperTrap";

void LogTrap(std::string_view what, int64_t id, SuperTrapData& trap) {
    int32_t total = 0;
    const int32_t left = trap.GetReplaceRemainTime(total);
    const auto& r = trap.ServerData();
    DebugLogger::Log(std::string(kOwner) + ": trap " + std::to_string(id) + " " + std::string(what) + ", building " +
                     std::to_string(trap.BuildingId()) + ", mounted " + std::to_string(trap.PreviousType()) +
                     ", installing " + std::to_string(r ? r->producing_type : 0) + ", " + std::to_string(left) +
                     " s left");
}

void WarnNoRecord(int64_t id) {
    eng::Logger::Write(eng::LogType::Warning, "SuperTrapMgr: trap " + std::to_string(id) + " came without a record");
}

}  // namespace

SuperTrapMgr::SuperTrapMgr() = default;

SuperTrapMgr::~SuperTrapMgr() { CEventManager::UnregEventHandler(this); }

void SuperTrapMgr::Initialize() {
    CEventManager::RegEventHandler<CEvent::LogoutEvent>(
        this, [this](const EventSender&, const CEvent::LogoutEvent&) { _OnLogoutEvent(); });
    CEventManager::RegEventHandler<CEvent::SuperTrapUpdate>(
        this, [this](const EventSender&, const CEvent::SuperTrapUpdate& e) { _OnTrapsUpdate(e.updateSuperTrap); });
}

void SuperTrapMgr::Uninitialize() { CEventManager::UnregEventHandler(this); }

// ---- life cycle

void SuperTrapMgr::_InitConfig() {
    if (!_unitConfig) {
        _unitConfig = JCManager::Instance()->GetConfig<JCUnit>();
    }
}

std::shared_ptr<JCUnitData> SuperTrapMgr::_RowOf(const CJsonSuperTrap& trap) {
    return GetUnitConfig(SuperTrapData::RowTypeOf(trap));
}

void SuperTrapMgr::InitByLogin(const std::shared_ptr<MsgRspLogin>& login) {
    _InitConfig();
    if (!login || !login->data || !login->data->player) {
        return;
    }
    for (const auto& [id, record] : login->data->player->super_trap) {
        if (!record) {
            WarnNoRecord(id);
            continue;
        }
        if (const TrapPtr* known = _usedTraps.Find(id)) {
            (*known)->SetServerData(record);
            LogTrap("changed", id, **known);
        } else if (auto row = _RowOf(*record)) {
            auto trap = std::make_shared<SuperTrapData>(id, std::move(row), record);
            _usedTraps.InsertOrAssign(id, trap);
            LogTrap("added", id, *trap);
        }
    }
}

eng::Subscription SuperTrapMgr::PlugInto(LoginFanOut& steps) {
    return steps.Plug("SuperTrapMgr.InitByLogin",
                      [](const std::shared_ptr<MsgRspLogin>& login) { SuperTrapMgr::Instance()->InitByLogin(login); });
}

void SuperTrapMgr::_OnLogoutEvent() {
    _unitConfig.reset();
    _usedTraps.clear();
}

void SuperTrapMgr::_OnTrapsUpdate(
    const std::shared_ptr<eng::OrderedMap<int64_t, std::shared_ptr<CJsonSuperTrap>>>& updateSuperTrap) {
    if (!updateSuperTrap) {
        return;
    }
    PlayerInfo& cache = SelfPlayerInfo::Instance()->PlayerInfoCache();
    for (const auto& [id, record] : *updateSuperTrap) {
        if (!record) {
            WarnNoRecord(id);
            continue;
        }
        cache.AddOrUpdateTrap(id, record);
        const TrapPtr* known = _usedTraps.Find(id);
        if (!known) {
            if (auto row = _RowOf(*record)) {
                auto trap = std::make_shared<SuperTrapData>(id, std::move(row), record);
                _usedTraps.InsertOrAssign(id, trap);
                LogTrap("added", id, *trap);
                CEventManager::FireEvent(EventSender(this), CEvent::TrapAdd(trap));
            }
            continue;
        }
        TrapPtr trap = *known;
        if (record->previous_type != 0 || record->producing_type != 0) {
            trap->SetServerData(record);
            LogTrap("changed", id, *trap);
            CEventManager::FireEvent(EventSender(this), CEvent::TrapChange(trap));
        } else {
            // Nothing mounted and nothing being installed: the base carries no trap any more.
            _usedTraps.Remove(id);
            LogTrap("removed", id, *trap);
            CEventManager::FireEvent(EventSender(this), CEvent::TrapDelete(trap));
        }
    }
    CEventManager::FireEvent(EventSender(this), CEvent::TrapUpdateEnd());
}

// ---- traps

std::shared_ptr<JCUnitData> SuperTrapMgr::GetUnitConfig(int32_t typeId) {
    _InitConfig();
    if (!_unitConfig) {
        return nullptr;
    }
    JCUnitData* row = _unitConfig->unit.Find(typeId);
    // The row lives in the table: the handle keeps the table alive.
    return row ? std::shared_ptr<JCUnitData>(_unitConfig, row) : nullptr;
}

SuperTrapMgr::TrapPtr SuperTrapMgr::GetTrapByBuildingId(int64_t buildingId) const {
    return slot_detail::FindByBuilding(_usedTraps, buildingId);
}

const SuperTrapMgr::TrapList& SuperTrapMgr::GetReplacingQueue() {
    return slot_detail::CollectReplacing(_usedTraps, _trapReplace);
}

int32_t SuperTrapMgr::GetTrapFreeQueueCnt(TrapList* buQue) {
    return slot_detail::FreeQueueCount(MaxReplacingQueueCnt, GetReplacingQueue(), buQue);
}

// ---- requests

void SuperTrapMgr::ReqEquipTrap(int64_t academyId, int64_t buildingId) {
    if (slot_detail::RefusedForZero(kOwner, kEquip, academyId, buildingId)) {
        return;
    }
    auto req = CSTcpMsgReq::Create<MsgReqEquipSuperTrap>();
    req->academyId = academyId;
    req->buildingId = buildingId;
    slot_detail::SendBuildingRequest<MsgRspEquipTrap>(kOwner, kEquip, std::move(req));
}

void SuperTrapMgr::ReqCancelEquipTrap(int64_t trapId) {
    if (slot_detail::RefusedForZero(kOwner, kCancel, trapId)) {
        return;
    }
    auto req = CSTcpMsgReq::Create<MsgReqCancelEquipTrap>();
    req->trapId = trapId;
    slot_detail::SendBuildingRequest<MsgRspCancelEquipTrap>(kOwner, kCancel, std::move(req));
}

void SuperTrapMgr::ReqCompletedEquipTrap(const eng::OrderedMap<int64_t, int32_t>* items, bool bUseCredits,
                                         int64_t trapId) {
    if (slot_detail::RefusedForZero(kOwner, kComplete, trapId)) {
        return;
    }
    auto req = slot_detail::FinishRequest<MsgReqCompletedEquipTrap>(kComplete, items, bUseCredits, _bUseAccCard);
    req->trapId = trapId;
    slot_detail::SendLocked(kComplete, std::move(req),
                            [this](const std::shared_ptr<CSTcpMsg>& msg) { _OnRspCompletedEquipTrap(msg); });
}

void SuperTrapMgr::_OnRspCompletedEquipTrap(const std::shared_ptr<CSTcpMsg>& msg) {
    if (auto rsp = slot_detail::FinishReply<MsgRspCompletedEquipTrap>(kOwner, kComplete, msg, _bUseAccCard)) {
        CEventManager::FireEvent(EventSender(this), CEvent::TrapReplaceFinish(rsp->data ? rsp->data->trapId : 0));
    }
}

}  // namespace wendle
