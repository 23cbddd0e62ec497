// One world-map soldier kind with the player's stock of it: its soldier row joined with the
// stock record, the training and promotion costs, the power, the texts and the icons.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace wendle {

class BuildingData;
struct CJsonSlgSoldier;
struct JCBuildingCost;
struct JCSlgSoldierData;

/// An owned kind (key, row, record) or a template (key 0, a row, no record).
class SlgUnitData {
public:
    static constexpr std::string_view IconRoot = "Assets/ArtResources/Textures/Icons/Slg/";
    static constexpr std::string_view BgQualityRoot = "Assets/ArtResources/Textures/Icons/Slg/";
    static constexpr std::string_view TypeIconRoot = "Assets/ArtResources/Textures/Atlas/SlgMain/";

    SlgUnitData(int64_t id, std::shared_ptr<JCSlgSoldierData> localCfg, std::shared_ptr<CJsonSlgSoldier> svr);
    ~SlgUnitData();
    SlgUnitData(const SlgUnitData&) = delete;
    SlgUnitData& operator=(const SlgUnitData&) = delete;

    void SetServerData(std::shared_ptr<CJsonSlgSoldier> record) { _svr = std::move(record); }
    [[nodiscard]] int64_t UnitId() const { return _id; }
    [[nodiscard]] const std::shared_ptr<CJsonSlgSoldier>& ServerData() const { return _svr; }
    [[nodiscard]] const std::shared_ptr<JCSlgSoldierData>& LocalConfig() const { return _localCfg; }
    /// The row's `id`; 0 without row.
    [[nodiscard]] int32_t TypeId() const;
    /// The record's `type`; 0 without record.
    [[nodiscard]] int32_t Type() const;
    /// The row's troop class (1 tank, 2 infantry, 3 air); 0 without row.
    [[nodiscard]] int32_t UnitType() const;
    /// The row's localized name, looked up once more.
    [[nodiscard]] std::string Name() const;
    /// The name of a soldier row as `Name` gives it.
    [[nodiscard]] static std::string NameOf(const JCSlgSoldierData& row);
    /// The row's `level`, never below 0.
    [[nodiscard]] int32_t Level() const;
    /// The record's healthy `number`, never below 0.
    [[nodiscard]] int32_t Number() const;
    /// Seconds to train one soldier; a time of 0 is read again each time.
    [[nodiscard]] int32_t ProduceOneTime();
    /// The training cost of one soldier, built once; null without row or `prod_cost`.
    [[nodiscard]] std::shared_ptr<JCBuildingCost> Cost();
    /// The cost of raising one soldier a level, built on every read; without `next_lev_cost`
    /// the cached training cost (null before `Cost` was read).
    [[nodiscard]] std::shared_ptr<JCBuildingCost> LevCost() const;
    [[nodiscard]] std::string Icon() const;
    [[nodiscard]] std::string BgQuality() const;
    [[nodiscard]] std::string TypeIcon() const;
    /// The row's `power` times `Number`; the flag changes nothing.
    [[nodiscard]] int64_t Power(bool isUseBuff) const;
    /// The player's building that researches this troop class; null when none.
    [[nodiscard]] std::shared_ptr<BuildingData> GetResearchBuilding() const;

    /// Counts as researched and available.
    bool AcademyUnlock = false;

private:
    int64_t _id = 0;
    std::shared_ptr<CJsonSlgSoldier> _svr;
    std::shared_ptr<JCSlgSoldierData> _localCfg;
    int32_t _produceOneTime = 0;
    std::shared_ptr<JCBuildingCost> _cost;
};

}  // namespace wendle
