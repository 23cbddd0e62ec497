// Which overlay widgets the buildings and units of the current map show: time, repair,
// production and curing bars, the one tip icon, the power station's smoke, the level-up sparkle,
// the range circle of a selected building and the scrap dialog of selected vehicles.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "config/legacy/BaseUiEnums.gen.h"
#include "engine/math/Vector2.h"

namespace wendle {

class AllianceBuildingData;
class BaseMapBuildData;
class BaseMapUnitData;
class BuildingCircle;
class BuildingData;
class TurretsData;
class UnitData;

/// Static: its only state is the registered range circle. It never makes widgets: it fires the
/// `CEvent.Open…` events with the record, and closes a widget through the record.
class MapUIModel {
public:
    using BuildRef = std::shared_ptr<BaseMapBuildData>;

    /// The record of the building on the current map, refreshed when it and its model exist.
    static void HandleBuildingUIChange(int64_t buildingId);
    /// Time bar, repair bar, level-up sparkle, then the tips of this one record.
    static void HandleBuildingUIChange(const std::shared_ptr<BuildingData>& buildData, const BuildRef& mapBuildingData);
    /// An alliance-city building: level-up sparkle, then its time bar while its upgrade runs.
    static void HandleBuildingUIChange(const std::shared_ptr<AllianceBuildingData>& buildData,
                                       const BuildRef& mapBuildingData);
    /// The tips of `mapList` (every record of the current map when null), then the power and
    /// collect pass over every record.
    static void GlobalTipCheck(const std::vector<BuildRef>* mapList);
    /// Opens or closes a tip on the map record of `buildingData`; nothing without a map or record.
    static void OpenTip(bool isOpen, const std::shared_ptr<BuildingData>& buildingData, UITipType t);
    /// The squad tip `t`: open while the building's world-map soldier batch waits to be collected.
    static void OnSlgUnitFinishTip(const BuildRef& mapBuildData, UITipType t);
    /// The research bars of every research building, and the mine bar of the mine factory.
    static void OnResearchAcademyCheck();
    /// The recycling station's rule for one record; other kinds are left alone.
    static void CheckWaitingForRescue(const BuildRef& mapBuildData);
    /// The stance tip of a unit.
    static void HandleUnitUIChange(const std::shared_ptr<UnitData>& unitData,
                                   const std::shared_ptr<BaseMapUnitData>& mapUnitData);
    /// The replacement timer of a turret's platform, and its look.
    static void HandleTurretUIChange(const std::shared_ptr<TurretsData>& data);

    /// The overlay has loaded: bars, research, tips, unit stances, then walkers to every building
    /// under construction.
    static void OnMapSceneUILoaded();
    static void BuildingBarCheck();
    static void UnitStatusTipCheck();
    static void DisplayAICheck();

    // ---- the range circle
    /// Registers the scene's range circle (null clears it).
    static void RefBuildingCircle(BuildingCircle* circle);
    /// Hides the circle, then shows it around the record when asked and the building has a range.
    static void SetBuildingCircle(bool visible, const BuildRef& mapBuild);
    static void SetBuildingCircleVisible(bool visible);
    static void SetBuildingCircle(eng::Vector2 worldPosition, eng::Vector2 scale);
    /// Half width and half height, in world units, of the iso diamond of a range in pixels.
    [[nodiscard]] static eng::Vector2 ConvertCircle(float viewRange);

    /// The scrap dialog for the vehicles of the current selection.
    static void ShowRecycleDialog();
    /// The vehicles (group 2) of the current unit selection, in selection order.
    [[nodiscard]] static std::vector<int64_t> SelectedVehicles();

private:
    static void _ShowTimeBar(const std::shared_ptr<BuildingData>& buildData, const BuildRef& record);
    static void _ShowHpBar(const std::shared_ptr<BuildingData>& buildData, const BuildRef& record);
    static void _UpgradeEndCheck(const BuildRef& record);
    static void _ShowCuringBar(const BuildRef& record, bool open);
    static void _OpenTip(bool isOpen, const BuildRef& record, UITipType type);
    static void _CloseCurrentTip(const BuildRef& record);
    static void _OpenSmoke(bool isOpen, const BuildRef& record, int32_t smokeType);
    static bool _ResourceTip(const BuildRef& record);
    static void _OnFullTip(bool isFull, const BuildRef& record);
    static void _OnGroundProduceTip(const BuildRef& record, UITipType type);
    static void _OnAirPortTip(const BuildRef& record);
    static void _OnMineFactoryTip(const BuildRef& record);
    static void _OnResearchAcademyCheck(const BuildRef& record);
    static void _OnProduceCheck(const BuildRef& record);
    static void _OnProduceMineCheck(const BuildRef& record);
    static void _OnHeroArenaTip(const BuildRef& record);
    static void _OnHeroAltarTip(const BuildRef& record);
    static void _OnHeroBaseTip(const BuildRef& record);
    static void _OnLabTip(const BuildRef& record);
    static void _OnOverloadBuildingTip(const BuildRef& record);
    static void _OnAllianceTip(const BuildRef& record);
    static void _OnWaitingForRescue(const BuildRef& record);
    static void _OnPowerLessTip(const BuildRef& record);
    [[nodiscard]] static bool _OnLabCheck(const BuildRef& record);
    static void _TipsOf(const BuildRef& record);
    /// The tips of `list`, then the power and collect pass over `all` (every record of the current map): one
    /// record's check needs no list of its own.
    static void TipPass_(std::span<const BuildRef> list, const std::vector<BuildRef>& all);
};

}  // namespace wendle
