// The player's world-map soldiers: the owned kinds with their healthy and injured stock, the
// dialogs' queries and promotion rules, the soldier requests, and the loop that tells the map
// when a factory's soldier batch has finished.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Subscription.h"
#include "engine/json/OrderedMap.h"
#include "events/CEventOwner.h"
#include "foundation/design/AutoCreateSingletonAttribute.h"
#include "foundation/design/Singleton.h"
#include "net/CSTcpMsg.h"

namespace wendle {

class BuildingData;
class LoginFanOut;
class SlgUnitData;
struct CJsonSlgSoldier;
struct JCSlgSoldier;
struct JCSlgSoldierData;
struct MsgRspLogin;
struct SlgSoldierView;

/// Owned kinds by the server's key, in the order they arrived. A queue entry is [soldier id,
/// number, 0] for training, healing and dismissal, [target id, number, source id] for promotion.
class SlgUnitMgr : public Singleton<SlgUnitMgr>, public AutoCreateSingletonAttribute, public CEventOwner {
public:
    using UnitPtr = std::shared_ptr<SlgUnitData>;
    using UnitList = std::vector<UnitPtr>;
    using RowPtr = std::shared_ptr<JCSlgSoldierData>;
    using SoldierQueue = std::vector<std::vector<int32_t>>;

    SlgUnitMgr();
    ~SlgUnitMgr() override;

    /// Registers the push, logout and building handlers and starts the quarter-second loop.
    void Initialize() override;
    /// Unregisters the handlers and removes the loop.
    void Uninitialize() override;

    // ---- life cycle
    /// Takes the login reply's `player.soldier`, then collects the production buildings.
    void InitByLogin(const std::shared_ptr<MsgRspLogin>& login);
    [[nodiscard]] static eng::Subscription PlugInto(LoginFanOut& steps);
    /// Forgets the stock and the buildings; the remembered texts and callback stay.
    void Clear();
    /// Fills the world-map unit manager's port with this manager.
    static void InstallPort();
    /// The soldier row of a type as item display reads it; none without a row.
    [[nodiscard]] static std::optional<SlgSoldierView> UnitConfigView(int32_t typeId);

    // ---- configuration
    [[nodiscard]] RowPtr GetUnitConfig(int32_t typeId);
    /// The first row, in table order, of the troop class at the level.
    [[nodiscard]] RowPtr GetUnitConfig(int32_t type, int32_t lv);
    [[nodiscard]] UnitPtr GetOnceUnitData(int32_t typeId);
    /// The rows whose production group (`unit_type`) is `group`, in table order.
    [[nodiscard]] std::vector<RowPtr> GetUnitConfigs(int32_t group);
    [[nodiscard]] UnitList GetOnceUnitList(int32_t group);

    // ---- stock
    /// Owned kinds with at least one healthy soldier, by soldier type (equal types keep order).
    [[nodiscard]] UnitList GetUnitDataList() const;
    [[nodiscard]] UnitList GetUnitDataListByLevel(int32_t level) const;
    [[nodiscard]] int32_t GetUnitCountByUnitLevel(int32_t level) const;
    [[nodiscard]] UnitList GetUnitDataListByUnitType(int32_t unitType) const;
    [[nodiscard]] int32_t GetUnitCountByUnitType(int32_t unitType) const;
    [[nodiscard]] int32_t GetUnitCountAll() const;
    /// Owned kinds with injured soldiers, highest level first; equal levels keep their order.
    [[nodiscard]] UnitList GetInjuredUnitDataList() const;
    [[nodiscard]] UnitPtr GetUnitData(int64_t serverId) const;
    /// The first owned kind of the soldier type, marked researched; null when none.
    [[nodiscard]] UnitPtr GetUnitDataByConfigType(int32_t t) const;
    [[nodiscard]] int32_t GetUnitNumber(int32_t t) const;
    /// The base centre has reached the level that opens soldier production.
    [[nodiscard]] bool IsSlgUnitModelOpen();
    /// The levels of a troop class; 5 while the soldier table has not been read.
    [[nodiscard]] int32_t MaxSoldierLevel(int32_t type) const;
    [[nodiscard]] const eng::OrderedMap<int64_t, UnitPtr>& OwnUnits() const { return _ownUnits; }
    [[nodiscard]] const std::vector<std::shared_ptr<BuildingData>>& ProduceBuildings() const {
        return _produceBuilding;
    }

    // ---- promotion
    [[nodiscard]] bool UnitCanPromote(int32_t t) const;
    /// A research entry of the group is unlocked above `level`.
    [[nodiscard]] bool ValidPromote(int32_t group, int32_t level) const;
    /// A template of the best unlocked research of the group, marked researched; null when none.
    [[nodiscard]] UnitPtr GetPromoteOnceData(int32_t unitType);

    // ---- requests (5 s screen lock each; the stock changes by push)
    void ReqSoldierDirect(int64_t buildingId, const SoldierQueue& queue);
    void ReqSoldierAddQueue(int64_t buildingId, const SoldierQueue& queue);
    void ReqSoldierCancelQueue(int64_t buildingId);
    void ReqSoldierReceiveQueue(int64_t buildingId);
    /// `callback` gets the reply, failed or not; `funcType` 0 for a factory, 2 for the hospital.
    void ReqSoldierCompleteQueue(int64_t buildingId, int32_t funcType, CSTcpMsg::Callback callback);
    void ReqSoldierHeal(int64_t buildingId, const SoldierQueue& queue);
    void ReqSoldierDismiss(int64_t buildingId, const SoldierQueue& queue);
    void ReqSoldierPromote(int64_t buildingId, const SoldierQueue& queue);
    void ReqSlgItemSpeedUp(int64_t buildingId, int32_t accType, const std::map<int64_t, int32_t>& useItems);

    // ---- the finished-batch notice
    /// Announces each finished batch once (every time with `forceNotifyMsg`).
    void UpdateProduceBuildingList(bool forceNotifyMsg);
    void _DoUpdate() { UpdateProduceBuildingList(false); }

    [[nodiscard]] const std::string& RememberedName() const { return _unitName; }
    [[nodiscard]] int32_t RememberedNumber() const { return _unitNumber; }
    [[nodiscard]] int32_t RememberedFuncType() const { return _funcType; }

private:
    void _InitConfig() const;
    void _GetProduceBuildingList();
    void _OnSlgUnitUpdate(const std::shared_ptr<eng::OrderedMap<int64_t, std::shared_ptr<CJsonSlgSoldier>>>& update,
                          const std::shared_ptr<std::vector<int64_t>>& deletes);
    void _OnBuildingAdd(const std::shared_ptr<BuildingData>& building);
    void _OnBuildingDelete(const std::shared_ptr<BuildingData>& building);
    void GetMsg(const SoldierQueue& queue);
    void GetMsg(int32_t id, int32_t number, int32_t funcType);
    /// The owned kinds matching `keep`, by soldier type.
    template <class Keep>
    [[nodiscard]] UnitList ListOf(Keep keep) const;

    mutable std::shared_ptr<JCSlgSoldier> _soldierConfig;
    eng::OrderedMap<int64_t, UnitPtr> _ownUnits;
    std::vector<std::shared_ptr<BuildingData>> _produceBuilding;
    std::string _unitName;
    int32_t _unitNumber = 0;
    int32_t _funcType = 0;
    CSTcpMsg::Callback _soldierCallback;
    bool loopAdded_ = false;
};

}  // namespace wendle
