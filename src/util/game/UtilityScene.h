// Utility helpers over scene objects: safe destruction and activation.
#pragma once

#include "engine/scene/fwd.h"

namespace wendle::Utility {

/// Destroys the object, with everything under it, at the end of the frame when it is alive.
void SafeDestroy(eng::SceneObject* obj);
/// Destroys the component at the end of the frame when it is alive.
void SafeDestroy(eng::Component* component);
/// False, changing nothing, when the object is not alive or its own active flag already equals
/// `state`; otherwise sets the flag and returns true.
bool TrySetActive(eng::SceneObject* go, bool state);

}  // namespace wendle::Utility
