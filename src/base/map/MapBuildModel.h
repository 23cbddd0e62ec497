// The home-base grid: conversions between cells, packed positions and world positions on the
// current map, footprints and the ring of cells around them.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "base/map/ClickRect.h"
#include "base/map/IMapDataControl.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector2Int.h"
#include "engine/math/Vector3.h"

namespace wendle {

class AllianceBuildingData;
class BaseMapBuildData;
class BaseMapDisplayData;
class BuildingData;
struct CJsonBuilding;
class IMapDataControl;
class IUnitViewEntity;
class MapGrid;
namespace CEvent {
struct Prebuild;
}

/// Static operations on the grid of the map the map root shows. Without a current map the
/// sizes are the unsized defaults (44 x 54 cells, corner (-4.4, -5.4)).
class MapBuildModel {
public:
    MapBuildModel() = delete;

    /// The state that placement and building interaction keep between touches.
    struct State {
        eng::Vector2Int PreBuildMoveOffset{1, 0};  ///< cell offset of a building about to be placed
        bool BuildingClick = true;                 ///< a tap may pick a building
        bool _isColumnList = false;                ///< the continuous run goes along a column
        int32_t _rotateNumber = 0;                 ///< quarter turns of the run
    };
    /// This process's state (global state: a reset brings back the defaults).
    [[nodiscard]] static State& Static();

    [[nodiscard]] static int32_t GridPixelSize();
    [[nodiscard]] static float GridSize();
    [[nodiscard]] static eng::Vector2 Anchor();
    [[nodiscard]] static uint16_t XNumber();
    [[nodiscard]] static uint16_t YNumber();
    /// The placement grid; null without a sized map.
    [[nodiscard]] static MapGrid* Grid();
    /// The placement grid's corners in iso hundredths; empty without a map.
    [[nodiscard]] static const std::vector<eng::Vector2Int>& MapBoundPoints();
    /// Placement tests for collisions (the map root's switch).
    [[nodiscard]] static bool Collision();

    /// Packed position (world hundredths) of the corner of cell (x, y), snapped to the lattice.
    [[nodiscard]] static eng::Vector2Int MapXYToSPosition(int32_t x, int32_t y);
    /// The cell and cell index of a building's packed position.
    static void SPositionToIndex(const BaseMapBuildData& data, int32_t& x, int32_t& y, int32_t& index);
    /// The same for a bare packed position.
    static void SPositionToIndex(eng::Vector2Int sPosition, int32_t& x, int32_t& y, int32_t& index);
    /// A building's packed position moved by `offset` cells.
    [[nodiscard]] static eng::Vector2Int OffsetSPosition(const BaseMapBuildData& data, eng::Vector2 offset);
    /// World position of the corner of a (possibly fractional) cell.
    [[nodiscard]] static eng::Vector2 MapXYToWorldPosition(float x, float y);
    /// Exact inverse of MapXYToWorldPosition.
    [[nodiscard]] static eng::Vector2 MapWorldPositionToFloatXY(eng::Vector2 worldPosition);
    /// The cell under a world position (floor of the float cell).
    [[nodiscard]] static eng::Vector2Int MapWorldPositionToXY(eng::Vector2 worldPosition);
    /// The n x n cells of a footprint whose far corner is (x, y); for n of 3 or more only the
    /// inner block blocks movement. Empty (and an error log) for n <= 0.
    [[nodiscard]] static PlaceList GetPlaceList(int32_t n, int32_t x, int32_t y);
    /// The same cells without flags.
    [[nodiscard]] static std::vector<eng::Vector2Int> GetPlaceListByAnchor(int32_t n, int32_t x, int32_t y);
    /// The border cells of a building's footprint, first cell repeated at the end.
    [[nodiscard]] static std::vector<eng::Vector2Int> GetPlaceAroundList(const BaseMapBuildData& data);
    /// The corner of a random ring cell of the building (the repeated last entry never drawn).
    [[nodiscard]] static eng::Vector2 GetRandomAroundPosition(const BaseMapBuildData& data);
    /// The world position of a random free cell of the placement grid. The draws are bounded:
    /// after XNumber x YNumber misses the grid is scanned in order, and a grid without a free
    /// cell (or no grid) gives (0, 0) with an error log.
    [[nodiscard]] static eng::Vector2 GetRandomEmptyPosition();
    /// 0 <= x < XNumber and 0 <= y < YNumber.
    [[nodiscard]] static bool XYInMap(eng::Vector2Int xy);
    /// The rectangle of side n cells whose top corner is `anchor`.
    [[nodiscard]] static ClickRect CreateClickRect(eng::Vector2 anchor, int32_t n);

    // ---- placement and search
    /// The placement test of a building on `map` (the current map by default): no strict overlap
    /// with another building, and, except for mines and super-trap bases, inside the bounds.
    [[nodiscard]] static bool BuildingCrossTest(const BaseMapBuildData& target, IMapDataControl* map = nullptr);
    /// Why `target` cannot stand where it is on `map` (the shown map when null): the building it
    /// overlaps or the map edge it crosses; empty when it can. A map without its outline yet is
    /// said so.
    [[nodiscard]] static std::string PlacementFault(const BaseMapBuildData& target, IMapDataControl* map = nullptr);
    /// Tries the cells in order, leaving the packed position at the first one that passes.
    [[nodiscard]] static bool BuildingCrossTestWithIndex(BaseMapBuildData& data,
                                                         const std::vector<eng::Vector2Int>& list);
    /// The ring of radius `offset` around a cell (8 × offset cells, may leave the map); false when
    /// the ring lies outside the map on every side (never for a mine).
    static bool FindCenterSurroundIndex(bool isMine, eng::Vector2Int centerIndex, int32_t maxX, int32_t maxY,
                                        int32_t offset, std::vector<eng::Vector2Int>& result);
    /// The hit test of one click area (strict, in iso space).
    [[nodiscard]] static bool PositionInClickRect(const ClickRect& rect, eng::Vector2 worldPos);
    /// The building a touch hits: the selected one when it is among the hits, else the hit nearest
    /// the viewer; -1 for none or while building clicks are off.
    [[nodiscard]] static int64_t BuildingsClickAreaTest(eng::Vector2 worldPosition, int64_t selectedId);
    /// The map point under the screen centre: a ray of at most 1000 from the game camera against
    /// the colliders tagged "Map"; the zero point without camera or hit.
    [[nodiscard]] static eng::Vector3 ScreenCenterWorldPosition();
    /// A free place for a new building, searched in up to 200 rings around the cell under the
    /// screen centre (the origin when that is off the grid, except for a mine); the packed
    /// position is left at the place found, or at the last cell tried.
    [[nodiscard]] static bool FindEmptyRect(BaseMapBuildData& data);
    /// The same search around a given cell.
    [[nodiscard]] static bool FindEmptyRectAround(BaseMapBuildData& data, eng::Vector2Int cell);
    /// Where a deployed unit lands: a random free cell corner in the 5 × 5 cells around the point.
    [[nodiscard]] static eng::Vector2 DeployLandingPoint(eng::Vector2 worldPosition);
    /// Where a unit can stand near a world point: the point itself moved by up to 0.5 on each
    /// axis when it is free or off the grid, else the corner of a random free cell of the nearest
    /// ring around its cell that has one (cell (-1, -1)'s corner, logged, when none has).
    [[nodiscard]] static eng::Vector2 FindEmptyPosition(eng::Vector2 worldPosition);
    /// A mover's target inside a building is pulled to the building's side that faces the mover
    /// (at `sourcePosition`); any other target comes back unchanged.
    [[nodiscard]] static eng::Vector2 RectifyPointIfObstacle(eng::Vector2 position, eng::Vector2 sourcePosition);
    /// The ghost of a building the player is about to place (id `PlacingId`), with its view, on
    /// the current map. In a continuous run it stands next to the last one, untagged; otherwise
    /// at a free place, tagged. Null (logged) without config, map or free place; the view is
    /// then not left drawn.
    [[nodiscard]] static std::shared_ptr<BaseMapBuildData> PreBuildMapBuilding(const CEvent::Prebuild& e);
    /// Moves the building a drag starts on under the finger at cell `dragXY` and shows whether
    /// it may stand there; every building becomes selectable.
    static void SetBuildingBeginDragPosition(BaseMapBuildData& selectMapBuild, eng::Vector2Int dragXY);
    /// Keeps the last drag direction as one step along its longer axis (a tie goes to y).
    static void SetPreBuildMoveOffset(eng::Vector2Int moveOffset);
    [[nodiscard]] static eng::Vector2Int PreBuildMoveOffset() { return Static().PreBuildMoveOffset; }

    // ---- straight lines of walls and mines ----
    using BuildList = std::vector<std::shared_ptr<BaseMapBuildData>>;
    /// The first building of kind `ty` (dictionary order) whose cell is `xy`; null when none.
    [[nodiscard]] static std::shared_ptr<BaseMapBuildData> FindMapBuildDataByXY(eng::Vector2Int xy, int32_t ty);
    /// The unbroken line of kind `ty` through `xy`: along y when that holds more than the cell
    /// itself, else along x; low cells first.
    [[nodiscard]] static BuildList FindWallListByXY(eng::Vector2Int xy, int32_t ty);
    /// The wall line through a wall; null for any other building. Starts a new turn count.
    [[nodiscard]] static std::shared_ptr<BuildList> FindWallList(const BaseMapBuildData& wall);
    /// The line of its own kind through a wall or a mine; null for any other building.
    [[nodiscard]] static std::shared_ptr<BuildList> FindSameBuildingList(const BaseMapBuildData& buildData);
    /// Turns the handler's selected line a quarter around its selected building, marks the
    /// whole line overlapping when any member cannot stand, and leaves the handler waiting for
    /// the player to confirm the group move.
    static void RotateBuildingList();

    // ---- looks and tip actions ----
    /// Brings one building's look in step with its state: its view state, a mine's filled
    /// frame, a metal store's fill frame and a defence platform's angle.
    static void ChangeBuildingViewState(int64_t id);
    /// The same for a record of any map.
    static void ChangeBuildingViewState(BaseMapBuildData& record);
    /// The same for every building of the map.
    static void ChangeBuildingViewState();
    /// A tap on a producing building whose tip offers the collection: collects when the store
    /// has room (true), else says there is no room (false).
    [[nodiscard]] static bool HandleCollectResource(int64_t id);
    /// A tap on the radio tower whose tip offers alliance help asks for it (true).
    [[nodiscard]] static bool HandleAllianceHelp(int64_t id);

    // ---- requests of the selected building or line ----
    /// Takes a cost from the running metal and oil (each kept at 0 or above) and gives what is
    /// missing of each.
    static void CalculateRes(int64_t costR1, int64_t costR2, int64_t& bagR1, int64_t& bagR2, int64_t& moreNeedR1,
                             int64_t& moreNeedR2);
    /// Upgrades every wall of the selected line that can go up a level with one request:
    /// `upgradeType` 1 pays everything with credits after a confirmation, 0 buys what is
    /// missing first. A line with a wall upgrading sends nothing.
    static void ReqUpgradeWallList(int32_t upgradeType);
    /// Mounts the turret of research `academyId` on the selected platform.
    static void PlatformEquipTurret(int64_t academyId);
    static void PlatformCancelEquipTurret();
    /// Finishes the selected platform's mounting with credits.
    static void PlatformCompletedEquipTurret();
    /// Overloads the selected power station and explains what that does.
    static void OverloadBuilding();
    static void CancelOverloadBuilding();
    /// Starts the opponent search; a protected player is asked first, since searching ends the
    /// protection.
    static void FindEnemy();
    /// Pulses a view's scale without end (the previous pulse stops).
    static void DoScale(const std::shared_ptr<IUnitViewEntity>& unitViewEntity);

    // ---- tutorial ----
    /// Takes a tutorial building off the map: its widgets, tags, selection, record and view.
    /// Puts a tutorial building on the map: its record joins the player's buildings (once), and
    /// it stands with its view in the "static" state. Null without a record, a map or the
    /// building's art and row.
    static std::shared_ptr<BaseMapBuildData> AddGuideMapBuild(const std::shared_ptr<CJsonBuilding>& info);
    static void RemoveGuideMapBuild(int64_t id);
    /// Shows or hides the selection arrows at a building of the current map.
    static void SelectMapBuild(int64_t id, bool select);
    /// Asks the overlay for the tutorial's time bar over a building (`CEvent.OpenGuideTimeBar`).
    static void ShowTimeBar(int64_t id, int32_t remainTime);
    /// The building's time bar, when it has one, shows `remainTime` of a tutorial timer of 1.
    static void SetTimeBar(int64_t id, int32_t remainTime);

    // ---- building pushes and the walkers ----
    /// A new building: `CEvent.BuildSuccess`, then its look and widgets.
    static void OnBuildingAdd(const std::shared_ptr<BuildingData>& buildData);
    /// A changed building: its look and widgets.
    static void OnBuildingChange(const std::shared_ptr<BuildingData>& buildData);
    /// A removed building leaves the map with its view.
    static void OnBuildingDelete(const std::shared_ptr<BuildingData>& buildingData);
    /// A changed alliance-city building: its look, then its level-up sparkle and time bar.
    static void OnAllianceBuildingChange(const std::shared_ptr<AllianceBuildingData>& buildData);
    /// Walkers go to a building whose upgrade runs, or are released when it no longer does;
    /// walls and mines get none.
    static void ConstructBehaviourCheck(const std::shared_ptr<BuildingData>& eData);
    /// The walkers nearest the building first (distances less than a unit apart count as
    /// equal and keep their order); empty when the building is not on the map.
    [[nodiscard]] static std::vector<std::shared_ptr<BaseMapDisplayData>> FindNearestDisplayData(int64_t buildingId,
                                                                                                 eng::Vector2 source);
    /// Does nothing.
    static void CollectBehaviourCheck() {}
};

}  // namespace wendle
