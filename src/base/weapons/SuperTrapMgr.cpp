// The super traps from the login and the pushes, the running installations, and the three trap
// requests with their replies.
#include "base/weapons/SuperTrapMgr.h"

#include <string>
#include <string_view>
#include <utility>

#include "base/weapons/detail/MountMgrImpl.h"
#include "base/weapons/SuperTrapData.h"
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

// Keeps the slots in `used_` in step with the server's records, which arrive by login and by push.
// Both paths refresh a known trap in place and add an unknown one only when its type has a row. A
// push also copies each record to the player cache, can remove a trap, and fires events; the login
// does neither of the last two. The request methods only forward to the shared base.
constexpr std::string_view kOwner = SuperTrapMountTraits::kOwner;

// The full duration is fetched only because the call needs somewhere to put it. A trap without a
// record logs 0 as the type being installed.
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

// The header declares this instantiation extern, so the base's members are generated here, where
// the trap and its messages are complete types.
template class MountMgr<SuperTrapMountTraits>;

void SuperTrapMountTraits::SetCancelId(CancelReq& req, int64_t trapId) { req.trapId = trapId; }

void SuperTrapMountTraits::SetCompleteId(CompleteReq& req, int64_t trapId) { req.trapId = trapId; }

int64_t SuperTrapMountTraits::FinishedId(const CompleteRsp& rsp) { return rsp.data ? rsp.data->trapId : 0; }

SuperTrapMgr::SuperTrapMgr() = default;

// The unit table is not loaded here; that happens at login or at the first row lookup.
void SuperTrapMgr::Initialize() {
    RegLogoutHandler();
    CEventManager::RegEventHandler<CEvent::SuperTrapUpdate>(
        this, [this](const EventSender&, const CEvent::SuperTrapUpdate& e) { _OnTrapsUpdate(e.updateSuperTrap); });
}

// ---- life cycle

std::shared_ptr<JCUnitData> SuperTrapMgr::_RowOf(const CJsonSuperTrap& trap) {
    // Uses the same type rule as `SetServerData`, so a trap starts with the row it would get from
    // a later update.
    return GetUnitConfig(SuperTrapData::RowTypeOf(trap));
}

void SuperTrapMgr::InitByLogin(const std::shared_ptr<MsgRspLogin>& login) {
    // Runs before the checks, so the table is loaded even when the reply carries no player.
    InitConfig();
    if (!login || !login->data || !login->data->player) {
        return;
    }
    // Slots the reply doesn't list stay as they are, because this loop only refreshes and adds.
    for (const auto& [id, record] : login->data->player->super_trap) {
        if (!record) {
            WarnNoRecord(id);
            continue;
        }
        if (const TrapPtr* known = used_.Find(id)) {
            (*known)->SetServerData(record);
            LogTrap("changed", id, **known);
        } else if (auto row = _RowOf(*record)) {
            auto trap = std::make_shared<SuperTrapData>(id, std::move(row), record);
            used_.InsertOrAssign(id, trap);
            LogTrap("added", id, *trap);
        }
    }
}

eng::Subscription SuperTrapMgr::PlugInto(LoginFanOut& steps) {
    return steps.Plug("SuperTrapMgr.InitByLogin",
                      [](const std::shared_ptr<MsgRspLogin>& login) { SuperTrapMgr::Instance()->InitByLogin(login); });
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
        // The cache takes every non-null record first, including one whose type has no row and one
        // that removes its trap below.
        cache.AddOrUpdateTrap(id, record);
        const TrapPtr* known = used_.Find(id);
        if (!known) {
            if (auto row = _RowOf(*record)) {
                auto trap = std::make_shared<SuperTrapData>(id, std::move(row), record);
                used_.InsertOrAssign(id, trap);
                LogTrap("added", id, *trap);
                // Fired after the insert, so the trap is already in `used_` when the event goes
                // out.
                CEventManager::FireEvent(EventSender(this), CEvent::TrapAdd(trap));
            }
            continue;
        }
        // A copy of the pointer, not a reference into the map: `Remove` below drops the map's
        // entry, and the trap is still needed for the log and the event.
        TrapPtr trap = *known;
        // Either type keeps the trap: 0 mounted and 7 installing is a first installation, 5
        // mounted and 0 installing is an idle trap.
        if (record->previous_type != 0 || record->producing_type != 0) {
            trap->SetServerData(record);
            LogTrap("changed", id, *trap);
            CEventManager::FireEvent(EventSender(this), CEvent::TrapChange(trap));
        } else {
            // Nothing mounted and nothing being installed: the base carries no trap any more.
            used_.Remove(id);
            LogTrap("removed", id, *trap);
            // The removing record was not put into the trap, so listeners get it with its last
            // mounted or installing type.
            CEventManager::FireEvent(EventSender(this), CEvent::TrapDelete(trap));
        }
    }
    // Fired once per push after all its records, even when the map was empty or every record was
    // skipped.
    CEventManager::FireEvent(EventSender(this), CEvent::TrapUpdateEnd());
}

// ---- traps

std::shared_ptr<JCUnitData> SuperTrapMgr::GetUnitConfig(int32_t typeId) { return UnitRow(typeId); }

SuperTrapMgr::TrapPtr SuperTrapMgr::GetTrapByBuildingId(int64_t buildingId) const { return SlotOnBuilding(buildingId); }

int32_t SuperTrapMgr::GetTrapFreeQueueCnt(TrapList* buQue) { return FreeQueueCnt(buQue); }

// ---- requests

void SuperTrapMgr::ReqEquipTrap(int64_t academyId, int64_t buildingId) { SendEquip(academyId, buildingId); }

void SuperTrapMgr::ReqCancelEquipTrap(int64_t trapId) { SendCancel(trapId); }

void SuperTrapMgr::ReqCompletedEquipTrap(const eng::OrderedMap<int64_t, int32_t>* items, bool bUseCredits,
                                         int64_t trapId) {
    SendComplete(items, bUseCredits, trapId);
}

}  // namespace wendle
