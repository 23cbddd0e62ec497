// Navigation agents: requests to waypoints, walls crossed, and waypoint to waypoint moves.
#include "ecs/pathfind/UnitNavAgentUpdateSystem.h"

#include <span>
#include <string>

#include "ecs/battle/BattleUnit.gen.h"
#include "ecs/core/BattleWorldHook.h"
#include "ecs/core/ECSHelper.h"
#include "ecs/core/mathtool.h"
#include "ecs/factory/UnitCommandProcessor.h"
#include "ecs/Lifetime.gen.h"
#include "ecs/Placement.gen.h"
#include "ecs/UnitState.gen.h"
#include "engine/core/Log.h"

namespace wendle {
namespace {

// Turns navigation requests into waypoint lists and walks units along them. A step has three
// passes: Requests searches a path or drops one and sets the agent's state, Walls redirects
// attackers whose path met a wall, and Refresh turns the state into turn and straight-move
// requests. The passes share the agent state, the waypoint lists and the wall list, which lasts
// one step. Searches work in iso space while waypoints and moves are in world space, hence the two
// conversions here. Under the Grid style nothing runs until SetGrid has supplied a grid.
eng::Vector2 IsoToWorld(eng::Vector2 p) { return {p.x - p.y, (p.x + p.y) / 2}; }
eng::Vector2 WorldToIso(eng::Vector2 p) { return {p.y + p.x / 2, p.y - p.x / 2}; }

}  // namespace

UnitNavAgentUpdateSystem* UnitNavAgentUpdateSystem::Instance() { return WorldSystem<UnitNavAgentUpdateSystem>(); }

// Fills both requests for one leg. Only the last leg may stop or brake; on earlier legs
// keepSpeedArrived is set, so a unit is not asked to halt at each corner.
void NavStateFreshJob::SetMoveTo(eng::Vector2 start, eng::Vector2 end, int32_t angle, bool isLastPoint,
                                 bool hasBrakeDis, RotateRequest& rotateRequest, LinearMoveRequest& linearMoveRequest) {
    const int32_t heading = mathtool::angle(start, end);
    // The turn request is replaced whole, whereas the move request below is written field by
    // field, so its fields not named here keep their values.
    rotateRequest = RotateRequest{heading, true};
    linearMoveRequest.enable = true;
    linearMoveRequest.keepSpeedArrived = !isLastPoint;
    linearMoveRequest.hasBrakeDis = isLastPoint && hasBrakeDis;
    linearMoveRequest.angleOffset = mathtool::angleOffset(heading, angle, true);
    linearMoveRequest.startPosition = start;
    linearMoveRequest.endPosition = end;
}

void UnitNavAgentUpdateSystem::OnCreate() {
    __navRequestQuery = &GetQuery(eng::ecs::QueryDesc()
                                      .With<Position, Rotate, NavAgentRequest, NavAgentStatus, NavAgentWaypoint>()
                                      .Without<ForbidAction>());
    // LinearMoveStatus is not required here, so Refresh has to test for it per block. Units with
    // CustomNavRequest still get paths from the first query, but this system does not turn those
    // paths into moves.
    __navStateFreshQuery = &GetQuery(eng::ecs::QueryDesc()
                                         .With<Position, Rotate, LinearMoveRequest, RotateRequest, NavAgentStatus>()
                                         .Without<CustomNavRequest, ForbidAction>());
    __pathFindProxy.Initialize();
}

void UnitNavAgentUpdateSystem::OnDestroy() {
    __triggerWallList = {};
    __debugCollect = {};
    __pathFindProxy.Uninitialize();
}

void UnitNavAgentUpdateSystem::EnterBattle(NavAgentStyle style, IGrid* grid) {
    __grid = grid;
    __style = style;
    // SetGrid must come after the style is stored, since it sets the style to Grid; the style
    // passed in therefore lasts only when the grid is null.
    if (grid) {
        SetGrid(grid);
    }
}

void UnitNavAgentUpdateSystem::SetGrid(IGrid* grid) {
    __grid = grid;
    // The style is kept on null: under Grid, OnUpdate then returns early, while NoGrid goes on
    // with straight lines.
    if (!grid) {
        __pathFindProxy.gridAvailable = false;
        __pathFindProxy.grid.Dispose();
        return;
    }
    GridNative& g = __pathFindProxy.grid;
    // The snapshot shares the grid's node block but copies its measures. Costs and obstacles
    // written to the nodes are seen by the next search, but a new block or size needs another
    // call.
    g.nodes = grid->GetPtr();
    g.total = grid->Total();
    g.gridSize = grid->GridSize();
    g.mapSize = grid->MapSize();
    g.anchor = grid->Anchor();
    g.rect = grid->GridRect();
    __pathFindProxy.gridAvailable = true;
    __style = NavAgentStyle::Grid;
}

void UnitNavAgentUpdateSystem::OnUpdate() {
    if (__style == NavAgentStyle::Disable || (__style == NavAgentStyle::Grid && !__pathFindProxy.gridAvailable)) {
        return;  // requests stay pending
    }
    // The order matters: Requests fills the wall list that Walls reads, and a StartMove set by
    // Requests is picked up by Refresh in the same step. The lists are emptied last, so no wall is
    // handled twice.
    Requests();
    Walls();
    Refresh();
    __triggerWallList.clear();
    __debugCollect.clear();
}

void UnitNavAgentUpdateSystem::Requests() {
    using State = NavAgentStatus::State;
    __navRequestQuery->ForEachBlock([this](eng::ecs::BlockView& b) {
        const auto positions = b.Read<Position>();
        auto requests = b.Write<NavAgentRequest>();
        auto statuses = b.Write<NavAgentStatus>();
        // Neither component is part of the query. A unit without ConfigID is treated as a ground
        // unit, and one without UniqueID is recorded with id 0.
        const ConfigID* ids = b.Has<ConfigID>() ? b.Read<ConfigID>().data() : nullptr;
        const UniqueID* uniques = b.Has<UniqueID>() ? b.Read<UniqueID>().data() : nullptr;
        const auto entities = b.Entities();
        for (uint32_t i = 0; i < b.Count(); ++i) {
            NavAgentRequest& req = requests[i];
            NavAgentStatus& st = statuses[i];
            const int32_t uniqueId = uniques ? uniques[i].id : 0;
            if (req.enable && req.stopNavAgentAndReset) {
                // A move and a reset at once: the reset wins, and the rest of the step goes on.
                eng::Logger::Write(eng::LogType::Error,
                                   "ForEachForNavAgentGroup request.enable=true and request.stopNavAgent=true");
                req.enable = false;
            }
            if (req.enable) {
                auto waypoints = b.WriteList<NavAgentWaypoint>(i);
                // The old path goes before the search, so a failed search leaves no waypoints
                // behind.
                waypoints.clear();
                const bool air =
                    ids && (ids[i].group == ItemGroup::ArmyAirForce || ids[i].group == ItemGroup::HeroAirForce);
                // Air units skip the search and get the target as their single waypoint, with no
                // wall or diagnostic record.
                if (air) {
                    waypoints.push_back(NavAgentWaypoint{req.pointIsIso ? IsoToWorld(req.point) : req.point});
                    st.state = State::StartMove;
                    st.totalWaypoint = 1;
                    st.indexWaypoint = 0;
                } else {
                    // The search takes iso points: world (4, 1) becomes iso (3, -1), and
                    // IsoToWorld gives (4, 1) back. The start, centerIso, is derived by
                    // UnitCenterFlushSystem, which runs last in this group, so it dates from the
                    // previous flush.
                    const eng::Vector2 target = req.pointIsIso ? req.point : WorldToIso(req.point);
                    const PathFindOut r =
                        __style == NavAgentStyle::Grid
                            ? __pathFindProxy.FindPath2D(positions[i].centerIso, target, path_)
                            : AStartPathProxy::FindPathWithNoGrid(positions[i].centerIso, target, path_);
                    if (r.result == FindResult::Find && !path_.empty()) {
                        // The list runs from goal to start, so it is read backwards without its
                        // last entry, the start itself. With 4 points, k goes 2, 1, 0 and the unit
                        // gets 3 waypoints, path_[0] being the final one.
                        for (size_t k = path_.size() - 1; k-- > 0;) {
                            waypoints.push_back(NavAgentWaypoint{IsoToWorld(path_[k])});
                        }
                        st.indexWaypoint = 0;
                        st.totalWaypoint = static_cast<int32_t>(path_.size()) - 1;
                        st.state = State::StartMove;
                    } else {
                        // Without a path the unit counts as arrived, so Refresh reports an arrival
                        // instead of leaving the unit waiting.
                        st.state = State::Arrived;
                    }
                    // Recorded whatever the search result was. The order change itself waits for
                    // Walls, when the walk over the blocks is over.
                    if (r.firstWall > 0) {
                        __triggerWallList.push_back({r.firstWall, entities[i], req.isMoveTo});
                    }
                    NavAgentDebugInfo info;
                    info.uniqueId = uniqueId;
                    info.navAgentEnable = true;
                    info.result = r.result;
                    info.hasWall = r.firstWall > 0;
                    __debugCollect.push_back(info);
                }
                req.enable = false;
            }
            // Both stops drop the path and record themselves; only the state they leave differs.
            auto stop = [&](State to, bool NavAgentDebugInfo::*flag) {
                b.WriteList<NavAgentWaypoint>(i).clear();
                st.state = to;
                st.totalWaypoint = 0;
                st.indexWaypoint = 0;
                NavAgentDebugInfo info;
                info.uniqueId = uniqueId;
                info.*flag = true;
                __debugCollect.push_back(info);
            };
            // ManualDisable makes Refresh reset the unit's LinearMoveStatus to its defaults before
            // the state falls to None.
            if (req.stopNavAgentAndReset) {
                stop(State::ManualDisable, &NavAgentDebugInfo::stopNavAgentAndReset);
                req.stopNavAgentAndReset = false;
            }
            // Leaves None at once, so Refresh does not touch the move status. This test comes
            // last: with both flags set, None is what remains, and a path found just above is
            // dropped again.
            if (req.stopNavAgentOnly) {
                stop(State::None, &NavAgentDebugInfo::stopNavAgentOnly);
                req.stopNavAgentOnly = false;
            }
        }
    });
}

void UnitNavAgentUpdateSystem::Walls() {
    BattleWorldHook* battle = BattleWorldHook::Instance();
    if (__triggerWallList.empty() || !battle) {
        return;
    }
    eng::ecs::EntityManager& em = Entities();
    for (const ChangeTargetToWallInfo& info : __triggerWallList) {
        // Handling an earlier record may have changed the world, so the unit is checked again
        // here; units without AttackerTag keep their path.
        if (!em.Exists(info.source) || !em.HasComponent<AttackerTag>(info.source)) {
            continue;
        }
        const eng::ecs::Entity wall = battle->GetEntity(info.wallId, false);
        if (!em.Exists(wall) || !em.HasComponent<HP>(wall)) {
            continue;
        }
        // Only a standing MoveTo or Attack order makes the wall attack a forced one; no order or
        // another command gives false.
        const ManualOrder* order = em.TryGetComponent<ManualOrder>(info.source);
        const bool isForce =
            order && (order->command == ManualOrder::Command::MoveTo || order->command == ManualOrder::Command::Attack);
        // The navigation state is cleared before the wall becomes the target, so the new order is
        // not the one being cleared.
        UnitCommandProcessor::ClearNavigateState(info.source);
        UnitCommandProcessor::SetAttckerAtkToWall(info.source, wall, isForce);
    }
}

void UnitNavAgentUpdateSystem::Refresh() {
    using State = NavAgentStatus::State;
    // Advances each agent by at most one state per step. With 3 waypoints the index goes 0, 1, 2
    // on arrivals and ends at 3, one past the last, as the state turns to Arrived.
    __navStateFreshQuery->ForEachBlock([](eng::ecs::BlockView& b) {
        const auto positions = b.Read<Position>();
        const auto rotates = b.Read<Rotate>();
        auto moves = b.Write<LinearMoveRequest>();
        auto turns = b.Write<RotateRequest>();
        auto statuses = b.Write<NavAgentStatus>();
        LinearMoveStatus* moveStatuses = b.Has<LinearMoveStatus>() ? b.Write<LinearMoveStatus>().data() : nullptr;
        const bool hasWaypoints = b.Has<NavAgentWaypoint>();
        for (uint32_t i = 0; i < b.Count(); ++i) {
            NavAgentStatus& st = statuses[i];
            const auto moveTo = [&](int32_t index, bool isLast) {
                const std::span<const NavAgentWaypoint> list =
                    hasWaypoints ? b.ReadList<NavAgentWaypoint>(i) : std::span<const NavAgentWaypoint>();
                // Testing for a negative index first keeps the cast to size_t valid. On a miss the
                // turn and move requests stay as they were.
                if (index < 0 || static_cast<size_t>(index) >= list.size()) {
                    eng::Logger::Write(eng::LogType::Warning, "UnitNavAgentUpdateSystem: waypoint " +
                                                                  std::to_string(index) + " of " +
                                                                  std::to_string(list.size()) + "; not moved");
                    return;
                }
                NavStateFreshJob::SetMoveTo(positions[i].position, list[static_cast<size_t>(index)].value,
                                            rotates[i].angle, isLast, !st.ignoreBrakeDis, turns[i], moves[i]);
            };
            switch (st.state) {
                case State::StartMove:
                    st.indexWaypoint = 0;
                    moveTo(0, st.totalWaypoint == 1);
                    st.state = State::Moving;
                    break;
                case State::Moving:
                    // In a block without LinearMoveStatus no arrival can be seen, so its units
                    // stay in Moving until a new request or a stop.
                    if (moveStatuses && moveStatuses[i].arrive) {
                        if (st.indexWaypoint + 1 < st.totalWaypoint) {
                            st.indexWaypoint += 1;
                            moveTo(st.indexWaypoint, st.indexWaypoint == st.totalWaypoint - 1);
                        } else {
                            st.indexWaypoint += 1;
                            // The Arrived case runs on the next step, since the switch is entered
                            // once per unit.
                            st.state = State::Arrived;
                        }
                    }
                    break;
                case State::Arrived:
                    // A fresh status with only arrive set replaces the old one, so an arrival
                    // looks the same whether the unit walked there or found no path.
                    if (moveStatuses) {
                        LinearMoveStatus arrived;
                        arrived.arrive = true;
                        moveStatuses[i] = arrived;
                    }
                    st.state = State::None;
                    break;
                case State::ManualDisable:
                    if (moveStatuses) {
                        moveStatuses[i] = LinearMoveStatus{};
                    }
                    st.state = State::None;
                    break;
                case State::None:
                case State::Resume:
                    break;
            }
        }
    });
}

}  // namespace wendle
