// The turrets from the login and the pushes, the running installations, and the three turret
// requests with their replies.
#include "base/weapons/TurretsMgr.h"

#include <string>
#include <string_view>
#include <utility>

#include "base/weapons/detail/MountMgrImpl.h"
#include "base/weapons/TurretsData.h"
#include "engine/core/Log.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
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

// Keeps the turrets in step with the server on top of the shared mounting base. The login and the
// pushes look a turret up by id, hand a known one its new record, and make a new one only if the
// mounted type has a unit row. A push also updates the player cache and fires events. The requests
// just pass their arguments to the base, and the trait functions set or read the turret id in its
// messages.
constexpr std::string_view kOwner = TurretsMountTraits::kOwner;

void LogTurret(int64_t id, const CJsonTurrets& record) {
    DebugLogger::Log(std::string(kOwner) + ": turret " + std::to_string(id) + " on building " +
                     std::to_string(record.building_id) + ", mounted " + std::to_string(record.previous_type) +
                     ", installing " + std::to_string(record.producing_type));
}

}  // namespace

// Instantiates the base here, where its implementation header is included; the extern declaration
// in the manager's header keeps other users from doing so implicitly.
template class MountMgr<TurretsMountTraits>;

void TurretsMountTraits::SetCancelId(CancelReq& req, int64_t turretId) { req.turretId = turretId; }

void TurretsMountTraits::SetCompleteId(CompleteReq& req, int64_t turretId) { req.turretId = turretId; }

int64_t TurretsMountTraits::FinishedId(const CompleteRsp& rsp) { return rsp.data ? rsp.data->turretId : 0; }

TurretsMgr::TurretsMgr() = default;

void TurretsMgr::Initialize() {
    RegLogoutHandler();
    CEventManager::RegEventHandler<CEvent::TurretsUpdate>(
        this, [this](const EventSender&, const CEvent::TurretsUpdate& e) { _OnTurretsUpdate(e.updateTurrets); });
}

// ---- life cycle

void TurretsMgr::InitByLogin(const std::shared_ptr<MsgRspLogin>& login) {
    // Runs before the login data is tested, so it happens even for a login without player data.
    InitConfig();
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
        // A turret already held keeps its object, so holders of the pointer see the new record.
        if (const TurretPtr* known = used_.Find(id)) {
            (*known)->SetServerData(record);
        } else if (auto row = GetTurretsConfig(record->previous_type)) {
            used_.InsertOrAssign(id, std::make_shared<TurretsData>(id, std::move(row), record));
        }
    }
}

eng::Subscription TurretsMgr::PlugInto(LoginFanOut& steps) {
    return steps.Plug("TurretsMgr.InitByLogin",
                      [](const std::shared_ptr<MsgRspLogin>& login) { TurretsMgr::Instance()->InitByLogin(login); });
}

void TurretsMgr::_OnTurretsUpdate(
    const std::shared_ptr<eng::OrderedMap<int64_t, std::shared_ptr<CJsonTurrets>>>& updateTurrets) {
    // No map means no end event, whereas an empty map still fires it below.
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
        // The cache gets the record even when no turret can be made for lack of a unit row.
        cache.AddOrUpdateTurret(id, record);
        if (const TurretPtr* known = used_.Find(id)) {
            // A copy of the shared pointer keeps the turret alive through the event, even if a
            // handler changes the map that `known` points into.
            TurretPtr turret = *known;
            turret->SetServerData(record);
            CEventManager::FireEvent(EventSender(this), CEvent::TurretChange(turret));
        } else if (auto row = GetTurretsConfig(record->previous_type)) {
            auto turret = std::make_shared<TurretsData>(id, std::move(row), record);
            // Stored before the event so that a handler looking the turret up finds it.
            used_.InsertOrAssign(id, turret);
            CEventManager::FireEvent(EventSender(this), CEvent::TurretAdd(turret));
        }
    }
    // Fired once per push, after the change and add events of the single turrets.
    CEventManager::FireEvent(EventSender(this), CEvent::TurretUpdateEnd());
}

// ---- turrets

std::shared_ptr<JCUnitData> TurretsMgr::GetTurretsConfig(int32_t typeId) { return UnitRow(typeId); }

TurretsMgr::TurretPtr TurretsMgr::GetTurretsByBuildingId(int64_t buildingId) const {
    return SlotOnBuilding(buildingId);
}

int32_t TurretsMgr::GetTurretFreeQueueCnt(TurretList* buQue) { return FreeQueueCnt(buQue); }

// ---- requests

void TurretsMgr::ReqEquipTurret(int64_t academyId, int64_t buildingId) { SendEquip(academyId, buildingId); }

void TurretsMgr::ReqCancelEquipTurret(int64_t turretId) { SendCancel(turretId); }

void TurretsMgr::ReqCompletedEquipTurret(const eng::OrderedMap<int64_t, int32_t>* items, bool bUseCredits,
                                         int64_t turretId) {
    SendComplete(items, bUseCredits, turretId);
}

}  // namespace wendle
