// One world-map research entry: a soldier row with the server record that applies to it, its
// times, cost, conditions with their tips and its place in the research list.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "config/legacy/AcademyEnums.gen.h"
#include "config/tables/JCBuilding.gen.h"

namespace wendle {

class BuildingData;
class SlgUnitData;
struct CJsonSlgAcademy;
struct JCSlgSoldierData;

/// Entries without a row answer the defaults (group −1, ids and levels 0, hosting building 201);
/// the owned entry and its twin in the building list share the record the manager gives them.
class SlgAcademyData {
public:
    SlgAcademyData(std::shared_ptr<const JCSlgSoldierData> locCfg, std::shared_ptr<CJsonSlgAcademy> svrData);
    ~SlgAcademyData();
    SlgAcademyData(const SlgAcademyData&) = delete;
    SlgAcademyData& operator=(const SlgAcademyData&) = delete;

    // ---- identity and texts
    [[nodiscard]] std::string Name();
    /// "{0}({1}{2})": the name, the level label and the row's level (1 for level 0).
    [[nodiscard]] std::string NameLv();
    [[nodiscard]] std::string Des();
    [[nodiscard]] int32_t AcademyGroupType() const;
    [[nodiscard]] int32_t TypeId() const;
    [[nodiscard]] int32_t ConfigLevel() const;
    [[nodiscard]] int32_t Level() const;
    [[nodiscard]] int32_t MaxLevel() const;
    [[nodiscard]] bool HasServer() const { return _svrData != nullptr; }
    [[nodiscard]] const std::shared_ptr<CJsonSlgAcademy>& ServerData() const { return _svrData; }
    [[nodiscard]] const JCSlgSoldierData* Row() const { return _locCfg.get(); }

    // ---- state
    [[nodiscard]] bool CanUnlock();
    [[nodiscard]] bool IsUnlocked() const { return HasServer() && !IsUpgrading(); }
    [[nodiscard]] bool IsUpgrading() const { return GetUpgradeRemainTime() > 0; }
    [[nodiscard]] bool IsResearching() const;

    // ---- times, in seconds
    [[nodiscard]] int32_t GetUpgradeRemainTime() const;
    /// The research time left; `needTime` gets the row's full duration (0 when nothing runs).
    [[nodiscard]] int32_t GetResearchRemainTime(int32_t& needTime) const;
    /// Seconds of research already passed; only the troop lines (groups 1 to 3) count it.
    [[nodiscard]] int32_t ResearchMultiplePassTime() const;
    /// The time multiple of the research buffs of troop kind `t` (3 tanks and aircraft, 2 infantry).
    [[nodiscard]] static int32_t GetResearchMultiple(int32_t t);

    // ---- cost
    /// The research cost; the last one built (none at first) when the row has no cost.
    [[nodiscard]] const JCBuildingCost* Cost();

    // ---- buildings and units
    [[nodiscard]] int32_t BelongBuildingType() const;
    [[nodiscard]] std::shared_ptr<BuildingData> GetResearchBuilding() const;
    [[nodiscard]] int32_t ConditionBuildingType() const;
    [[nodiscard]] int32_t ConditionBuildingLevel() const;
    [[nodiscard]] int32_t ConditionAcademyGroup() const;
    [[nodiscard]] int32_t ConditionAcademyGroupLevel() const;
    [[nodiscard]] int32_t CondPreSlgSoldierID() const;
    [[nodiscard]] std::shared_ptr<BuildingData> GetCondBuilding();
    [[nodiscard]] std::shared_ptr<SlgUnitData> AboutUnit();
    [[nodiscard]] std::shared_ptr<BuildingData> AboutBuild() const;

    // ---- conditions (each shows its tip when asked to and it fails)
    [[nodiscard]] bool CheckCond();
    [[nodiscard]] bool CheckCondBuilding(bool bTips);
    [[nodiscard]] bool CheckCondAcademyGroupLevel(bool bTips) const;
    [[nodiscard]] bool CheckCondPreSlgSoldierID(bool bTips) const;
    /// True when the hosting building runs a world-map or a home-base research.
    [[nodiscard]] bool CheckBuildingBusy(bool bTips) const;

    // ---- list order
    [[nodiscard]] int32_t SortValue();
    void UpdateSortValue();

    /// Takes a new record; a finished level shows its message while the home base is on screen.
    void SetServerData(std::shared_ptr<CJsonSlgAcademy> academy, bool bShowTips);

private:
    [[nodiscard]] int32_t CondAt(size_t row, size_t element, int32_t fallback) const;
    [[nodiscard]] bool TimerGuards() const;

    std::shared_ptr<const JCSlgSoldierData> _locCfg;
    std::shared_ptr<CJsonSlgAcademy> _svrData;
    std::string _name;
    std::string _des;
    std::shared_ptr<JCBuildingCost> _cost;
    std::shared_ptr<BuildingData> _condBuildingData;
    int32_t _sortValue = 0;
    std::shared_ptr<SlgUnitData> _aboutUnit;
};

}  // namespace wendle
