// The member definitions of the mount manager base, included by the two managers' sources that
// instantiate it.
#pragma once

#include <memory>
#include <utility>

#include "base/weapons/detail/SlotRequests.h"
#include "base/weapons/MountMgr.h"
#include "config/JCManager.h"
#include "config/tables/JCUnit.gen.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "net/CSTcpMsg.h"
#include "net/CSTcpMsgReq.h"

namespace wendle {

// Sends a mount manager's equip, cancel and finish requests and answers look-ups over its slots,
// with message types, command names and id fields supplied by `Traits`. The slots live in `used_`;
// the unit table is fetched on first need by UnitRow and held until logout. OnLogout drops both,
// but runs only once RegLogoutHandler has subscribed it. Equip and cancel replies are just logged,
// while a successful finish reply also fires `Traits::Finish` for listeners.
template <class Traits>
MountMgr<Traits>::~MountMgr() {
    CEventManager::UnregEventHandler(this);
}

template <class Traits>
void MountMgr<Traits>::Uninitialize() {
    CEventManager::UnregEventHandler(this);
}

template <class Traits>
void MountMgr<Traits>::RegLogoutHandler() {
    // The handler captures `this` and is registered under it, which is the key the destructor and
    // Uninitialize unregister by.
    CEventManager::RegEventHandler<CEvent::LogoutEvent>(
        this, [this](const EventSender&, const CEvent::LogoutEvent&) { OnLogout(); });
}

template <class Traits>
void MountMgr<Traits>::InitConfig() {
    // A table that could not be fetched stays null, so the next call tries again.
    if (!_unitConfig) {
        _unitConfig = JCManager::Instance()->GetConfig<JCUnit>();
    }
}

template <class Traits>
void MountMgr<Traits>::OnLogout() {
    // Rows handed out by UnitRow keep their own share of the table, so they stay valid after this;
    // the next UnitRow call fetches the table anew.
    _unitConfig.reset();
    used_.clear();
}

template <class Traits>
std::shared_ptr<JCUnitData> MountMgr<Traits>::UnitRow(int32_t typeId) {
    InitConfig();
    if (!_unitConfig) {
        return nullptr;
    }
    JCUnitData* row = _unitConfig->unit.Find(typeId);
    // The row lives in the table: the handle keeps the table alive.
    return row ? std::shared_ptr<JCUnitData>(_unitConfig, row) : nullptr;
}

template <class Traits>
typename MountMgr<Traits>::SlotPtr MountMgr<Traits>::SlotOnBuilding(int64_t buildingId) const {
    return slot_detail::FindByBuilding(used_, buildingId);
}

template <class Traits>
const typename MountMgr<Traits>::SlotList& MountMgr<Traits>::GetReplacingQueue() {
    // The result refers to the member `replace_`, which is refilled on each call, also through
    // FreeQueueCnt. Copy it to keep a snapshot.
    return slot_detail::CollectReplacing(used_, replace_);
}

template <class Traits>
int32_t MountMgr<Traits>::FreeQueueCnt(SlotList* buQue) {
    // With a limit of 2, one running install leaves 1 place, and three leave 0 rather than -1.
    return slot_detail::FreeQueueCount(MaxReplacingQueueCnt, GetReplacingQueue(), buQue);
}

template <class Traits>
void MountMgr<Traits>::SendEquip(int64_t academyId, int64_t buildingId) {
    if (slot_detail::RefusedForZero(Traits::kOwner, Traits::kEquip, academyId, buildingId)) {
        return;
    }
    auto req = CSTcpMsgReq::Create<typename Traits::EquipReq>();
    req->academyId = academyId;
    req->buildingId = buildingId;
    slot_detail::SendBuildingRequest<typename Traits::EquipRsp>(Traits::kOwner, Traits::kEquip, std::move(req));
}

template <class Traits>
void MountMgr<Traits>::SendCancel(int64_t slotId) {
    if (slot_detail::RefusedForZero(Traits::kOwner, Traits::kCancel, slotId)) {
        return;
    }
    auto req = CSTcpMsgReq::Create<typename Traits::CancelReq>();
    Traits::SetCancelId(*req, slotId);
    slot_detail::SendBuildingRequest<typename Traits::CancelRsp>(Traits::kOwner, Traits::kCancel, std::move(req));
}

template <class Traits>
void MountMgr<Traits>::SendComplete(const eng::OrderedMap<int64_t, int32_t>* items, bool bUseCredits, int64_t slotId) {
    if (slot_detail::RefusedForZero(Traits::kOwner, Traits::kComplete, slotId)) {
        return;
    }
    // Build the request before sending: FinishRequest also sets `_bUseAccCard`, and only while no
    // earlier finish is waiting. OnRspCompleted reads that flag later to choose its messages.
    auto req =
        slot_detail::FinishRequest<typename Traits::CompleteReq>(Traits::kComplete, items, bUseCredits, _bUseAccCard);
    Traits::SetCompleteId(*req, slotId);
    slot_detail::SendLocked(Traits::kComplete, std::move(req),
                            [this](const std::shared_ptr<CSTcpMsg>& msg) { OnRspCompleted(msg); });
}

template <class Traits>
void MountMgr<Traits>::OnRspCompleted(const std::shared_ptr<CSTcpMsg>& msg) {
    // A null reply means the finish failed or could not be read, so no event is fired.
    if (auto rsp = slot_detail::FinishReply<typename Traits::CompleteRsp>(Traits::kOwner, Traits::kComplete, msg,
                                                                          _bUseAccCard)) {
        CEventManager::FireEvent(EventSender(this), typename Traits::Finish(Traits::FinishedId(*rsp)));
    }
}

}  // namespace wendle
