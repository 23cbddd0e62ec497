// The super traps of the trap bases: filled from the login and the trap pushes (which may also
// remove a trap), the installations running, and the requests that start, cancel and finish an
// installation.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "base/weapons/MountMgr.h"
#include "engine/core/Subscription.h"
#include "engine/json/OrderedMap.h"

namespace wendle {

class LoginFanOut;
class SuperTrapData;
class SuperTrapMgr;
struct CJsonSuperTrap;
struct JCUnitData;
struct MsgReqCancelEquipTrap;
struct MsgReqCompletedEquipTrap;
struct MsgReqEquipSuperTrap;
struct MsgRspCancelEquipTrap;
struct MsgRspCompletedEquipTrap;
struct MsgRspEquipTrap;
struct MsgRspLogin;
namespace CEvent {
struct TrapReplaceFinish;
}

/// What the trap manager's base works with: the trap, its messages and its finish event.
struct SuperTrapMountTraits {
    using Mgr = SuperTrapMgr;
    using Data = SuperTrapData;
    using EquipReq = MsgReqEquipSuperTrap;
    using EquipRsp = MsgRspEquipTrap;
    using CancelReq = MsgReqCancelEquipTrap;
    using CancelRsp = MsgRspCancelEquipTrap;
    using CompleteReq = MsgReqCompletedEquipTrap;
    using CompleteRsp = MsgRspCompletedEquipTrap;
    using Finish = CEvent::TrapReplaceFinish;

    static constexpr std::string_view kOwner = "SuperTrapMgr";
    static constexpr std::string_view kEquip = "game.equipSuperTrap";
    static constexpr std::string_view kCancel = "game.cancelEquipSuperTrap";
    static constexpr std::string_view kComplete = "game.completedEquipSuperTrap";

    static void SetCancelId(CancelReq& req, int64_t trapId);
    static void SetCompleteId(CompleteReq& req, int64_t trapId);
    /// The reply's trap id; 0 without data.
    [[nodiscard]] static int64_t FinishedId(const CompleteRsp& rsp);
};

extern template class MountMgr<SuperTrapMountTraits>;

class SuperTrapMgr : public MountMgr<SuperTrapMountTraits> {
public:
    using TrapPtr = SlotPtr;
    using TrapList = SlotList;

    SuperTrapMgr();

    /// Registers the logout handler, then the push handler.
    void Initialize() override;

    // ---- life cycle
    void InitByLogin(const std::shared_ptr<MsgRspLogin>& login);
    [[nodiscard]] static eng::Subscription PlugInto(LoginFanOut& steps);

    // ---- traps
    /// The unit row of a trap type, the table loaded first; none when unknown.
    [[nodiscard]] std::shared_ptr<JCUnitData> GetUnitConfig(int32_t typeId);
    /// The first trap (in trap order) on the building; none when it carries none.
    [[nodiscard]] TrapPtr GetTrapByBuildingId(int64_t buildingId) const;
    [[nodiscard]] const eng::OrderedMap<int64_t, TrapPtr>& UsedTraps() const { return used_; }
    /// How many more installations may start now (never below 0); `buQue` (when given) gets a
    /// copy of the installations running.
    [[nodiscard]] int32_t GetTrapFreeQueueCnt(TrapList* buQue = nullptr);

    // ---- requests (5 s screen lock each; the traps change by push; a zero id sends nothing)
    /// Installs the trap type `academyId` on the trap base `buildingId`.
    void ReqEquipTrap(int64_t academyId, int64_t buildingId);
    void ReqCancelEquipTrap(int64_t trapId);
    /// Finishes an installation with speed-up `items` (may be none) and, with `bUseCredits`,
    /// the rest paid in credits.
    void ReqCompletedEquipTrap(const eng::OrderedMap<int64_t, int32_t>* items, bool bUseCredits, int64_t trapId);

private:
    /// The row a record is modelled with; none when its type is unknown.
    [[nodiscard]] std::shared_ptr<JCUnitData> _RowOf(const CJsonSuperTrap& trap);
    void _OnTrapsUpdate(
        const std::shared_ptr<eng::OrderedMap<int64_t, std::shared_ptr<CJsonSuperTrap>>>& updateSuperTrap);
};

}  // namespace wendle
