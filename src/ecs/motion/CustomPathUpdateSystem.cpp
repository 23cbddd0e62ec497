// Units walking a preset waypoint list.
#include "ecs/motion/CustomPathUpdateSystem.h"

#include <span>
#include <string>

#include "ecs/core/mathtool.h"
#include "ecs/Movement.gen.h"
#include "ecs/Placement.gen.h"
#include "ecs/UnitState.gen.h"
#include "engine/core/Log.h"

namespace wendle {

// Turns start, resume and pause flags, and the walk state behind them, into turn and straight-move
// requests for one waypoint at a time. Each unit handles at most one flag per step, in the order
// start, resume, pause; only a unit with none of them set, and enabled, reaches the state switch.
// There a moving unit waits until its `LinearMoveStatus` reports arrival, then is sent to the next
// waypoint. The index and count in `NavAgentStatus` carry the progress from step to step.
void CustomPathUpdateSystem::OnCreate() {
    units_ = &GetQuery(eng::ecs::QueryDesc()
                           .With<Position, Rotate, LinearMoveRequest, RotateRequest, CustomNavRequest, NavAgentStatus,
                                 LinearMoveStatus, NavAgentWaypoint>()
                           .Without<ForbidAction>());
}

void CustomPathUpdateSystem::OnUpdate() {
    using State = NavAgentStatus::State;
    units_->ForEachBlock([](eng::ecs::BlockView& b) {
        const auto positions = b.Read<Position>();
        const auto rotates = b.Read<Rotate>();
        auto moves = b.Write<LinearMoveRequest>();
        auto turns = b.Write<RotateRequest>();
        auto requests = b.Write<CustomNavRequest>();
        auto statuses = b.Write<NavAgentStatus>();
        auto moveStatuses = b.Write<LinearMoveStatus>();
        for (uint32_t i = 0; i < b.Count(); ++i) {
            const std::span<const NavAgentWaypoint> waypoints = b.ReadList<NavAgentWaypoint>(i);
            CustomNavRequest& req = requests[i];
            NavAgentStatus& st = statuses[i];
            // An index outside the list writes no request, so those already in the row stay as
            // they are. With an empty list even index 0 is refused.
            const auto moveTo = [&](int32_t index) {
                if (index < 0 || static_cast<size_t>(index) >= waypoints.size()) {
                    eng::Logger::Write(eng::LogType::Warning, "CustomPathUpdateSystem: waypoint " +
                                                                  std::to_string(index) + " of " +
                                                                  std::to_string(waypoints.size()) + "; not moved");
                    return;
                }
                const eng::Vector2 from = positions[i].position;
                const eng::Vector2 to = waypoints[static_cast<size_t>(index)].value;
                const int32_t heading = mathtool::angle(from, to);
                turns[i] = RotateRequest{heading, true};
                LinearMoveRequest m;
                m.enable = true;
                // Without this `LinearMoveSystem` would zero the speed and its time on arrival,
                // and the unit would accelerate from rest at every waypoint.
                m.keepSpeedArrived = true;
                // With no braking distance the move ends on the waypoint itself, not short of it.
                m.hasBrakeDis = false;
                // `LinearMoveSystem` compares this with the unit's slowdown threshold to cut the
                // speed on sharp turns, so it must be measured from the present heading.
                m.angleOffset = mathtool::angleOffset(rotates[i].angle, heading, true);
                m.startPosition = from;
                m.endPosition = to;
                moves[i] = m;
            };
            // Resets the running move as well as both requests, so a request not yet taken up
            // cannot set the unit going again. A turn already under way is kept in `RotateStatus`,
            // which this does not touch.
            const auto stop = [&] {
                moveStatuses[i] = LinearMoveStatus{};
                moves[i] = LinearMoveRequest{};
                turns[i] = RotateRequest{};
            };
            const auto startWalk = [&] {
                moveTo(req.startIndex);
                st.indexWaypoint = req.startIndex;
                // The count is taken once, at the start of the walk; later steps test for the end
                // against it, while `moveTo` checks the list as it is then.
                st.totalWaypoint = static_cast<int32_t>(waypoints.size());
                st.state = State::Moving;
            };
            // A pause or resume flag set together with start stays set and is handled in a later
            // step.
            if (req.start) {
                req.enable = true;
                req.start = false;
                startWalk();
                continue;
            }
            if (req.resume) {
                req.resume = false;
                if (st.indexWaypoint < st.totalWaypoint - 1) {
                    req.enable = true;
                    // The index still names the waypoint the unit was heading for, as a pause does
                    // not change it, and the new move starts from where the unit stands now.
                    moveTo(st.indexWaypoint);
                    st.state = State::Moving;
                } else {
                    req.enable = false;
                }
                continue;
            }
            if (req.pause) {
                stop();
                // The state and index are left alone; clearing `enable` is what keeps the unit out
                // of the switch until a start or resume.
                req.enable = false;
                req.pause = false;
                continue;
            }
            if (!req.enable) {
                continue;
            }
            switch (st.state) {
                case State::StartMove:
                    startWalk();
                    break;
                case State::Moving:
                    if (moveStatuses[i].arrive) {
                        st.indexWaypoint += 1;
                        // With 3 waypoints, arriving at index 1 gives 2 and another move; arriving
                        // at index 2 gives 3, which ends the walk.
                        if (st.indexWaypoint < st.totalWaypoint) {
                            moveTo(st.indexWaypoint);
                        } else {
                            st.state = State::Arrived;
                        }
                    }
                    break;
                case State::Resume:
                    moveTo(st.indexWaypoint);
                    st.state = State::Moving;
                    break;
                case State::ManualDisable:
                // The stop comes one step after the last arrival, so `Arrived` can be seen in
                // between. Going on to `None` makes it happen once.
                case State::Arrived:
                    stop();
                    st.state = State::None;
                    break;
                case State::None:
                    break;
            }
        }
    });
}

}  // namespace wendle
