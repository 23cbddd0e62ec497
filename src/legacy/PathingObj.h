// PathingObj: one path request of the legacy engine: its cells, requester, target, group members and the points
// appended after its route.
#pragma once

#include <memory>
#include <vector>

#include "engine/math/Vector2.h"
#include "legacy/NodePosition.h"

namespace wendle::legacy {

class Entity;
class Unit;

/// A route asked for by a unit (or by nobody), from `start` to `end`. When it stands for a
/// group, the other members wait in `subPathes` and get the shared route framed by their own
/// start and end. The requester and the target are held weakly: one gone before the route is
/// served is told nothing.
class PathingObj {
public:
    /// Appends a grid point to the points to follow the route.
    void AppendTarget(eng::Vector2 target) { m_arrAdjustedTarget.push_back(target); }
    /// Appends the points to follow the route to `waypoints`, last appended first, as screen
    /// points, and forgets them.
    void AmendTarget(std::vector<eng::Vector2>& waypoints);

    NodePosition start;            ///< start cell
    NodePosition end;              ///< goal cell
    std::weak_ptr<Entity> target;  ///< what the unit goes for; handed back with the route
    std::weak_ptr<Unit> pather;    ///< the requesting unit; may be none
    std::vector<std::shared_ptr<PathingObj>>
        subPathes;                                  ///< the group's other members when this one stands for it (sic)
    std::vector<eng::Vector2> m_arrAdjustedTarget;  ///< grid points to append after the route
};

}  // namespace wendle::legacy
