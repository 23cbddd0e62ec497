// The model of one building of the player's home base: its config row joined with its server
// record, the level scheme, the costs after buffs, the upgrade and repair timers, the state flags,
// names and art.
#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/buildings/BuildingAttrData.h"
#include "config/legacy/BaseUiEnums.gen.h"
#include "config/legacy/BUILDING_TYPE.gen.h"
#include "engine/math/Vector2.h"
#include "foundation/datatype/RevisionCounter.h"
#include "net/records/BaseRecords.gen.h"

namespace wendle {

class AcademyData;
class Data;
class SlgUnitData;
class UnitData;
struct CJsonBuildingUnitData;
struct JCBuildingCost;
struct JCBuildingData;
struct JCItemData;
struct MapBuffTimeGoes;
struct SlgAcademyView;
enum class MapBuffType : int32_t;

/// One building, or a template of a kind (a row without record) for the build menus and the
/// store. Timers and flags are never stored: each call computes them from the record, the row,
/// the running buffs and the server time of the moment.
class alignas(64) BuildingData : public std::enable_shared_from_this<BuildingData> {
public:
    using CostList = std::vector<JCItemData>;

    /// Logical levels per shown level above the row's single-level limit.
    static constexpr int32_t StageLevel = 6;
    /// Seconds a power-station overload lasts.
    static constexpr int64_t OverloadMaxTime = 14400;
    /// The folder of the building icons.
    static constexpr std::string_view RootPath = "Assets/ArtResources/Textures/Icons/Building/";

    /// Keeps the id, the row and the record (either may be absent); a record gets a fresh
    /// production-queue snapshot. Fires nothing.
    BuildingData(int64_t buildingId, std::shared_ptr<const JCBuildingData> locCfg,
                 std::shared_ptr<CJsonBuilding> svrData);
    virtual ~BuildingData();
    BuildingData(const BuildingData&) = delete;
    BuildingData& operator=(const BuildingData&) = delete;

    // ---- identity
    /// The building's id: the one given, else the record's (then kept); 0 without either.
    [[nodiscard]] int64_t BuildingId();
    /// The row's `id`; 0 without row.
    [[nodiscard]] int32_t TypeID() const { return _typeId; }
    /// The row's `model`; 0 without row.
    [[nodiscard]] int32_t ModelID() const { return _modelId; }
    [[nodiscard]] BUILDING_TYPE IDType() const { return static_cast<BUILDING_TYPE>(ModelID()); }
    [[nodiscard]] const std::shared_ptr<const JCBuildingData>& LocCfg() const { return _locCfg; }
    [[nodiscard]] const std::shared_ptr<CJsonBuilding>& ServerData() const { return _svrData; }
    /// The record's `level`, or the level kept for a template.
    [[nodiscard]] int32_t Level() const { return *_levelOf; }
    /// Sets the record's `level` (when there is a record) and the kept level.
    void SetLevel(int32_t level);
    /// How many times any building's level went from 0 or more to below 0 or back, by a new
    /// record or `SetLevel`: counts kept by level sign are counted again once this moves.
    [[nodiscard]] static uint64_t LevelSignFlips() { return levelSignFlips_; }
    /// How many times any building took another record (or none): walks that keep what they
    /// read of the buildings' records make it again once this moves.
    [[nodiscard]] static uint64_t RecordSwaps() { return recordSwaps_; }
    /// The record's `build_cd`; 0 without record.
    [[nodiscard]] int32_t BuildCD() const;
    /// Replaces the record: the completion notices (in the hall, with `bShowTips`), then
    /// `BuildingUpdate`. The record already held changes nothing.
    void SetServerData(const std::shared_ptr<CJsonBuilding>& svrData, bool bShowTips);

    // ---- kinds
    [[nodiscard]] bool IsResourceBuilding() const;
    [[nodiscard]] bool IsStorageBuilding() const;
    [[nodiscard]] bool IsPowerStation() const;
    [[nodiscard]] bool IsRecycleStation() const;
    [[nodiscard]] bool IsDefencePlatform() const;
    [[nodiscard]] bool IsProductionBuilding() const;
    [[nodiscard]] bool IsSlgUnitProduceBuilding() const { return IsProductionBuilding(); }
    [[nodiscard]] bool IsRallyBuilding() const;
    [[nodiscard]] bool IsInfantryBunker() const;
    [[nodiscard]] bool IsMine() const;
    [[nodiscard]] bool IsAllianceBuilding() const;
    [[nodiscard]] bool IsResearchBuilding() const;
    [[nodiscard]] bool IsSlgUnitResearchBuilding() const;
    [[nodiscard]] bool IsContinuousBuildType() const;

    // ---- levels
    /// The row's `singleLevel`; 0 without row.
    [[nodiscard]] int32_t OriginMaxLv() const;
    [[nodiscard]] int32_t _OriginMaxLv() const { return OriginMaxLv(); }
    /// The level shown for a logical level; unchanged without row.
    [[nodiscard]] int32_t LogLevel2ShowLevel(int32_t logLevel) const;
    [[nodiscard]] int32_t ShowLevel() const { return LogLevel2ShowLevel(Level()); }
    /// The logical level of a shown level; unchanged without row.
    [[nodiscard]] int32_t ShowLv2LogLv(int32_t showLevel) const;
    /// The building has reached the stage levels.
    [[nodiscard]] bool CanShowMoreLv() const;
    /// The model stage of the level; 0 without row.
    [[nodiscard]] int32_t ModLv() const;
    /// The row draws more than one model stage.
    [[nodiscard]] bool CanChangeView() const;
    /// The name of the model's look for its level ("static", "level_state_3", ...).
    [[nodiscard]] std::string GetBuildingCurViewState();

    // ---- costs
    /// The resource costs of level `lv` (r1, r2, r5, r14 above 0, in that order), cached per
    /// level (an empty list too); null without row or cost rows.
    [[nodiscard]] std::shared_ptr<const CostList> GetCostByLv(int32_t lv);
    /// The amount of `itemType` (an `EType`) in the costs of level `lv`; 0 when none.
    [[nodiscard]] int64_t GetCostByLvType(int32_t lv, int32_t itemType);
    /// The raw time of the cost row of level `lv`, before buffs; 0 without cost rows.
    [[nodiscard]] int32_t GetCostTime(int32_t lv) const;
    /// A copy of the next level's cost row with time and r1, r2, r5, r6 after buffs; null
    /// without cost rows. The shared row is left as it is.
    [[nodiscard]] std::shared_ptr<JCBuildingCost> GetUpgradeCost() const;
    [[nodiscard]] static int32_t BuffTotalTimeReduce(int32_t value);
    [[nodiscard]] static int64_t BuffTotalResReduce(int64_t value);
    [[nodiscard]] static int32_t BuffTotalResReduce(int32_t value);
    /// A record exists, the row has cost rows and the level is below their number.
    [[nodiscard]] bool CheckCanUpgrade() const;

    // ---- timers and state
    /// Seconds left of the running upgrade (the building's time multiple counted); 0 when none runs.
    [[nodiscard]] virtual int32_t GetUpgradeRemainTime();
    /// This class's own upgrade timer with the building time multiple taken beforehand: a walk
    /// over the registry asks the buffs and the clock once. What GetUpgradeRemainTime() gives.
    [[nodiscard]] int32_t UpgradeRemainTimeAt(const MapBuffTimeGoes& at) const;
    [[nodiscard]] bool IsUpgrading() { return GetUpgradeRemainTime() > 0; }
    /// The repair time of level `lv`; 0 without row, table or a level above 0.
    [[nodiscard]] int32_t GetRepairTime(int32_t lv) const;
    /// Seconds left of the running repair; 0 when none runs.
    [[nodiscard]] int32_t GetRepairRemainTime() const;
    /// GetRepairRemainTime() at the server time `now`.
    [[nodiscard]] int32_t RepairRemainTimeAt(int64_t now) const;
    [[nodiscard]] bool IsRepairing() const { return GetRepairRemainTime() > 0; }
    /// A power station overloaded less than `OverloadMaxTime` seconds ago.
    [[nodiscard]] bool IsOverload() const;
    /// Units are queued for production.
    [[nodiscard]] bool IsProducing() const;
    /// The record's production queue; null without record.
    [[nodiscard]] std::shared_ptr<std::vector<std::shared_ptr<CJsonBuildingUnitData>>> ProducingUnitList() const;
    /// A mine whose record says it is filled.
    [[nodiscard]] bool IsMineFilled() const;
    /// A research building whose world-map research runs.
    [[nodiscard]] bool IsResearchSlg() const;
    /// A research building whose home-base research runs.
    [[nodiscard]] bool IsResearching() const;
    /// A defence platform whose turret is being installed.
    [[nodiscard]] bool IsReplacing();
    /// The row uses power.
    [[nodiscard]] bool IsNeedPower() const;

    // ---- production queue (the record's `buildingUnitList`, edited here and sent whole)
    /// Slots a queue holds at most.
    static constexpr int32_t _MaxQueueCnt = 5;
    /// Units a slot filled one at a time holds at most.
    static constexpr int32_t _OneQueueMaxCnt = 20;
    /// The record's `start_produce_time`; 0 without record.
    [[nodiscard]] int64_t GetProduceStartTime() const;
    /// Units of the type queued over all slots (any level).
    [[nodiscard]] int32_t GetProducingCnt(int32_t typeId) const;
    /// The count of slot `idx` when it holds the unit's type and level; else 0.
    [[nodiscard]] int32_t GetProduceQueueCnt(const UnitData& unit, int32_t idx) const;
    /// Adds one unit to the first slot of its type and level holding fewer than 20, else in a new
    /// slot (0 done, 1 queue full); sends with `bUpdate`, a new slot or a start.
    int32_t AddOnceToBuildingList(const UnitData& unit, bool bUpdate);
    /// Appends a slot of `cnt` units (0 done, 1 queue full). A count below 1 changes nothing.
    int32_t AddMultipleToBuildingList(const UnitData& unit, int32_t cnt, bool bUpdate);
    /// Takes one unit from slot `idx` (0 done, -1 without record).
    int32_t DecOnceFromBuildingList(const UnitData& unit, int32_t idx, bool bUpdate);
    /// Removes slot `idx` whole (0 done, -1 without record).
    int32_t DecQueueFromBuildingList(const UnitData& unit, int32_t idx, bool bUpdate);
    /// The queue differs from the one the server sent.
    [[nodiscard]] bool IsNeedUpdate() const;
    /// Sends the queue now; nothing without record.
    void DoReqUpdateBuildingList();
    /// The queue as unit models in queue order (models are reused by slot); null without
    /// record or with an empty queue. A slot without unit row is left out.
    [[nodiscard]] const std::vector<std::shared_ptr<UnitData>>* GetProducingList();
    /// The fraction of production time the building's level saves; 0 below level 1.
    [[nodiscard]] double GetProduceSaveTime() const;

    // ---- what the building offers
    /// The function through which the info dialog was last opened; anything but `Common_Info` makes it show the
    /// upgrade view. Kept until a dialog sets another.
    [[nodiscard]] EBuildingFunType LastFunType() const { return _lastFunType; }
    void SetLastFunType(EBuildingFunType funType) { _lastFunType = funType; }
    using FunList = std::vector<EBuildingFunType>;
    /// The function buttons of the selected building, or with `isStageTwo` the second menu a first
    /// button opens (only the wall has one, in its own order). Otherwise in ascending value. The
    /// building's own list: kept while nothing it is made from has changed, refilled otherwise.
    [[nodiscard]] const FunList& GetBuildingFunTypes(bool isStageTwo) {
        // Inline: a panel refresh asks every building, and most keep both lists. The record's
        // test is the rows' too (see PanelSteady), so asked one after the other they share it.
        if (!isStageTwo && PanelSteady() && FunsVipSame()) [[likely]] {
            return _curSupFuns;
        }
        return KeptOrRefilledFunTypes(isStageTwo);
    }
    /// `JQBL_AllOut` with units inside, `JQBL_AllIn` with units selected on the map.
    void GetInfantryBunkerFuns(FunList& list);
    /// A speed-up (free with the large month card), then `Common_RepairsAll`.
    void GetRepairFuns(FunList& list);
    /// Cancel and speed-up, the type's buttons of an upgrade (not of a first build), then the
    /// alliance help request.
    void GetUpgradingFuns(FunList& list);
    /// A speed-up by the full install time of the platform's turret, then `JZ_Cancel`; nothing
    /// without a turret.
    void GetReplacingFuns(FunList& list);
    /// Info and upgrade (not on a satellite or an overloaded power station), then the type's buttons.
    void GetNormalFuns(FunList& list);
    /// The base centre's world-map defence once its function is unlocked.
    void GetAlwaysFuns(FunList& list);
    /// The producible base-defence units in configured order; a researched elite unit replaces
    /// its normal one.
    [[nodiscard]] const std::vector<std::shared_ptr<UnitData>>& GetCanProduceUnits();
    /// The producible world-map soldiers, with their research flag.
    [[nodiscard]] const std::vector<std::shared_ptr<SlgUnitData>>& GetCanProduceSlgUnits();
    /// The entry of the soldier list of that type; null when none or never built.
    [[nodiscard]] std::shared_ptr<SlgUnitData> GetProducingSlgUnit(int32_t typeId) const;
    /// The home-base research entries hosted by this building kind; null when none.
    [[nodiscard]] const std::vector<std::shared_ptr<AcademyData>>* GetCanResearchAcademies() const;
    /// The world-map research entries hosted by this building kind.
    [[nodiscard]] std::vector<SlgAcademyView> GetResearchSlgAcademies() const;
    /// The producing group of a building type; the largest 32-bit value for none.
    [[nodiscard]] static int32_t _GetCanProduceUnitGroup(int32_t type);

    // ---- world-map soldier batch and healing (the record's `soldierQueue`)
    [[nodiscard]] bool IsExistSoldierQueue() const;
    [[nodiscard]] int64_t SoldierQueueBeginProduce() const;
    [[nodiscard]] int32_t SoldierQueueCd() const;
    /// The batch runs: server time before its end.
    [[nodiscard]] bool IsProducingSoldierQueue() const;
    /// The batch has ended (also at its very end second) and waits to be collected.
    [[nodiscard]] bool IsProduceOverSoldierQueue() const;
    [[nodiscard]] int32_t SlgSoldierQueueRemainTime() const;
    [[nodiscard]] int32_t ProducingSoldierQueueType() const;
    [[nodiscard]] int32_t ProducingSoldierNumber() const;
    [[nodiscard]] bool IsPromote() const;
    /// Healing runs, the end second included.
    [[nodiscard]] bool IsCuring() const;
    [[nodiscard]] int32_t GetCureRemainTime() const;
    [[nodiscard]] int32_t GetCureTotalTime() const;
    // NotifyMsg (the finished batch was announced) is declared with the members below, past the
    // words a push and a panel refresh read.

    // ---- build checks
    /// Runs the building manager's check for `level` into the kept result and derives the
    /// sort key: error 3 or 4 gives the row's id + 1000000, error 5 the id + 10000000, any other
    /// the row's `order`.
    void UpgradeCheck(int32_t level);
    /// The result of the last check; null before the first.
    [[nodiscard]] const Data* UpgradeResult() const { return _upgradeResult.get(); }
    /// The last check's "error"; 0 before the first.
    [[nodiscard]] int32_t CheckResult() const { return _checkError; }
    [[nodiscard]] int32_t StateOrder() const { return _stateOrder; }
    /// The last check passed, or failed only on resources (6, 7).
    [[nodiscard]] bool CanBuild() const;
    /// How many of the row the current base-centre level allows.
    [[nodiscard]] int32_t MaxBuildingCount() const;
    /// Owned buildings of the row at any level.
    [[nodiscard]] int32_t BuildingCount() const;
    [[nodiscard]] int32_t CanBuildCnt() const { return CanBuild() ? MaxBuildingCount() - BuildingCount() : 0; }
    /// How many more may be placed one after another: for a wall what the metal and oil pay
    /// for, for a mine the unset mine fields of the mine factory, else 0.
    [[nodiscard]] int32_t ContinuousBuildCnt();
    [[nodiscard]] bool ContinuousBuildEnable() { return ContinuousBuildCnt() > 0; }

    // ---- resources and storage
    /// The row's `capacity` at the record's level; 0 without table or a record at level 1 or
    /// more. A mine factory's mine fields, a bunker's places.
    [[nodiscard]] int32_t GetCapacity() const;
    /// The row's `capacity` at `Level`, record or not; 0 without table.
    [[nodiscard]] int32_t GetResourceMaxCapacity() const;
    /// The record's `store`; 0 without record.
    [[nodiscard]] int32_t GetResourceCurCapacity() const;
    /// The stored fraction of a resource building, in whole percent steps; 0 otherwise.
    [[nodiscard]] float GetResourceCurCapacityPercent() const;
    /// The amount produced in an hour at `level`, after the resource buffs.
    [[nodiscard]] int64_t GetProductivityByLv(int32_t level) const;
    [[nodiscard]] int64_t GetProductivity() const { return GetProductivityByLv(Level()); }
    /// `value` raised by the running metal or oil buffs of a metal or oil factory.
    [[nodiscard]] int64_t BuffResourceAdd(int64_t value) const;
    /// The tip the map shows over the building when it can be collected.
    [[nodiscard]] UITipType ResBuildingTipType() const;
    /// The air and ground unit places at `level` (below 1: the current level); 0 without table.
    [[nodiscard]] int32_t GetAirPeopleCnt(int32_t level) const;
    [[nodiscard]] int32_t GetGroundPeopleCnt(int32_t level) const;
    [[nodiscard]] int64_t GetSuperWeaponCapacity() const;
    [[nodiscard]] int64_t GetSuperWeaponCarryCnt() const;
    /// A hero altar's revival bonus at its level, rounded to 2 decimals (ties to even); 0 for
    /// other buildings.
    [[nodiscard]] double GetHeroReliveBuff() const;

    // ---- power
    /// The row's `costPower` at `Level` (a defence platform adds its mounted turret's); 0
    /// without need or under construction.
    [[nodiscard]] int32_t GetPowerUsageMax();
    /// The power the building draws.
    [[nodiscard]] int32_t GetPowerUsage() { return IsNeedPower() ? GetPowerUsageMax() : 0; }
    /// The power drawn in battle: as `GetPowerUsageMax`, but 0 below level 1 and running
    /// upgrades ignored.
    [[nodiscard]] int32_t GetPowerUsageMaxInBattle() const;
    [[nodiscard]] int32_t GetPowerUsageInBattle() const { return IsNeedPower() ? GetPowerUsageMaxInBattle() : 0; }
    /// The power a power station at level 1 or more gives (half again while overloaded); 0 while
    /// repaired or for other buildings.
    [[nodiscard]] int32_t GetProducePower() const;
    [[nodiscard]] static int64_t BuffPowerAdd(int64_t value);

    // ---- mine fields (on the mine factory)
    /// The player's mines, refilled into the kept list on every call.
    [[nodiscard]] const std::vector<std::shared_ptr<BuildingData>>& GetOwnedMines();
    /// Mine fields that may still be placed; never negative.
    [[nodiscard]] int32_t GetUnsetMineFieldCnt();
    /// Every owned mine is filled (true with none).
    [[nodiscard]] bool IsMineFieldFillCompleted();
    /// Owned mines that are filled.
    [[nodiscard]] int32_t GetTotalMineCnt();
    /// Asks the home map to start placing a new mine of this factory (`Prebuild`).
    void PresetMineField();
    /// On a mine: the mine research entry, fetched once, its level set on every read to the
    /// mine's level (else the player's mine research level). On another building the kept
    /// entry (normally none).
    [[nodiscard]] std::shared_ptr<AcademyData> MineAcademy();
    /// On a mine being laid: the seconds left, at most the time one mine takes; 0 otherwise.
    [[nodiscard]] int32_t ProduceMineRemainTime();
    /// The summed laying times left of the player's mines.
    [[nodiscard]] int32_t GetTotalProduceMineRemainTime();
    /// On a mine: laying counts as started up to 5 s before the recorded start.
    [[nodiscard]] bool IsStartProduceMine() const;
    /// Nothing laid and nothing being laid.
    [[nodiscard]] bool IsEmptyMineField() const;

    // ---- units, ranges and rally point
    /// The ids of the units in the bunker, ascending; refilled from the record on every read
    /// (unchanged without record).
    [[nodiscard]] const std::vector<int64_t>& Units();
    /// The hero stationed in a hero base; none for other buildings.
    [[nodiscard]] std::optional<int64_t> GetBelongHero();
    /// The range bonus of the mounted building range card; 0 when none is mounted.
    [[nodiscard]] static int32_t BuildingRangeAdd();
    /// The range bonus of the mounted infantry range card; 0 when none is mounted.
    [[nodiscard]] static int32_t UnitRangeAdd();
    /// The warning range drawn around the building.
    [[nodiscard]] int32_t ViewRange();
    /// The rally point in map units; both components negative infinity without record.
    [[nodiscard]] eng::Vector2 RallyPoints() const;

    // ---- names and art
    [[nodiscard]] std::string Name() const;
    [[nodiscard]] std::string Des() const;
    /// The panel title: the name with the shown level (a defence platform also at level 0); a
    /// mine says whether it is laid.
    [[nodiscard]] std::string GetSelfNameLv() const;
    /// `GetSelfNameLv`; a defence platform adds a line with its mounted turret's name and level.
    [[nodiscard]] std::string GetTitleContent();
    /// The panel's attribute rows: slot by slot for the building's type, up to the first slot
    /// that yields no row. The building's own list, kept while the level, the home-base and
    /// config revisions and (for rows the map buffs raise) the span in which no buff starts or
    /// ends read the same; made again otherwise. A row's label is read by the
    /// copy that asks it, so it follows the language.
    [[nodiscard]] const std::vector<BuildingAttrData>& GetAttrDatas() {
        // Inline, as the buttons, with the same test and the revisions (the stamp is compared
        // widened, so it matches only revisions it holds exactly).
        if (PanelSteady() && AttrStamp() == AttrRevisions()) [[likely]] {
            return _attrDatas;
        }
        return RefillAttrDatas();
    }
    /// The row's `hp` at `level`; 0 without row or table.
    [[nodiscard]] int64_t GetConfigHP(int32_t level) const;
    /// The description block: the power line, and the stored and produced amounts of a resource
    /// building; a power station and a bunker have a text of their own.
    [[nodiscard]] std::string GetDesContent();
    /// One line per working map buff that speeds this building up; empty without one.
    [[nodiscard]] std::string GetMapBuffDescribe();
    /// "\n" and the buff kind's coloured text with its multiple and the time left; empty when no
    /// buff of the kind is valid.
    [[nodiscard]] std::string MultipleBuffDesc(MapBuffType buffType) const;
    /// The text of a buff kind and, in `multiple`, its current multiple; "" and 1 for other kinds.
    [[nodiscard]] static std::string MultipleBuffDescByType(MapBuffType buffType, int32_t& multiple);
    /// `content` in the buff lines' colour, with one space after the closing tag.
    [[nodiscard]] static std::string GetColor(const std::string& content);
    /// The art name of a building type; empty for a type without one.
    [[nodiscard]] static std::string_view GetNameById(BUILDING_TYPE typeId);
    [[nodiscard]] static std::string_view GetNameById(int32_t typeId);
    /// The clip the building plays when selected: its kind's name + "_click"; a defence platform's by its turret
    /// ("missile_click" for turrets 351 and 353, else "machinegun_click"); empty for a kind without a name.
    [[nodiscard]] std::string SelectClip();
    [[nodiscard]] std::string Icon() const { return _GetIcon(Level()); }
    [[nodiscard]] std::string IconNextLv() const { return _GetIcon(Level() + 1); }
    /// The icon file name of the building at `level`.
    [[nodiscard]] std::string _GetIcon(int32_t level) const;

protected:
    /// Holds `svrData` (with a fresh production-queue snapshot) and fires nothing.
    void HoldServerData(std::shared_ptr<CJsonBuilding> svrData);

private:
    /// HoldServerData around the swap of the record pointer: before it, what a new record
    /// moves; after it, the words that follow the record held.
    template <class Swap>
    void SwapServerData(Swap&& swap);
    /// SetServerData in the hall with a record before and after: the notices, then the same.
    void SetServerDataWithTips(std::shared_ptr<CJsonBuilding> svrData);
    /// The cost row of level `lv` (clamped to the rows); null without row or cost rows.
    [[nodiscard]] const JCBuildingCost* CostRow(int32_t lv) const;
    /// The power line of the description; empty for a building that draws no power.
    [[nodiscard]] std::string _GetPowerContent();
    /// One attribute row of `type`; none when its source is missing or empty.
    [[nodiscard]] std::optional<BuildingAttrData> _CreateBuildingAttr(EBuildingAttrType type);
    /// The attribute each panel slot shows for this building's type; none ends the rows.
    [[nodiscard]] std::optional<EBuildingAttrType> _GetAttrOne();
    [[nodiscard]] std::optional<EBuildingAttrType> _GetAttrTwo();
    [[nodiscard]] std::optional<EBuildingAttrType> _GetAttrThree();
    [[nodiscard]] std::optional<EBuildingAttrType> _GetAttrFour();
    [[nodiscard]] std::optional<EBuildingAttrType> _GetAttrFifth();
    [[nodiscard]] std::optional<EBuildingAttrType> AttrOfSlot(size_t slot);
    /// `Common_Acc` for a wait above the free speed-up allowance, else `Common_FreeAcc`.
    static void AddSpeedUp(FunList& list, int64_t seconds);
    /// `YXDZ_Hero`, and `YXDZ_Hero_ReLive` while the base's hero waits to revive.
    void AddHeroBaseFuns(FunList& list);
    /// `DLGC_Create`, and `DLGC_Set` while a mine field is unset.
    void AddMineFactoryFuns(FunList& list);
    /// The power the turret mounted on a defence platform draws; 0 for other buildings.
    [[nodiscard]] int32_t TurretPowerUsage() const;

    /// What a kept panel list was made from, packed in one word (0: no key). A list is made
    /// again unless every input it read is in its key and reads the same now; a list that asked
    /// anything else gets no key.
    using PanelKey = uint64_t;
    [[nodiscard]] static constexpr PanelKey MakePanelKey(bool canUpgrade, int32_t level, bool answer) {
        return uint64_t{1} << 63 | uint64_t{canUpgrade} << 33 | uint64_t{answer} << 32 | static_cast<uint32_t>(level);
    }
    /// The key of the buttons a building with no running timer shows, or 0 when they read
    /// anything a key cannot hold (timers, turrets, units, heroes, mines, alliance, functions,
    /// the soldier feature).
    [[nodiscard]] PanelKey IdleFunsKey() {
        const BUILDING_TYPE type = IDType();
        if (!KeepsIdleFuns(type)) {
            return 0;
        }
        // Without a started upgrade or repair neither runs at any time, whatever the buffs; an
        // upgrade or a repair reads the clock, the allowance, the month card and the alliance.
        const CJsonBuilding* record = _svrData.get();
        if (record && (record->begin_upgrade >= 1 || record->start_repaire_time >= 1 ||
                       (type == BUILDING_TYPE::BUILDING_POWER_STATION && record->start_produce_time >= 1))) {
            return 0;
        }
        // This class's timer is 0 without a started upgrade in the record (just checked); a kind
        // whose upgrade runs on something besides its record is asked.
        if (_upgradeTimer != UpgradeTimer::Record && !OwnUpgradeTimerIdle()) {
            return 0;
        }
        const bool vip =
            (type == BUILDING_TYPE::BUILDING_METAL_FACTORY || type == BUILDING_TYPE::BUILDING_OIL_FACTORY) &&
            HasVipLevel();
        // The upgrade check reads the record's presence and the level against the row's cost rows.
        const int32_t level = Level();
        return MakePanelKey(record && level < _costRows, level, vip);
    }
    /// False for the types whose idle buttons read more than a key holds: the mine's record,
    /// the units in a bunker, the mounted turret, the other buildings' mines, the hero's
    /// revival, the function unlock, the soldier feature.
    [[nodiscard]] static constexpr bool KeepsIdleFuns(BUILDING_TYPE type) {
        switch (type) {
            case BUILDING_TYPE::BUILDING_MINE:
            case BUILDING_TYPE::BUILDING_INFANTRY_BUNKER:
            case BUILDING_TYPE::BUILDING_DEFENCE_PLATFORM:
            case BUILDING_TYPE::BUILDING_MINE_FACTORY:
            case BUILDING_TYPE::BUILDING_HERO_BASE:
            case BUILDING_TYPE::BUILDING_BASE_CENTER:
            case BUILDING_TYPE::BUILDING_RECYCLING_STATION:
                return false;
            default:
                return true;
        }
    }
    /// Learns whose upgrade timer this is; true when it is the record's or the kind's own
    /// reports no running upgrade.
    [[nodiscard]] bool OwnUpgradeTimerIdle();
    /// The player's VIP level is 1 or more. Pure to the compiler: it only reads (the player
    /// model it may make on a first ask is made once), so a panel refresh's two inline tests
    /// share one pass over a building.
    [[nodiscard, gnu::pure]] static bool HasVipLevel();
    /// Fills the button list again (with the key it is made under) and returns it.
    const FunList& RefillBuildingFunTypes(bool isStageTwo, PanelKey key);
    /// The kept list while its key reads the same, else the list made again: what the inline
    /// test leaves (a second menu, a template, a kind with its own timer, rows not kept, a
    /// changed input).
    const FunList& KeptOrRefilledFunTypes(bool isStageTwo);
    /// Both lists were kept with the held record, which still reads as they were made: the
    /// level, and no upgrade, repair or production started (each start exactly 0). What both
    /// inline tests share: the buttons add the VIP answer, the rows their revisions. Asked for
    /// both lists in turn, the second test is the first's, as it reads only plain fields and
    /// nothing is written between.
    ///
    /// One OR of the level's difference and the three starts, each a plain load: a refresh of a
    /// whole base waits on each building's line and then its record's, and the fewer operations
    /// each test holds, the more buildings the core works on while they come in.
    [[nodiscard]] bool PanelSteady() const {
        const CJsonBuilding& record = *_steadyRecord;
        const uint64_t moved = (static_cast<uint32_t>(record.level) ^ static_cast<uint32_t>(_panelWord)) |
                               static_cast<uint64_t>(record.begin_upgrade) |
                               static_cast<uint64_t>(record.start_repaire_time) |
                               static_cast<uint64_t>(record.start_produce_time);
        return moved == 0;
    }
    /// The kept buttons' VIP answer still holds (true for the kinds whose buttons do not read it).
    [[nodiscard]] bool FunsVipSame() const {
        const uint64_t word = _panelWord;  // the bits tested in place, without taking them out first
        return (word & uint64_t{kFunsReadsVip} << kFastShift) == 0 ||
               HasVipLevel() == ((word & uint64_t{kFunsVipOn} << kFastShift) != 0);
    }
    /// What `_steadyRecord` names while the lists are not both kept: a record whose upgrade has
    /// started, so PanelSteady fails without a test of its own.
    [[nodiscard]] static const CJsonBuilding* NeverSteady() {
        static const CJsonBuilding upgrading = [] {
            CJsonBuilding record;
            record.begin_upgrade = 1;
            return record;
        }();
        return &upgrading;
    }
    /// Sets the kept bits and with them `_steadyRecord`: the held record once both lists are
    /// kept, else NeverSteady(). Inline: every record a push gives a building clears them.
    void SetPanelFast(uint8_t bits) {
        _panelWord = (_panelWord & ~(uint64_t{0xff} << kFastShift)) | uint64_t{bits} << kFastShift;
        constexpr uint8_t both = kFunsKept | kAttrKept;
        _steadyRecord = (bits & both) == both ? _svrData.get() : NeverSteady();
    }
    /// What each list's own test reads besides the record's fields (the long way's first step).
    static constexpr uint8_t kFunsKept = 1;      // an idle list made under a key, with the record's timer
    static constexpr uint8_t kFunsReadsVip = 2;  // the list depends on the VIP answer...
    static constexpr uint8_t kFunsVipOn = 4;     // ...which was this
    static constexpr uint8_t kFunsBits = 7;
    /// Attribute rows kept without the clock, made with the held record at PanelLevel() and the
    /// revisions in AttrStamp().
    static constexpr uint8_t kAttrKept = 8;
    /// Arms the inline test of a button list made (or found kept) under `key`, when it can be
    /// checked inline: with a record and this class's timer.
    void ArmInlineFuns(PanelKey key);
    /// Lets the inline tests of `bits` pass from now on for lists made at `level`. Both lists
    /// share one level: a list kept at another level loses its inline test (its own key still
    /// keeps it the long way).
    void ArmInline(uint8_t bits, int32_t level);
    /// Arms the inline test of rows made at `revisions` and `level` without the clock, when the
    /// stamp holds the revisions exactly.
    void ArmInlineAttrs(uint64_t revisions, int32_t level) {
        if (revisions < uint64_t{1} << kStampBits) {
            _panelWord = (_panelWord & ~(~uint64_t{0} << kStampShift)) | revisions << kStampShift;
            ArmInline(kAttrKept, level);
        }
    }
    /// The parts of `_panelWord`, from the lowest bit: the lists' level (all 32 bits, where the
    /// record's first lane has it), the kept bits, the rows' revisions stamp.
    static constexpr int kFastShift = 32;
    static constexpr int kStampShift = 40;
    static constexpr int kStampBits = 64 - kStampShift;
    [[nodiscard]] uint64_t AttrStamp() const { return _panelWord >> kStampShift; }
    [[nodiscard]] int32_t PanelLevel() const { return static_cast<int32_t>(static_cast<uint32_t>(_panelWord)); }
    [[nodiscard]] uint8_t PanelFast() const { return static_cast<uint8_t>(_panelWord >> kFastShift); }
    void SetPanelLevel(int32_t level) {
        _panelWord = (_panelWord & ~uint64_t{std::numeric_limits<uint32_t>::max()}) | static_cast<uint32_t>(level);
    }
    /// What kept attribute rows were made at besides the level (see `_attrRevisions`): the rows
    /// read the home base and the config, and the count of all revisions moves with either, in
    /// one load for the inline test of every building of a refresh.
    [[nodiscard]] static uint64_t AttrRevisions() { return AnyRevision::Current(); }
    /// The kept rows while the buffs' steady span holds the clock, else the rows made again.
    const std::vector<BuildingAttrData>& RefillAttrDatas();

    /// Moves `levelSignFlips_` when the level's sign changes from `before`.
    void NoteLevelSign(int32_t before) const;

    static inline uint64_t levelSignFlips_ = 0;
    static inline uint64_t recordSwaps_ = 0;
    // The first line, with the vtable pointer and the shared-from-this word: what a push reads of
    // the building it gives a record.
    std::shared_ptr<CJsonBuilding> _svrData;
    int64_t _buildingId = 0;
    // The row never changes after construction: its id and model (and below its number of cost
    // rows) are kept here so the registry walks and the panel read no row.
    int32_t _typeId = 0;
    int32_t _modelId = 0;
    // Where Level() reads: the record's field while there is a record, else _level. Kept by
    // the constructor and SetServerData, the only places the record changes; the registry
    // walks read the level of every building, so it is one load rather than a call.
    const int32_t* _levelOf = &_level;
    // The second line: all that a panel refresh reads of a building whose two lists are kept
    // (the lists themselves, the record to test and the inline tests' words), so such a building
    // costs one line of its own and its record's first.
    alignas(64) FunList _curSupFuns;
    std::vector<BuildingAttrData> _attrDatas;
    // `_svrData.get()` while both lists are kept (kFunsKept and kAttrKept), else NeverSteady().
    const CJsonBuilding* _steadyRecord = NeverSteady();
    // One word, so the inline tests load it once: the level the inline-tested lists were made at,
    // the kFuns* and kAttrKept bits (set only through SetPanelFast; cleared whenever a list is
    // made again or another record is taken), and the revisions count of the kept rows while it
    // fits (see kAttrKept; the full one is below). See PanelLevel, PanelFast and AttrStamp.
    uint64_t _panelWord = 0;
    /// Whether the upgrade timer is this class's (read from the record) or a kind's own; learnt
    /// on the first panel read, as the kind never changes.
    enum class UpgradeTimer : uint8_t { Unknown, Record, Own };
    UpgradeTimer _upgradeTimer = UpgradeTimer::Unknown;

public:
    /// The finished batch was announced; the soldier manager's loop sets and clears it.
    bool NotifyMsg = false;

private:
    // Past the words the inline tests read.
    bool _attrReadsClock = false;  // the rows are raised by map buffs, some of which start or end some time
    int32_t _costRows = 0;
    // What `_attrDatas` was made at (the row never changes): the count of all revisions (it only
    // grows, and moves whenever the home-base or the config revision does; 0 before the first
    // list), the level, and with `_attrReadsClock` the server times [from, until) in which the buffs
    // stay as they were.
    uint64_t _attrRevisions = 0;
    int32_t _attrLevel = 0;
    // The key of the buttons' long way.
    PanelKey _funsKey = 0;
    int64_t _attrFrom = 0;
    int64_t _attrUntil = 0;
    std::shared_ptr<const JCBuildingData> _locCfg;
    std::map<int32_t, std::shared_ptr<const CostList>> _buildCostDic;
    int32_t _level = 0;
    std::unique_ptr<Data> _upgradeResult;
    // The "error" of `_upgradeResult`, as the check that filled it (only UpgradeCheck does)
    // returned it: the buildable numbers ask it of every template twice more.
    int32_t _checkError = 0;
    int32_t _stateOrder = 0;
    std::vector<int64_t> _gunFTUnits;
    std::vector<std::shared_ptr<BuildingData>> _mineDatas;
    std::shared_ptr<AcademyData> _mineAcademy;
    std::vector<std::shared_ptr<UnitData>> _produceUnits;
    std::vector<std::shared_ptr<UnitData>> _canProduceUnits;
    std::vector<std::shared_ptr<SlgUnitData>> _canProduceSlgUnit;
    EBuildingFunType _lastFunType = EBuildingFunType::Common_Info;
};

}  // namespace wendle
