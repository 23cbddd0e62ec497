// The input of the defence-layout editor: the player rearranges the own base and places the
// defending units on it; every change stays local until the deploy dialog asks for the save.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "base/input/BaseMapHandler.h"
#include "engine/math/Vector2.h"

namespace wendle {

class BaseMapUnitData;
struct CJsonBuilding;
struct CJsonUnit;

/// The handler of the base map in its editor mode. Building moves are committed on the map
/// without a request and remembered with the units placed, for the one save at the end.
class BattleEditorHandler : public BaseMapHandler {
public:
    using BuildingChanges = std::map<int64_t, std::shared_ptr<CJsonBuilding>>;
    using UnitChanges = std::map<int64_t, std::shared_ptr<CJsonUnit>>;

    /// What the deploy dialog's unit cells show when no unit type is chosen.
    static constexpr int32_t kNoUnitType = -100;

    explicit BattleEditorHandler(IMapCommon* mapCommon);

    /// The dialog's events, the camera, the gestures and the markers; the population limit with
    /// the VIP bonus while the player has a VIP level.
    void Initialize(IMapCommon* mapCommon) override;
    void OnMouseUp(MouseEvent e) override;
    /// The base tap first; a tap it leaves places one unit of the chosen type.
    bool OnMouseClick(MouseEvent e) override;
    void OnLongPress(MouseEvent e) override;
    void OnDrag(MouseEvent e) override;
    /// Selects without collecting, asking for help or a rally flag, and clears the chosen type.
    void SelectingBuild(int64_t id, bool collectResource, bool sendAllianceHelp, bool fireMsg, bool setState,
                        bool cachePosition, bool setArrowTip) override;
    /// Commits a pending building move on the map only, remembering it for the save.
    void HandleLastState() override;

    /// Places one unit of the chosen type at the landing point of `point`.
    void ClickDeployUnit(eng::Vector2 point);
    /// One step of a hold: a unit about every `_delayTime` seconds.
    void ContinueDeployUnit(eng::Vector2 point);
    /// The first unit record of `type`, in the map's order, not yet placed; null when none.
    [[nodiscard]] std::shared_ptr<BaseMapUnitData> GetMapUnitByType(int32_t type);
    void DeployUnitDisplay(const std::shared_ptr<BaseMapUnitData>& unit, eng::Vector2 position);
    /// Writes the unit's cached place, angle and status into its server record in `_unitChange`,
    /// or drops its entry once it is no longer placed.
    void SyncUnitChange(const std::shared_ptr<BaseMapUnitData>& unit);
    void SyncAllUnitChange();
    /// Writes the buildings' packed positions into their server records in `_buildingChange`.
    void SyncBuildingChange(const std::vector<BuildRef>& list);

    // ---- the deploy dialog's events ----
    void OnSelectDeployType(const CEvent::SelectDeployType& e);
    void OnUnDeployUnit(const CEvent::UnDeployUnit& e);
    void OnSetUnitStatus(const CEvent::SetUnitStatus& e);
    void OnSaveEditor(const CEvent::SaveEditorMap& e);
    void OnUnitAllIn(const CEvent::UnitAllIn& e);

    /// The per-frame update of the map's units and heroes while the editor is shown.
    void UpdateBattleEditorData();

    // ---- accessors ----
    [[nodiscard]] const BuildingChanges& BuildingChange() const { return _buildingChange; }
    [[nodiscard]] const UnitChanges& UnitChange() const { return _unitChange; }
    [[nodiscard]] int32_t SelectedType() const { return _selectedType; }
    [[nodiscard]] bool TypeDeployOver() const { return _typeDeployOver; }
    [[nodiscard]] int32_t MaxPopulation() const { return _maxPopulation; }
    [[nodiscard]] int32_t CurPopulation() const { return _curPopulation; }
    [[nodiscard]] bool IsLongPressing() const { return _isLongPressing; }

private:
    BuildingChanges _buildingChange;  // server records of the buildings moved, by id
    UnitChanges _unitChange;          // server records of the units placed, by id
    int32_t _selectedType = -1;       // unit type chosen for placing; -1 for none
    bool _typeDeployOver = false;     // no unplaced unit of the chosen type is left
    float _delayTime = 0.1f;          // seconds between two units of a hold
    float _curTime = 0;               // seconds gathered toward the next unit of a hold
    int32_t _maxPopulation = 0;       // the population limit
    int32_t _curPopulation = 0;       // population of the units placed since the editor opened
    bool _isLongPressing = false;     // a hold is placing units
};

}  // namespace wendle
