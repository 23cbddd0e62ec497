// The turrets from the login and the pushes, the running installations, and the three turret
// requests with their replies.
#include "base/weapons/TurretsMgr.h"

#include <string>
#include <string_view>
#include <utility>

#include "base/weapons/detail/SlotRequests.h"
#include "base/weapons/TurretsData.h"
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

constexpr std::string_view kOwner = "TurretsMgr";
constexpr std::string_view kEquip = "game.equipTurret";
constexpr std::string_view kCancel = "game.cancelEquipTurret";
constexpr std::string_view kComplete = "game.completedEquipTurret";

void LogTurret(int64_t id, const CJsonTurrets& record) {
    DebugLogger::Log(std::string(kOwner) + ": turret " + std::to_string(id) + " on building " +
                     std::to_string(record.building_id) + ", mounted " + std::to_string(record.previous_type) +
                     ", installing " + std::to_string(record.producing_type));
}

}  // namespace

TurretsMgr::TurretsMgr() = default;

TurretsMgr::~TurretsMgr() { CEventManager::UnregEventHandler(this); }

void TurretsMgr::Initialize() {
    CEventManager::RegEventHandler<CEvent::LogoutEvent>(
        this, [this](const EventSender&, const CEvent::LogoutEvent&) { _OnLogoutEvent(); });
    CEventManager::RegEventHandler<CEvent::TurretsUpdate>(
        this, [this](const EventSender&, const CEvent::TurretsUpdate& e) { _OnTurretsUpdate(e.updateTurrets); });
}

void TurretsMgr::Uninitialize() { CEventManager::UnregEventHandler(this); }

// ---- life cycle

void TurretsMgr::_InitConfig() {
    if (!_unitConfig) {
        _unitConfig = JCManager::Instance()->GetConfig<JCUnit>();
    }
}

void TurretsMgr::InitByLogin(const std::shared_ptr<MsgRspLogin>& login) {
    _InitConfig();
    if (!login || !login->data || !login->data->player) {
        return;
    }
    for (const auto& [id, record] : login->data->player->turrets) {
        if (!record) {
            eng::Logger::Write(eng::LogType::Warning,
                               "TurretsMgr: turret " + std::to_string(id) + " came without a record");
            continue;
        }
        LogTurret(id, *record);
        if (const TurretPtr* known = _usedTurrets.Find(id)) {
            (*known)->SetServerData(record);
        } else if (auto row = GetTurretsConfig(record->previous_type)) {
            _usedTurrets.InsertOrAssign(id, std::make_shared<TurretsData>(id, std::move(row), record));
        }
    }
}

eng::Subscription TurretsMgr::PlugInto(LoginFanOut& steps) {
    return steps.Plug("TurretsMgr.InitByLogin",
                      [](const std::shared_ptr<MsgRspLogin>& login) { TurretsMgr::Instance()->InitByLogin(login); });
}

void TurretsMgr::_OnLogoutEvent() {
    _unitConfig.reset();
    _usedTurrets.clear();
}

void TurretsMgr::_OnTurretsUpdate(
    const std::shared_ptr<eng::OrderedMap<int64_t, std::shared_ptr<CJsonTurrets>>>& updateTurrets) {
    if (!updateTurrets) {
        return;
    }
    PlayerInfo& cache = SelfPlayerInfo::Instance()->PlayerInfoCache();
    for (const auto& [id, record] : *updateTurrets) {
        if (!record) {
            eng::Logger::Write(eng::LogType::Warning,
                               "TurretsMgr: turret " + std::to_string(id) + " came without a record");
            continue;
        }
        cache.AddOrUpdateTurret(id, record);
        if (const TurretPtr* known = _usedTurrets.Find(id)) {
            TurretPtr turret = *known;
            turret->SetServerData(record);
            CEventManager::FireEvent(EventSender(this), CEvent::TurretChange(turret));
        } else if (auto row = GetTurretsConfig(record->previous_type)) {
            auto turret = std::make_shared<TurretsData>(id, std::move(row), record);
            _usedTurrets.InsertOrAssign(id, turret);
            CEventManager::FireEvent(EventSender(this), CEvent::TurretAdd(turret));
        }
    }
    CEventManager::FireEvent(EventSender(this), CEvent::TurretUpdateEnd());
}

// ---- turrets

std::shared_ptr<JCUnitData> TurretsMgr::GetTurretsConfig(int32_t typeId) {
    _InitConfig();
    if (!_unitConfig) {
        return nullptr;
    }
    JCUnitData* row = _unitConfig->unit.Find(typeId);
    // The row lives in the table: the handle keeps the table alive.
    return row ? std::shared_ptr<JCUnitData>(_unitConfig, row) : nullptr;
}

TurretsMgr::TurretPtr TurretsMgr::GetTurretsByBuildingId(int64_t buildingId) const {
    return slot_detail::FindByBuilding(_usedTurrets, buildingId);
}

const TurretsMgr::TurretList& TurretsMgr::GetReplacingQueue() {
    return slot_detail::CollectReplacing(_usedTurrets, _turretReplace);
}

int32_t TurretsMgr::GetTurretFreeQueueCnt(TurretList* buQue) {
    return slot_detail::FreeQueueCount(MaxReplacingQueueCnt, GetReplacingQueue(), buQue);
}

// ---- requests

void TurretsMgr::ReqEquipTurret(int64_t academyId, int64_t buildingId) {
    if (slot_detail::RefusedForZero(kOwner, kEquip, academyId, buildingId)) {
        return;
    }
    auto req = CSTcpMsgReq::Create<MsgReqEquipTurret>();
    req->academyId = academyId;
    req->buildingId = buildingId;
    slot_detail::SendBuildingRequest<MsgRspEquipTurret>(kOwner, kEquip, std::move(req));
}

void TurretsMgr::ReqCancelEquipTurret(int64_t turretId) {
    if (slot_detail::RefusedForZero(kOwner, kCancel, turretId)) {
        return;
    }
    auto req = CSTcpMsgReq::Create<MsgReqCancelEquipTurret>();
    req->turretId = turretId;
    slot_detail::SendBuildingRequest<MsgRspCancelEquipTurret>(kOwner, kCancel, std::move(req));
}

void TurretsMgr::ReqCompletedEquipTurret(const eng::OrderedMap<int64_t, int32_t>* items, bool bUseCredits,
                                         int64_t turretId) {
    if (slot_detail::RefusedForZero(kOwner, kComplete, turretId)) {
        return;
    }
    auto req = slot_detail::FinishRequest<MsgReqCompletedEquipTurret>(kComplete, items, bUseCredits, _bUseAccCard);
    req->turretId = turretId;
    slot_detail::SendLocked(kComplete, std::move(req),
                            [this](const std::shared_ptr<CSTcpMsg>& msg) { _OnRspCompletedEquipTurret(msg); });
}

void TurretsMgr::_OnRspCompletedEquipTurret(const std::shared_ptr<CSTcpMsg>& msg) {
    if (auto rsp = slot_detail::FinishReply<MsgRspCompletedEquipTurret>(kOwner, kComplete, msg, _bUseAccCard)) {
        CEventManager::FireEvent(EventSender(this), CEvent::TurretReplaceFinish(rsp->data ? rsp->data->turretId : 0));
    }
}

}  // namespace wendle
