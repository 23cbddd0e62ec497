// One research item of the home-base academy: its unit row joined with the player's research
// record, the unlock conditions, the cost and time of the next step, the remaining time, the
// names and icons, and the key the research lists sort by.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace wendle {

class BuildingData;
class UnitData;
struct CJsonAcademy;
struct JCBuildingCost;
struct JCUnitData;
struct PropData;

/// A catalogue item (a row, maybe the shared record of the player's research of that type) or
/// an owned item (a row and a record). Timers are computed from the record and the server time
/// of each call; nothing talks to the server.
class AcademyData {
public:
    static constexpr std::string_view IconRoot = "Assets/ArtResources/Textures/Icons/Unit/";
    static constexpr std::string_view BigIconRoot = "Assets/ArtResources/Textures/Icons/Picture/";
    /// The research type of the mine output line.
    static constexpr int32_t MineTypeId = 10000;

    /// The id is not kept: the row's id is the item's identity.
    AcademyData(int32_t id, std::shared_ptr<JCUnitData> locCfg, std::shared_ptr<CJsonAcademy> svrData);
    ~AcademyData();
    AcademyData(const AcademyData&) = delete;
    AcademyData& operator=(const AcademyData&) = delete;

    // ---- identity
    [[nodiscard]] const std::shared_ptr<JCUnitData>& LocalCfg() const { return _locCfg; }
    [[nodiscard]] const std::shared_ptr<CJsonAcademy>& ServerData() const { return _svrData; }
    /// The row's `id`; 0 without row.
    [[nodiscard]] int32_t TypeID() const;
    [[nodiscard]] int32_t TypeId() const { return TypeID(); }
    [[nodiscard]] int64_t AcademyId() const { return TypeID(); }
    /// The row's `group`; -1 without row.
    [[nodiscard]] int32_t AcademyGroupType() const;
    /// The building kind hosting the group; 26 without row.
    [[nodiscard]] int32_t BelongBuildingType() const;

    // ---- level
    /// The record's `level`, else the kept level.
    [[nodiscard]] int32_t Level() const;
    /// Writes the record's level and the kept level where they differ; each change clears the
    /// icon.
    void SetLevel(int32_t level);
    /// The number of `upgradeTime` entries; 0 without row. (sic)
    [[nodiscard]] int32_t MaxLvel() const;

    // ---- names and icons (cached until the record changes)
    [[nodiscard]] const std::string& Name();
    [[nodiscard]] const std::string& Des();
    [[nodiscard]] std::string NameLv();
    [[nodiscard]] const std::string& Icon();
    [[nodiscard]] const std::string& BigIcon();

    // ---- the units it is about
    [[nodiscard]] bool IsEliteUnit() const;
    /// The ordinary unit an elite research replaces; 0 for none.
    [[nodiscard]] int32_t GetEliteReplaceUnit() const;
    [[nodiscard]] std::shared_ptr<UnitData> GetEliteReplaceUnitData();
    /// The unit of this type, its level set on every read to the player's research level.
    [[nodiscard]] std::shared_ptr<UnitData> AboutUnit();

    // ---- conditions (the tips go to the floating tip)
    /// A template of the hosting building at the level this step needs; null when the kind has
    /// no building row.
    [[nodiscard]] std::shared_ptr<BuildingData> GetCondBuilding();
    [[nodiscard]] bool CheckCondBuilding(bool bTips);
    /// The prior research, at the level needed, for an item at level 0; null otherwise.
    [[nodiscard]] std::shared_ptr<AcademyData> GetCondAcademy();
    [[nodiscard]] bool CheckCondAcademy(bool bTips);
    /// The card item an item at level 0 needs; null otherwise.
    [[nodiscard]] std::shared_ptr<PropData> GetCondProp();
    [[nodiscard]] bool CheckCondProp(bool bTips);
    [[nodiscard]] bool CheckCond();
    [[nodiscard]] bool CanUnlock() { return Level() == 0 && CheckCond(); }
    [[nodiscard]] bool CanUpgrade() { return Level() >= 1 && CheckCond(); }
    /// The hosting kind already runs a base or world-map research.
    [[nodiscard]] bool CheckBuildingBusy(bool bTips);

    // ---- cost and timers
    /// The cost of the next step after the research-time buffs, built anew on every read; the
    /// last one built when the row has no resource arrays (null at first).
    [[nodiscard]] std::shared_ptr<JCBuildingCost> Cost();
    /// Seconds left of the running step, counted under the group's time multiple; `needTime`
    /// gets the plain step time (0 when nothing runs).
    [[nodiscard]] int32_t GetResearchRemainTime(int32_t& needTime);
    [[nodiscard]] int32_t GetResearchRemainTime() {
        int32_t need = 0;
        return GetResearchRemainTime(need);
    }
    /// Seconds the running step has counted under its group's buff type.
    [[nodiscard]] int32_t ResearchMultiplePassTime() const;
    /// Seconds counted since the record's start under the time multiple of buff type `t`
    /// (-1: no buff, 1x).
    [[nodiscard]] int32_t GetMultiplePassTime(int32_t t) const;
    /// The time multiple of buff type `t`: infantry (2), tanks and planes (3), else 1.
    [[nodiscard]] static int32_t GetResearchMultiple(int32_t t);
    [[nodiscard]] bool IsResearching() { return GetResearchRemainTime() > 0; }
    /// Real seconds left of the running step, multiples and credits ignored.
    [[nodiscard]] int32_t GetUpgradeRemainTime() const;
    [[nodiscard]] bool IsUpgrading() const { return GetUpgradeRemainTime() > 0; }

    // ---- list order
    /// The stored key, worked out first when it is not above 0.
    [[nodiscard]] int32_t SortValue();
    void UpdateSortValue();

    /// Replaces the record; in the hall, with `bShowTips`, a finished step whose level changed
    /// shows "upgrade_complete". Clears the text caches.
    void SetServerData(std::shared_ptr<CJsonAcademy> academy, bool bShowTips);

private:
    [[nodiscard]] bool IsMineLine() const { return TypeID() == MineTypeId; }
    void ClearTexts();

    std::shared_ptr<JCUnitData> _locCfg;
    std::shared_ptr<CJsonAcademy> _svrData;
    std::string _name;
    std::string _des;
    std::string _iconName;
    std::string _bigIconName;
    std::shared_ptr<UnitData> _replaceUnitData;
    int32_t _level = 0;
    std::shared_ptr<JCBuildingCost> _cost;
    std::shared_ptr<BuildingData> _condBuildingData;
    std::shared_ptr<AcademyData> _condAcademyData;
    std::shared_ptr<PropData> _condPropData;
    int32_t _sortValue = 0;
    std::shared_ptr<UnitData> _aboutUnit;
};

}  // namespace wendle
