// Moves its object along a path of points at a constant speed, turning it along the way.
#pragma once

#include <memory>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"

namespace wendle {

/// Runs the move routine: one step per frame along the path, the object's up axis turned onto
/// each step. Its whole state lives in the running routine.
class ObjectPathMover : public eng::Component {
public:
    /// A path the mover shares with its caller, who may go on changing it: the routine reads the
    /// points as it goes, never a copy.
    using Path = std::shared_ptr<const std::vector<eng::Vector3>>;

    /// Takes the mover of `go` (adds one when it has none), ends every move it runs where it is,
    /// and starts moving along `path` at `speed` world units per second. Nothing for a null or
    /// destroyed object; an inactive object runs no routine, so it does not move.
    static void StartMove(eng::SceneObject* go, Path path, float speed);

private:
    eng::Routine MoveRoutine(Path path, float speed);
};

}  // namespace wendle
