// The super traps of the trap bases: filled from the login and the trap pushes (which may also
// remove a trap), the installations running, and the requests that start, cancel and finish an
// installation.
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

class CSTcpMsg;
class LoginFanOut;
class SuperTrapData;
struct CJsonSuperTrap;
struct JCUnit;
struct JCUnitData;
struct MsgRspLogin;

class SuperTrapMgr : public Singleton<SuperTrapMgr>, public AutoCreateSingletonAttribute, public CEventOwner {
public:
    using TrapPtr = std::shared_ptr<SuperTrapData>;
    using TrapList = std::vector<TrapPtr>;

    SuperTrapMgr();
    ~SuperTrapMgr() override;

    /// Registers the logout handler, then the push handler.
    void Initialize() override;
    void Uninitialize() override;

    // ---- life cycle
    void InitByLogin(const std::shared_ptr<MsgRspLogin>& login);
    [[nodiscard]] static eng::Subscription PlugInto(LoginFanOut& steps);

    // ---- traps
    /// The unit row of a trap type, the table loaded first; none when unknown.
    [[nodiscard]] std::shared_ptr<JCUnitData> GetUnitConfig(int32_t typeId);
    /// The first trap (in trap order) on the building; none when it carries none.
    [[nodiscard]] TrapPtr GetTrapByBuildingId(int64_t buildingId) const;
    [[nodiscard]] const eng::OrderedMap<int64_t, TrapPtr>& UsedTraps() const { return _usedTraps; }
    /// The kept list, refilled with every trap being installed; use it at once or copy it.
    [[nodiscard]] const TrapList& GetReplacingQueue();
    /// How many more installations may start now (never below 0); `buQue` (when given) gets a
    /// copy of the installations running.
    [[nodiscard]] int32_t GetTrapFreeQueueCnt(TrapList* buQue = nullptr);
    /// Whether the last finish request spent speed-up items.
    [[nodiscard]] bool UseAccCard() const { return _bUseAccCard; }

    // ---- requests (5 s screen lock each; the traps change by push; a zero id sends nothing)
    /// Installs the trap type `academyId` on the trap base `buildingId`.
    void ReqEquipTrap(int64_t academyId, int64_t buildingId);
    void ReqCancelEquipTrap(int64_t trapId);
    /// Finishes an installation with speed-up `items` (may be none) and, with `bUseCredits`,
    /// the rest paid in credits.
    void ReqCompletedEquipTrap(const eng::OrderedMap<int64_t, int32_t>* items, bool bUseCredits, int64_t trapId);

    int32_t MaxReplacingQueueCnt = 1;  ///< how many installations may run at once

private:
    void _InitConfig();
    /// The row a record is modelled with; none when its type is unknown.
    [[nodiscard]] std::shared_ptr<JCUnitData> _RowOf(const CJsonSuperTrap& trap);
    void _OnTrapsUpdate(
        const std::shared_ptr<eng::OrderedMap<int64_t, std::shared_ptr<CJsonSuperTrap>>>& updateSuperTrap);
    void _OnLogoutEvent();
    void _OnRspCompletedEquipTrap(const std::shared_ptr<CSTcpMsg>& msg);

    std::shared_ptr<JCUnit> _unitConfig;
    eng::OrderedMap<int64_t, TrapPtr> _usedTraps;
    TrapList _trapReplace;
    bool _bUseAccCard = false;
};

}  // namespace wendle
