// What the battle asks of the loaded battle map: its path grid, its deploy edge and the hero
// arena's deploy points, stances and lanes.
#pragma once

#include <cstdint>
#include <memory>
#include <span>

#include "ecs/core/Ellipse.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace wendle {

class BaseMapBuildData;
struct CJsonPlayer;

/// The map scene root as the battle sees it; the map fills it while a battle map is loaded.
class BattleMapPort {
public:
    virtual ~BattleMapPort() = default;

    // ---- the battle's map ----
    /// Builds the battle map (the guide map for `mode` 9999) of the defender's record: its grid, and
    /// every standing defender building made a battle unit; it also gives navigation the map's path
    /// grid. False when no map is built here: the battle then places the buildings itself.
    virtual bool InitBattleMap(const std::shared_ptr<CJsonPlayer>& defender, int mode) {
        (void)defender;
        (void)mode;
        return false;
    }

    // ---- the path grid ----
    /// The map has a path grid.
    [[nodiscard]] virtual bool HasGrid() const = 0;
    /// The grid's rectangle in isometric coordinates.
    [[nodiscard]] virtual eng::Rect GridRectIso() const = 0;
    /// The grid cell of a world point; false off the grid.
    [[nodiscard]] virtual bool WorldPositionToGridIndex(eng::Vector2 position, int& index) const = 0;
    /// The defender instance id of the building on the cell; 0 or less for none.
    [[nodiscard]] virtual int64_t GetGridObstacleId(int index) const = 0;

    // ---- the deploy edge ----
    /// The map draws the battle edge.
    [[nodiscard]] virtual bool IsRenderBattleEdge() const = 0;
    /// The world point lies inside the drawn edge (where deploying is forbidden).
    [[nodiscard]] virtual bool PositionInEdge(eng::Vector2 position) const = 0;
    /// Shows the forbidden area for `seconds`.
    virtual void RenderMapAreaByLifeTime(bool show, float seconds) = 0;

    // ---- the retreat area and the map's buildings ----
    /// The map's retreat area; false when the map has none.
    [[nodiscard]] virtual bool TryGetRetreatArea(Ellipse& area) const {
        (void)area;
        return false;
    }
    /// Shows or hides the retreat area.
    virtual void RenderRetreatArea(bool show) { (void)show; }
    /// Takes the fallen building `instanceId` off the map (and its view with `destroyView`);
    /// nothing for a building the map does not hold.
    virtual void RemoveBuilding(int64_t instanceId, bool destroyView) { (void)instanceId, (void)destroyView; }
    /// The map's record of the building `instanceId`; null when the map has none.
    [[nodiscard]] virtual std::shared_ptr<BaseMapBuildData> GetMapBuildData(int64_t instanceId) const {
        (void)instanceId;
        return nullptr;
    }

    // ---- the defender's base ----
    /// The defender's base produces the power it uses (its armed buildings fight at full attack).
    [[nodiscard]] virtual bool IsPowerEnough() const { return true; }

    // ---- the map camera ----
    /// Allows or blocks the player's panning of the map camera.
    virtual void SetEnableMovePosition(bool enable) { (void)enable; }
    /// The player is dragging the map camera.
    [[nodiscard]] virtual bool CameraIsDragMoving() const { return false; }

    // ---- the hero arena ----
    [[nodiscard]] virtual std::span<const eng::Vector2> LeftDeployPoints() const = 0;
    [[nodiscard]] virtual std::span<const eng::Vector2> RightDeployPoints() const = 0;
    [[nodiscard]] virtual eng::Vector2 GetStancePoint(int stanceIndex, bool isAttacker) const = 0;
    /// The way points of lane `lane` (0..2); empty for another lane.
    [[nodiscard]] virtual std::span<const eng::Vector2> WayPoints(int lane) const = 0;
    /// Where a side's tower stands (the left base for the attacker, the right for the defender).
    [[nodiscard]] virtual eng::Vector2 ArenaBasePoint(bool isAttacker) const {
        (void)isAttacker;
        return {};
    }

    /// The installed map; null while no battle map is loaded.
    [[nodiscard]] static BattleMapPort* Current();
    /// Installs `map` (null: none).
    static void Install(std::shared_ptr<BattleMapPort> map);
};

}  // namespace wendle
