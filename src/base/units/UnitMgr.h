// The player's base-defence units: one model per owned unit, the counts per kind, the ground and
// air population, bunker places, the units that can be lent, and the unit requests.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "engine/core/Subscription.h"
#include "engine/json/OrderedMap.h"
#include "events/CEventOwner.h"
#include "foundation/design/AutoCreateSingletonAttribute.h"
#include "foundation/design/Singleton.h"

namespace wendle {

class IMapUnitSync;
class LoginFanOut;
class UnitData;
class UnitItemData;
struct CJsonBuildingUnitData;
struct CJsonUnit;
struct JCUnit;
struct JCUnitData;
struct MsgRspLogin;

/// Owned units by server id, in the order they arrived. Enter and recycle orders are collected
/// and sent in batches by a task that runs every quarter second.
class UnitMgr : public Singleton<UnitMgr>, public AutoCreateSingletonAttribute, public CEventOwner {
public:
    using UnitPtr = std::shared_ptr<UnitData>;

    UnitMgr();
    ~UnitMgr() override;

    /// Registers the push and logout handlers and starts the batch task.
    void Initialize() override;
    /// Unregisters the handlers and stops the batch task, so a destroyed manager is never run.
    void Uninitialize() override;

    // ---- life cycle
    /// Takes the login reply's `player.units`: known units get their new record, unknown ones of
    /// a kind with a row are added; the counts are rebuilt, the populations are left.
    void InitByLogin(const std::shared_ptr<MsgRspLogin>& login);
    /// Plugs `InitByLogin` into its step of the login hand-out, for as long as the handle lives.
    [[nodiscard]] static eng::Subscription PlugInto(LoginFanOut& steps);
    /// Forgets the units, the counts, the populations and the waiting enter and recycle orders,
    /// so the next account sends none of this one's ids.
    void Clear();

    // ---- configuration
    /// The row of a unit kind; null when the table has none.
    [[nodiscard]] std::shared_ptr<JCUnitData> GetUnitConfig(int32_t typeId);
    /// A new template of a kind; null without row.
    [[nodiscard]] UnitPtr GetOnceUnitData(int32_t typeId);
    /// Every row of `group`, in table order.
    [[nodiscard]] std::vector<std::shared_ptr<JCUnitData>> GetUnitConfigs(int32_t group);
    /// Templates of every row of `group`; with `checkBlock` the blocked rows are left out.
    [[nodiscard]] std::vector<UnitPtr> GetMoreUnitDatas(int32_t group, bool checkBlock);

    // ---- owned units
    [[nodiscard]] UnitPtr GetUnitData(int64_t serverId) const;
    [[nodiscard]] const eng::OrderedMap<int64_t, UnitPtr>& OwnUnits() const { return _ownUnits; }
    /// Owned units of a kind; 0 when none.
    [[nodiscard]] int32_t GetOwnedUnitCnt(int32_t typeId) const;
    /// The air or ground population, recounted first when `forceCal`.
    [[nodiscard]] int32_t GetOwnedPeopleCnt(bool forceCal, bool bAir);
    /// The population in the production queues: the first airport for air, the first infantry
    /// and tank factories for ground.
    [[nodiscard]] int32_t GetProducingPeopleCnt(bool bAir);
    /// Owned units inside the building.
    [[nodiscard]] int32_t GetInFortressCnt(int64_t buildingId) const;
    /// Free places of an infantry bunker (at least 0); 0 for any other building.
    [[nodiscard]] int32_t GetFortressFreeCnt(int64_t buildingId) const;
    /// The own foot and vehicle units outside buildings and not lent, grouped by kind.
    [[nodiscard]] std::vector<std::shared_ptr<UnitItemData>> GetReinforceUnit() const;
    /// The units allies lent the player, grouped by kind.
    [[nodiscard]] std::vector<std::shared_ptr<UnitItemData>> GetSupportUnit();

    // ---- requests
    /// Sends a building's whole production queue; a refusal shows "Server Error." and fires
    /// `CancelErrorProduceQueue`. A queue given while a send is unanswered goes after its reply
    /// (the newest per building); a refusal drops those.
    void ReqProduceUnit(int64_t buildingId, const std::vector<std::shared_ptr<CJsonBuildingUnitData>>& units);
    /// Finishes a building's production at once.
    void ReqCompletedProduceUnit(int64_t buildingId);
    /// Sends the position and stance of every map unit ready to sync, then ends their syncs;
    /// nothing when none is ready.
    void ReqSetUnitsData(const std::vector<IMapUnitSync*>& units);
    /// Sends units into a building now.
    void ReqEnterBuilding(const std::vector<int64_t>& units, int64_t buildingId);
    /// Queues a unit that reached a bunker; the batch task sends it.
    void ReqEnterBuilding(int64_t buildingId, int64_t unitId);
    /// Asks a unit (0: every unit) to leave a building; the reply's units go back on the map.
    void ReqLeaveBuilding(int64_t buildingId, int64_t unitId);
    /// Recycles units at a building; nothing for no ids or building 0.
    void ReqRecoveryUnits(const std::vector<int64_t>& ids, int64_t buildingId);
    /// Queues a unit that reached the recycling building; the batch task sends it.
    void ReqRecoveryUnit(int64_t uid, int64_t bid);

    /// One run of the batch task: at most one enter request, then the recycle requests.
    void _DoUpdate();

    // ---- counts (the login and the pushes pass `calPeopleCnt` false)
    void _AddUnitCnt(int32_t typeId, int32_t cnt, bool calPeopleCnt);
    void _DecUnitCnt(int32_t typeId, int32_t cnt, bool calPeopleCnt) { _AddUnitCnt(typeId, -cnt, calPeopleCnt); }
    void _CalPeopleCnt();
    [[nodiscard]] bool CheckEnter() const { return _bCheckEnter; }
    [[nodiscard]] bool Recycle() const { return _bRecycle; }

private:
    void _InitConfig();
    void _OnUnitUpdate(const std::shared_ptr<eng::OrderedMap<int64_t, std::shared_ptr<CJsonUnit>>>& updateUnits,
                       const std::shared_ptr<std::vector<int64_t>>& deleteUnits);
    [[nodiscard]] int32_t _GetProducingPeopleCnt(int32_t buildingType);
    /// Adds `cnt` units of `row`'s kind to the population of its group.
    void _AddPeople(const JCUnitData& row, int64_t cnt);

    std::shared_ptr<JCUnit> _unitConfig;
    eng::OrderedMap<int64_t, UnitPtr> _ownUnits;
    std::map<int32_t, int32_t> _ownUnitCntDic;
    int32_t _airPeopleCnt = 0;
    int32_t _groundPeopleCnt = 0;
    eng::OrderedMap<int64_t, std::vector<int64_t>> _enterBuildingDic;
    bool _bCheckEnter = false;
    eng::OrderedMap<int64_t, std::vector<int64_t>> _recycleUnitDic;
    bool _bRecycle = false;
    bool loopAdded_ = false;
    /// Queues given while a production send waited: building -> its newest queue.
    std::map<int64_t, std::vector<std::shared_ptr<CJsonBuildingUnitData>>> _queuedProduce;
};

}  // namespace wendle
