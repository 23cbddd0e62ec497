// The turrets of the defence platforms: filled from the login and the turret pushes, the
// installations running, and the requests that start, cancel and finish an installation.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Subscription.h"
#include "engine/json/OrderedMap.h"
#include "events/CEventOwner.h"
#include "foundation/design/AutoCreateSingletonAttribute.h"
#include "foundation/design/Singleton.h"

namespace wendle {

class LoginFanOut;
class TurretsData;
struct CJsonTurrets;
class CSTcpMsg;
struct JCUnit;
struct JCUnitData;
struct MsgRspLogin;

class TurretsMgr : public Singleton<TurretsMgr>, public AutoCreateSingletonAttribute, public CEventOwner {
public:
    using TurretPtr = std::shared_ptr<TurretsData>;
    using TurretList = std::vector<TurretPtr>;

    TurretsMgr();
    ~TurretsMgr() override;

    /// Registers the logout handler, then the push handler.
    void Initialize() override;
    void Uninitialize() override;

    // ---- life cycle
    void InitByLogin(const std::shared_ptr<MsgRspLogin>& login);
    [[nodiscard]] static eng::Subscription PlugInto(LoginFanOut& steps);

    // ---- turrets
    /// The unit row of a turret type, the table loaded first; none when unknown.
    [[nodiscard]] std::shared_ptr<JCUnitData> GetTurretsConfig(int32_t typeId);
    /// The first turret (in turret order) on the building; none when it carries none.
    [[nodiscard]] TurretPtr GetTurretsByBuildingId(int64_t buildingId) const;
    [[nodiscard]] const eng::OrderedMap<int64_t, TurretPtr>& UsedTurrets() const { return _usedTurrets; }
    /// The kept list, refilled with every turret being installed; use it at once or copy it.
    [[nodiscard]] const TurretList& GetReplacingQueue();
    /// How many more installations may start now (never below 0); `buQue` (when given) gets a
    /// copy of the installations running.
    [[nodiscard]] int32_t GetTurretFreeQueueCnt(TurretList* buQue = nullptr);
    /// Whether the last finish request spent speed-up items.
    [[nodiscard]] bool UseAccCard() const { return _bUseAccCard; }

    // ---- requests (5 s screen lock each; the turrets change by push; a zero id sends nothing)
    /// Installs the turret type `academyId` on the platform `buildingId`.
    void ReqEquipTurret(int64_t academyId, int64_t buildingId);
    void ReqCancelEquipTurret(int64_t turretId);
    /// Finishes an installation with speed-up `items` (may be none) and, with `bUseCredits`,
    /// the rest paid in credits.
    void ReqCompletedEquipTurret(const eng::OrderedMap<int64_t, int32_t>* items, bool bUseCredits, int64_t turretId);

    int32_t MaxReplacingQueueCnt = 1;  ///< how many installations may run at once

private:
    void _InitConfig();
    void _OnTurretsUpdate(
        const std::shared_ptr<eng::OrderedMap<int64_t, std::shared_ptr<CJsonTurrets>>>& updateTurrets);
    void _OnLogoutEvent();
    void _OnRspCompletedEquipTurret(const std::shared_ptr<CSTcpMsg>& msg);

    std::shared_ptr<JCUnit> _unitConfig;
    eng::OrderedMap<int64_t, TurretPtr> _usedTurrets;
    TurretList _turretReplace;
    bool _bUseAccCard = false;
};

}  // namespace wendle
