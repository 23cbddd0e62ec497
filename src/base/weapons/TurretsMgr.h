// The turrets of the defence platforms: filled from the login and the turret pushes, the
// installations running, and the requests that start, cancel and finish an installation.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "base/weapons/MountMgr.h"
#include "engine/core/Subscription.h"
#include "engine/json/OrderedMap.h"

namespace wendle {

class LoginFanOut;
class TurretsData;
class TurretsMgr;
struct CJsonTurrets;
struct JCUnitData;
struct MsgReqCancelEquipTurret;
struct MsgReqCompletedEquipTurret;
struct MsgReqEquipTurret;
struct MsgRspCancelEquipTurret;
struct MsgRspCompletedEquipTurret;
struct MsgRspEquipTurret;
struct MsgRspLogin;
namespace CEvent {
struct TurretReplaceFinish;
}

/// What the turret manager's base works with: the turret, its messages and its finish event.
struct TurretsMountTraits {
    using Mgr = TurretsMgr;
    using Data = TurretsData;
    using EquipReq = MsgReqEquipTurret;
    using EquipRsp = MsgRspEquipTurret;
    using CancelReq = MsgReqCancelEquipTurret;
    using CancelRsp = MsgRspCancelEquipTurret;
    using CompleteReq = MsgReqCompletedEquipTurret;
    using CompleteRsp = MsgRspCompletedEquipTurret;
    using Finish = CEvent::TurretReplaceFinish;

    static constexpr std::string_view kOwner = "TurretsMgr";
    static constexpr std::string_view kEquip = "game.equipTurret";
    static constexpr std::string_view kCancel = "game.cancelEquipTurret";
    static constexpr std::string_view kComplete = "game.completedEquipTurret";

    static void SetCancelId(CancelReq& req, int64_t turretId);
    static void SetCompleteId(CompleteReq& req, int64_t turretId);
    /// The reply's turret id; 0 without data.
    [[nodiscard]] static int64_t FinishedId(const CompleteRsp& rsp);
};

extern template class MountMgr<TurretsMountTraits>;

class TurretsMgr : public MountMgr<TurretsMountTraits> {
public:
    using TurretPtr = SlotPtr;
    using TurretList = SlotList;

    TurretsMgr();

    /// Registers the logout handler, then the push handler.
    void Initialize() override;

    // ---- life cycle
    void InitByLogin(const std::shared_ptr<MsgRspLogin>& login);
    [[nodiscard]] static eng::Subscription PlugInto(LoginFanOut& steps);

    // ---- turrets
    /// The unit row of a turret type, the table loaded first; none when unknown.
    [[nodiscard]] std::shared_ptr<JCUnitData> GetTurretsConfig(int32_t typeId);
    /// The first turret (in turret order) on the building; none when it carries none.
    [[nodiscard]] TurretPtr GetTurretsByBuildingId(int64_t buildingId) const;
    [[nodiscard]] const eng::OrderedMap<int64_t, TurretPtr>& UsedTurrets() const { return used_; }
    /// How many more installations may start now (never below 0); `buQue` (when given) gets a
    /// copy of the installations running.
    [[nodiscard]] int32_t GetTurretFreeQueueCnt(TurretList* buQue = nullptr);

    // ---- requests (5 s screen lock each; the turrets change by push; a zero id sends nothing)
    /// Installs the turret type `academyId` on the platform `buildingId`.
    void ReqEquipTurret(int64_t academyId, int64_t buildingId);
    void ReqCancelEquipTurret(int64_t turretId);
    /// Finishes an installation with speed-up `items` (may be none) and, with `bUseCredits`,
    /// the rest paid in credits.
    void ReqCompletedEquipTurret(const eng::OrderedMap<int64_t, int32_t>* items, bool bUseCredits, int64_t turretId);

private:
    void _OnTurretsUpdate(
        const std::shared_ptr<eng::OrderedMap<int64_t, std::shared_ptr<CJsonTurrets>>>& updateTurrets);
};

}  // namespace wendle
