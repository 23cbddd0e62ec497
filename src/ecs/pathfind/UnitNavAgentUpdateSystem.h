// The system that moves units by their navigation agents.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ecs/Movement.gen.h"
#include "ecs/pathfind/AStartPathProxy.h"  // (sic)
#include "ecs/pathfind/FindResult.h"
#include "ecs/pathfind/IGrid.h"
#include "engine/ecs/Entity.h"
#include "engine/ecs/System.h"
#include "engine/math/Vector2.h"

namespace wendle {

/// How navigation finds its paths.
enum class NavAgentStyle : int32_t {
    Disable = 0,  ///< nothing happens
    Grid = 1,     ///< grid search; needs a grid
    NoGrid = 2,   ///< straight lines
};

/// A wall crossed by a path found in this step.
struct ChangeTargetToWallInfo {
    int64_t wallId = 0;       ///< the wall's obstacle tag: its instance id
    eng::ecs::Entity source;  ///< the unit whose path crosses it
    bool isMoveTo = false;    ///< copied from the request
};

/// One processed request of a step, for diagnostics.
struct NavAgentDebugInfo {
    int32_t uniqueId = 0;
    bool stopNavAgentAndReset = false;
    bool stopNavAgentOnly = false;
    bool navAgentEnable = false;
    bool hasWall = false;
    FindResult result = FindResult::StartIsEnd;
};

/// The parts of a waypoint move: the turn and the straight move toward `end`.
struct NavStateFreshJob {
    static void SetMoveTo(eng::Vector2 start, eng::Vector2 end, int32_t angle, bool isLastPoint, bool hasBrakeDis,
                          RotateRequest& rotateRequest, LinearMoveRequest& linearMoveRequest);
};

/// Turns navigation requests into waypoints (grid search or straight line), then leads each unit
/// from waypoint to waypoint through turn and straight-move requests; in a fight an attacker whose
/// path crosses a wall is set on that wall. Runs in `GameLogicBeforeBattleGroup` after
/// `DestroyByTimelineSystem`.
class UnitNavAgentUpdateSystem final : public eng::ecs::SystemBase {
public:
    /// The live system; null when none exists.
    [[nodiscard]] static UnitNavAgentUpdateSystem* Instance();

    /// Stores the style and grid; a grid is applied with `SetGrid`.
    void EnterBattle(NavAgentStyle style, IGrid* grid);
    /// Points the path finder at `grid`'s nodes and sets the style to `Grid`; null only marks the
    /// finder as without a grid. A map that disposes its grid hands over the replacement or null first.
    void SetGrid(IGrid* grid);

    [[nodiscard]] NavAgentStyle Style() const { return __style; }
    /// The grid the path finder reads; null without one.
    [[nodiscard]] IGrid* Grid() const { return __grid; }
    /// This step's diagnostic records (emptied at the end of every step).
    [[nodiscard]] const std::vector<NavAgentDebugInfo>& DebugCollect() const { return __debugCollect; }

protected:
    void OnCreate() override;
    void OnDestroy() override;
    void OnUpdate() override;

private:
    void Requests();
    void Walls();
    void Refresh();

    eng::ecs::Query* __navRequestQuery = nullptr;
    eng::ecs::Query* __navStateFreshQuery = nullptr;
    std::vector<ChangeTargetToWallInfo> __triggerWallList;
    IGrid* __grid = nullptr;
    NavAgentStyle __style = NavAgentStyle::Disable;
    AStartPathProxy __pathFindProxy;  ///< the path finder with its grid snapshot (sic)
    std::vector<NavAgentDebugInfo> __debugCollect;
    std::string __debugLogSb;
    std::vector<eng::Vector2> path_;  // the search's list, kept between steps
};

}  // namespace wendle
