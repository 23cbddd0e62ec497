// The registry of the player's own base buildings: filled by the login, asked by id, model and
// config row, and the check whether a building of a row can be built or upgraded now.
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

class BuildingData;
class Data;
class IMapBuildView;
struct CSTcpMsg;
class LoginFanOut;
struct CJsonBuilding;
struct Item;
struct JCBuilding;
struct JCBuildingData;
struct MsgRspLogin;

/// A building whose allowed number rises at a base-centre level (`GetUnlockDatas`).
class BuildUnlockData {
public:
    int32_t BuildType = 0;                ///< the config row id
    int32_t CurLvCnt = 0;                 ///< allowed at the level before
    int32_t NextLvCnt = 0;                ///< allowed at the level asked
    std::shared_ptr<BuildingData> BData;  ///< left null by the manager
};

/// The player's buildings by building id, in the order they arrived.
class BuildingMgr : public Singleton<BuildingMgr>, public AutoCreateSingletonAttribute, public CEventOwner {
public:
    using BuildingPtr = std::shared_ptr<BuildingData>;

    BuildingMgr();
    ~BuildingMgr() override;

    void Initialize() override;
    void Uninitialize() override;

    // ---- life cycle
    /// Takes the config table and the login reply's `player.building` (a record without a row
    /// is skipped); fires nothing and keeps what it already holds.
    void InitByLogin(const std::shared_ptr<MsgRspLogin>& login);
    /// Makes this manager answer the building gate the game flow, the feature gate, the tasks
    /// and the tutorial ask.
    static void InstallPort();
    /// Plugs `InitByLogin` into its step of the login hand-out, for as long as the handle lives.
    [[nodiscard]] static eng::Subscription PlugInto(LoginFanOut& steps);
    /// Empties the registry and forgets the base centre and the table.
    void Clear();

    // ---- config
    /// The row of config id `typeId`; null without table or row.
    [[nodiscard]] std::shared_ptr<const JCBuildingData> GetBuildingConfig(int32_t typeId);
    /// A new template (no record) of the row; null without a row.
    [[nodiscard]] BuildingPtr GetOnceBuildingData(int32_t typeId);

    /// The cached template of the row, made on first use; null without a row (not cached).
    [[nodiscard]] BuildingPtr GetBuildingDataFromCache(int32_t typeId);
    /// The shown level of a logical level for the row `buildingType`; unchanged without a row.
    [[nodiscard]] int32_t LogLv2ShowLv(int32_t buildingType, int32_t logLv);
    /// The base centre's shown level of `logLv`; 1 without a base centre.
    [[nodiscard]] int32_t BaseCenter2ShowLv(int32_t logLv);

    // ---- registry
    [[nodiscard]] BuildingPtr GetBuilding(int64_t buildingId) const;
    /// The first building of model `tp` in registry order; null when none.
    [[nodiscard]] BuildingPtr GetBuildingData(int32_t tp) const;
    /// The remembered base centre, else the first of model 14 (then remembered).
    [[nodiscard]] BuildingPtr BaseCenter();
    [[nodiscard]] bool HasBaseCenter();
    /// The first hero altar in registry order, as `GetBuildingData` finds it; null when none. The
    /// level report after every push asks it: found once, then kept until the registry changes.
    [[nodiscard]] BuildingPtr HeroAltar();
    /// Buildings of config id `typeId` at `level` or above.
    [[nodiscard]] int32_t GetBuildingCount(int32_t typeId, int32_t level) const;
    [[nodiscard]] const eng::OrderedMap<int64_t, BuildingPtr>& OwnBuildings() const { return _ownBuildings; }

    /// Every building of model `tp`, appended to `data`.
    void GetAllBuildingDatas(int32_t tp, std::vector<BuildingPtr>& data) const;
    /// The buildings with an upgrade running, in registry order. The list names them without
    /// holding them (the walks run every frame, over every building): it is read at once, before
    /// anything can change the registry; a caller that keeps one takes its shared_from_this().
    [[nodiscard]] std::vector<BuildingData*> ConstructingBuildings() const;
    /// The buildings under repair, in registry order; named as ConstructingBuildings() names them.
    [[nodiscard]] std::vector<BuildingData*> RepairingBuildings() const;
    [[nodiscard]] bool IsBuildingRepairing() const;
    /// The buildings that draw more than one model stage, in registry order.
    [[nodiscard]] std::vector<BuildingPtr> ChangeViewList() const;
    /// The resource buildings with something to collect, in registry order.
    [[nodiscard]] std::vector<BuildingPtr> CanCollectBuildings() const;
    /// The base centre's air (`bAir`) or ground unit places (0 without a base centre), with the
    /// privileges' extra places when `bVip`.
    [[nodiscard]] int32_t GetMaxPeopleCnt(bool bVip, bool bAir);
    /// The highest level among the buildings of model `buildType` (0 when none), and in `bd`
    /// the first building holding it (null when none).
    [[nodiscard]] int32_t GetOwnBuildingMaxLv(int32_t buildType, BuildingPtr& bd) const;
    /// The base centre's `deployCap` at its level (its last entry past the end); 0 and a logged
    /// error without a base centre.
    [[nodiscard]] int64_t GetSetMaxUnitPeople();

    // ---- builders
    /// Refills and returns the kept list of the buildings being upgraded, in registry order.
    [[nodiscard]] std::vector<BuildingPtr>& GetUpgradingQueue();
    /// Permanent builders less the running upgrades (`buQue` is refilled with them), at least 0.
    [[nodiscard]] int32_t GetBuildingFreeQueueCnt(std::vector<BuildingPtr>*& buQue);
    /// The builders' availabilities in seconds, ascending: the permanent ones without limit, the
    /// privileged ones for the privilege's time left.
    [[nodiscard]] std::vector<int32_t>& GetAllBuildingWorkers();
    /// Whether a job of `checkTime` seconds can start now; `tNotEnough` 1 when no builder is
    /// free, 2 when a builder would run out before its job ends.
    [[nodiscard]] bool GetBuildingFreeQueueCnt2(std::vector<BuildingPtr>*& buQue, int32_t checkTime,
                                                int32_t& tNotEnough);
    /// Builders that never run out.
    int32_t MaxBuildingQueueCnt = 1;
    /// Set when the repair dialog opened; nothing resets it.
    bool IsShowedRepaired = false;

    // ---- power
    /// The power the power stations give; kept as the last computed total.
    [[nodiscard]] int32_t GetTotalPower();
    /// The power every building draws.
    [[nodiscard]] int32_t GetCostTotalPower() const;
    [[nodiscard]] bool IsPowerEnough();
    /// 100 while the power given covers the power drawn, else the covered share in whole percent.
    [[nodiscard]] int32_t GetPowerPercentage();
    /// The share `GetPowerPercentage` reports for these totals.
    [[nodiscard]] static int32_t PowerPercentage(int64_t produced, int64_t consumed);

    // ---- storage
    /// Recomputes the metal, oil and uranium maxima from the stores and the compression level
    /// and writes them to the wallet. Nothing here calls it: the maxima in force are the
    /// server's.
    void _UpdateR125Max();

    /// The buildings whose allowed number rises at base-centre level `bcLv`, by the number
    /// allowed before; the kept list, or null while the table is not loaded.
    [[nodiscard]] std::vector<BuildUnlockData>* GetUnlockDatas(int32_t bcLv);

    // ---- build store
    /// The store templates of a building group (1 resource, 2 military, 3 defence), in row
    /// order, built once and kept for the whole process.
    [[nodiscard]] const std::vector<BuildingPtr>& GetBuildingsByGroup(int32_t group);
    /// The number still buildable in a group; refreshed first when the base centre's level moved.
    [[nodiscard]] int32_t GetCanBuildCnt(int32_t bGroup);
    [[nodiscard]] int32_t GetCanBuildTotalCnt(bool bForceUpdate);
    /// Refreshes the three groups' numbers (nothing before login).
    void _UpdateCanBuildCnt();
    /// The number of owned buildings of a type at level 0 or more, from the counts the
    /// buildable numbers read (kept up to date, counted again when they cannot be).
    [[nodiscard]] int32_t KeptTypeCount(int32_t typeId);

    // ---- checks
    /// How many of the row the current base-centre level allows; 0 without row, base centre or
    /// `quantity`.
    [[nodiscard]] int32_t BuildingMaxCount(const JCBuildingData* config);
    /// The same for a legacy config item: its "quantity" at min(base-centre level, count - 1).
    [[nodiscard]] int32_t BuildingMaxCount(const Item* config);
    /// Whether a building of the row at `level` (0: a new one) can be built or upgraded now:
    /// writes "error" (0 when it can), "errorMsg" and, for missing resources, "resource";
    /// returns the "error" written.
    int32_t upgradeCheck(int32_t level, const JCBuildingData& config, Data& result);
    /// The same check on a legacy config item: its own cost rows, no buff on the costs and no
    /// r6, resources checked before items.
    int32_t upgradeCheck(int32_t level, const Item& config, Data& result);

    /// Applies a dirty-data push (`deletBuildings` (sic) are the removed ids): cache first, then
    /// the model and its event, per entry; the closing `BuildingUpdateEnd` always.
    void _OnUpdateOwnBuilding(
        const std::shared_ptr<eng::OrderedMap<int64_t, std::shared_ptr<CJsonBuilding>>>& updateBuildings,
        const std::shared_ptr<std::vector<int64_t>>& deletBuildings);

    // ---- requests (the changed records come back in a dirty-data push)
    /// Moves the map buildings (each named once) to their grid cells.
    void ReqMoveBuilding(const std::vector<const IMapBuildView*>& list);
    /// Places a new building of the map object's row at its cell; nothing for null.
    void ReqCreateBuilding(const IMapBuildView* data);
    void ReqCancelUpgradeBuilding(int64_t buildingId);
    /// Starts an upgrade of each building (each named once): `upgradeType` 0 normal, 1 quick.
    void ReqUpgradeBuilding(const std::vector<int64_t>& idList, int32_t upgradeType);
    /// Finishes a running upgrade with the speed-up items (stack id to count; null for none)
    /// and, with `useCredits`, credits for the rest.
    void ReqCompletedUpgradeBuilding(int64_t buildingId, const eng::OrderedMap<int64_t, int32_t>* costItems,
                                     bool useCredits);
    void ReqRepairing(int64_t buildingId, bool isAll, bool isCost);
    /// Sets a production building's rally cell; `y` is sent as given.
    void ReqSetUnitPosition(int64_t buildingId, int64_t x, int64_t y);
    void ReqCollectResBuilding(int64_t buildingId);
    /// Places a mine field at its cell for the factory that owns it; nothing for null.
    void ReqSetMineFields(const IMapBuildView* data);
    void ReqProduceMine(int64_t buildingId);
    void ReqCancelProduceMine(int64_t buildingId);
    void ReqCompletedProduceMine();
    void ReqOverloadBuilding(int64_t bid);
    void ReqCancelOverloadBuilding(int64_t bid);

    // ---- replies
    void _OnRspMoveBuilding(const std::shared_ptr<CSTcpMsg>& msg);
    void _OnRspCreateBuilding(const std::shared_ptr<CSTcpMsg>& msg);
    void _OnRspCancelUpgradeBuilding(const std::shared_ptr<CSTcpMsg>& msg);
    void _OnRspUpgradeBuilding(const std::shared_ptr<CSTcpMsg>& msg);
    void _OnRspCompletedUpgradeBuilding(const std::shared_ptr<CSTcpMsg>& msg);
    void _OnRspRepairingBuilding(const std::shared_ptr<CSTcpMsg>& msg);
    void _OnRspSetUnitPosition(const std::shared_ptr<CSTcpMsg>& msg);
    void _OnRspCollectResBuilding(const std::shared_ptr<CSTcpMsg>& msg);
    void _OnRspSetMineFields(const std::shared_ptr<CSTcpMsg>& msg);
    void _OnRspProduceMine(const std::shared_ptr<CSTcpMsg>& msg);
    void _OnRspCancelProduceMine(const std::shared_ptr<CSTcpMsg>& msg);
    void _OnRspCompletedProduceMine(const std::shared_ptr<CSTcpMsg>& msg);
    void _OnRspOverloadBuilding(const std::shared_ptr<CSTcpMsg>& msg);
    void _OnRspCancelOverloadBuilding(const std::shared_ptr<CSTcpMsg>& msg);

    // ---- tutorial
    /// Takes the buildings the current tutorial phase keeps off the map out of the registry.
    /// Buildings a former call still holds go back first, so none is lost.
    void GuideUpdateBuildingData();
    /// Puts the first hidden building of config id `typeId` back (it stays among the hidden).
    void GuideGiveBackBuildingData(int32_t typeId);
    /// Puts every hidden building back and forgets them.
    void GuideGiveBackAll();
    [[nodiscard]] const eng::OrderedMap<int64_t, BuildingPtr>& GuideRemoveCache() const { return _guideRemoveCache; }

private:
    void _RegisterReplies();
    void _InitBuildingConfig();
    void _UpdateBaseCenterReport();
    void _UpdateCanBuildCnt(int32_t bGroup);
    /// The buildable number of a group; null for any other group value.
    [[nodiscard]] int32_t* GroupCount(int32_t bGroup);

    std::shared_ptr<JCBuilding> _buildingCfg;
    std::unique_ptr<Data> _checkCosts;  // the costs node the table check hands the wallet
    std::map<int32_t, std::vector<BuildingPtr>> _categoryBuildings;
    std::vector<BuildingPtr> noTemplates_;  // the answer while the table is not there
    std::map<int32_t, BuildingPtr> _buildingCacheDatas;
    std::vector<BuildUnlockData> _unlockDatas;
    std::vector<BuildingPtr> _buildUpgrade;
    std::vector<int32_t> _buildingWorkers;
    std::vector<int32_t> _tempNeedWorkers;
    eng::OrderedMap<int64_t, BuildingPtr> _ownBuildings;
    eng::OrderedMap<int64_t, BuildingPtr> _guideRemoveCache;
    std::vector<int32_t> _buildExclude;
    /// (type, number of owned buildings of it at level 0 or more). The pushes' adds and deletes
    /// keep it up to date; any other change of the registry clears `_typeCountsValid`, and a level
    /// crossing 0 anywhere moves `BuildingData::LevelSignFlips()` past `_typeCountsFlips`; either
    /// way one walk counts again before the next use. Used by GetBuildingCount at level 0 only
    /// while `_typeCountsKept` (during `_UpdateCanBuildCnt`, which asks every type twice).
    std::vector<std::pair<int32_t, int32_t>> _typeCounts;
    bool _typeCountsValid = false;
    uint64_t _typeCountsFlips = 0;
    bool _typeCountsKept = false;
    /// Counts the registry again unless the kept counts are still right.
    void _EnsureTypeCounts();
    /// Adds `delta` to the count of the building's type (level 0 or more) while the counts are right.
    void _CountType(const BuildingData& building, int32_t delta);
    bool _bLogined = false;
    int32_t _resBuildCnt = 0;
    int32_t _milBuildCnt = 0;
    int32_t _defBuildCnt = 0;
    int32_t _preBaseCenterLv = -1;
    int32_t _totalProducePower = 0;
    bool _bHasBaseCenter = false;
    BuildingPtr _baseCenter;
    /// What the per-frame timer walks read of each registry entry, at the same position: its
    /// record and row, and whether its class has an upgrade timer of its own. Records are read
    /// through, so a record edited in place is seen; the entries are made again once the registry
    /// (the home-base revision) or any building's record (BuildingData::RecordSwaps()) changed.
    struct TimerEntry {
        const CJsonBuilding* record = nullptr;
        const JCBuildingData* row = nullptr;
        bool ownTimer = false;
    };
    [[nodiscard]] const std::vector<TimerEntry>& _TimerEntries() const;
    mutable std::vector<TimerEntry> _timerEntries;
    mutable uint64_t _timerEntriesRevision = 0;
    mutable uint64_t _timerEntriesSwaps = 0;
    /// What HeroAltar() found, at the home-base revision `_heroAltarRevision` (0: not looked for).
    /// Every change of the registry moves that revision, and a building's model never changes.
    BuildingPtr _heroAltar;
    uint64_t _heroAltarRevision = 0;
};

}  // namespace wendle
