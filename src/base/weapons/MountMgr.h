// The base of the two mount managers (super traps, turrets): the mounted slots by id, the
// installations running, the unit table, the logout reset and the three locked requests, over a
// traits struct naming the slot, record, message and event types and the command names of a kind.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/json/OrderedMap.h"
#include "events/CEventOwner.h"
#include "foundation/design/AutoCreateSingletonAttribute.h"
#include "foundation/design/Singleton.h"

namespace wendle {

class CSTcpMsg;
struct JCUnit;
struct JCUnitData;

/// `Traits` names `Mgr` (the derived manager), `Data` (the slot), `EquipReq`/`EquipRsp`,
/// `CancelReq`/`CancelRsp`, `CompleteReq`/`CompleteRsp`, `Finish` (the event fired on a finish
/// reply), the `kOwner`/`kEquip`/`kCancel`/`kComplete` names, and `SetCancelId`,
/// `SetCompleteId` and `FinishedId` for the id fields each kind names its own way. The member
/// definitions live in `detail/MountMgrImpl.h`, instantiated by each manager's source.
template <class Traits>
class MountMgr : public Singleton<typename Traits::Mgr>, public AutoCreateSingletonAttribute, public CEventOwner {
public:
    using SlotPtr = std::shared_ptr<typename Traits::Data>;
    using SlotList = std::vector<SlotPtr>;

    ~MountMgr() override;

    void Uninitialize() override;

    /// The kept list, refilled with every slot being installed; use it at once or copy it.
    [[nodiscard]] const SlotList& GetReplacingQueue();
    /// Whether the last finish request spent speed-up items.
    [[nodiscard]] bool UseAccCard() const { return _bUseAccCard; }

    int32_t MaxReplacingQueueCnt = 1;  ///< how many installations may run at once

protected:
    MountMgr() = default;

    /// Registers the logout handler (before the kind's push handler).
    void RegLogoutHandler();
    /// Loads the unit table when not loaded yet (`_InitConfig`).
    void InitConfig();
    /// The unit row of a type, the table loaded first; none when unknown.
    [[nodiscard]] std::shared_ptr<JCUnitData> UnitRow(int32_t typeId);
    /// The first slot (in id order) on the building; none when it carries none.
    [[nodiscard]] SlotPtr SlotOnBuilding(int64_t buildingId) const;
    /// How many more installations may start now (never below 0); `buQue` (when given) gets a
    /// copy of the installations running.
    [[nodiscard]] int32_t FreeQueueCnt(SlotList* buQue);

    void SendEquip(int64_t academyId, int64_t buildingId);
    void SendCancel(int64_t slotId);
    void SendComplete(const eng::OrderedMap<int64_t, int32_t>* items, bool bUseCredits, int64_t slotId);

    std::shared_ptr<JCUnit> _unitConfig;
    eng::OrderedMap<int64_t, SlotPtr> used_;  ///< the slots by id (`_usedTraps`, `_usedTurrets`)

private:
    /// Drops the table and the slots (`_OnLogoutEvent`).
    void OnLogout();
    /// Fires the kind's finish event for a successful finish reply (`_OnRspCompletedEquip...`).
    void OnRspCompleted(const std::shared_ptr<CSTcpMsg>& msg);

    SlotList replace_;  ///< the kept installing list (`_trapReplace`, `_turretReplace`)
    bool _bUseAccCard = false;
};

}  // namespace wendle
