// Where a scene object goes when a caller is done with it: back to the pool that handed it out,
// or, for an object no pool knows, destroyed at the end of the frame.
#pragma once

#include <functional>

#include "engine/core/Subscription.h"
#include "engine/scene/fwd.h"

namespace wendle {

/// The one hook through which scene-object pools take their objects back. The pool manager
/// installs it at start-up; until then every object is destroyed at the end of the frame.
class RecycleHook {
public:
    /// Offers a live object to the pools: true when a pool took it back.
    using Hook = std::function<bool(eng::SceneObject& go)>;

    /// Installs `hook` for as long as the handle lives (replacing, and so ending, any earlier one).
    [[nodiscard]] static eng::Subscription Install(Hook hook);
    /// Nothing for a missing or destroyed object; else the hook's pool takes it, or it is
    /// destroyed at the end of the frame.
    static void Recycle(eng::SceneObject* go);
};

}  // namespace wendle
