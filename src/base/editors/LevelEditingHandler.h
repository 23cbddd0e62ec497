// The level editor's input: the base map's gestures, plus inserting, deleting, binding and
// levelling the level's objects, all on the map's own copy of the level record.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "base/editors/UILevelEditingInfoType.h"
#include "base/input/BaseMapHandler.h"

namespace wendle {

struct CJsonPlayer;

/// The level editor's input handler. It sends nothing to a server: every change goes into the
/// map's copy of the level and the map objects drawn from it.
class LevelEditingHandler : public BaseMapHandler {
public:
    using InfoType = UILevelEditing_InfoType;

    explicit LevelEditingHandler(IMapCommon* mapCommon);

    /// Camera, gestures and markers, and the editor's subscriptions in their order.
    void Initialize(IMapCommon* mapCommon) override;
    /// Commits a dragged building or group into the level record; a move back onto its own cell fails.
    void HandleLastState() override;
    /// Makes the record of the confirmed building and announces it as added.
    void OnConfirmBuild(const BuildRef& data) override;
    /// The confirmed building takes its id and record, is fixed on the grids and ends the insertion.
    void OnCreateBuildingSuccess(const CEvent::BuildSuccess& e) override;
    /// Takes the building off the map and ends the insertion.
    void OnCancelPreBuild(const BuildRef& data) override;

    /// Puts the buildings' positions into the level record (packed x, negated packed y).
    void SyncBuildingPosition(const std::vector<BuildRef>& list);

    // ---- the editor's events
    void OnSetEditingItem(InfoType t, int32_t configId, int32_t level);
    /// Starts inserting the chosen item; refused while another insertion is under way.
    void OnInsertItem();
    /// Deletes what is selected, by the handler's state.
    void OnDeleteItem();
    void OnInsertFinish() { _inserting = false; }
    /// Where a level is stored is not decided yet: the request is taken and nothing happens.
    void OnSaveLevelData(const std::string& fileName);
    /// Where a level is read from is not decided yet: the request is taken and nothing happens.
    void OnLoadLevelData(const std::string& levelName);
    /// Whether the repairs run on request is not decided yet: nothing happens.
    void OnFixEditingLevels();
    void OnLevelHeroAdd(int64_t buildingId);
    void OnLevelHeroDelete(int64_t buildingId);
    void OnLevelSetHeroLevel(int64_t buildingId, int32_t level);
    void OnLevelSetHeroStar(int64_t buildingId, int32_t star);
    void OnLevelTurretAdd(int64_t buildingId);
    void OnLevelTurretChange(int64_t buildingId);
    void OnLevelTurretSetLevel(int64_t buildingId, int32_t level);
    void OnAddBuildingUnit(int64_t buildingId);
    void OnRemoveBuildingUnit(int64_t buildingId, int64_t unitId);
    void OnSetBuildingUnitLevel(int64_t buildingId, int32_t level);
    /// A record with more expansions asks the map to grow (which the editor's map refuses).
    void OnPlayerDataUpdate(const std::shared_ptr<CJsonPlayer>& player);

    // ---- the selection, as the editor screens set it
    [[nodiscard]] InfoType SelectType() const { return _selectType; }
    [[nodiscard]] int32_t SelectConfigId() const { return _selectConfigId; }
    [[nodiscard]] int32_t LevelInfo() const { return _levelInfo; }
    [[nodiscard]] bool Inserting() const { return _inserting; }

private:
    void DeleteSelectedBuilding();
    void DeleteUnits(const std::vector<int64_t>& ids);
    // Selects the base building again with every option on, so its info panels refresh.
    void Reselect(int64_t buildingId);

    InfoType _selectType = InfoType::none;  // kind of item chosen in the editor's list
    int32_t _selectConfigId = 0;            // config id of the chosen item
    int32_t _levelInfo = 0;                 // level attached to the chosen item (mines)
    bool _inserting = false;                // an insertion is under way
};

}  // namespace wendle
