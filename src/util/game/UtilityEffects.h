// Utility operations on effects and resources: particle masking, warm-up of a subtree's
// resources, noise over game time and component-wise products.
#pragma once

#include "engine/math/Vector3.h"
#include "engine/scene/fwd.h"

namespace eng {
class Transform;
}

namespace wendle::Utility {

/// Every enabled particle renderer below `t` (not on `t` itself; inactive objects included) is
/// drawn only inside masks when `visibleInsideMask`, else unmasked.
void SetEffectMasking(eng::Transform* t, bool visibleInsideMask);
/// Loads the resources of the subtree (inactive parts included) before their first display: the
/// main textures of every renderer's shared materials, every animation's clip and every
/// animator's controller clips; then calls `Warmup` of every component that implements
/// IWarmuppable, in tree order. Nothing for an object that is not alive.
void Warmup(eng::SceneObject* go);
/// (noise(t, x), noise(t, y), noise(t, z)): the engine's 2-D noise in 0..1 at the game time t in
/// seconds at the start of the current frame.
[[nodiscard]] eng::Vector3 PerlinNoise3d(eng::Vector3 v);
/// The component-wise product.
[[nodiscard]] eng::Vector3 Multiply(eng::Vector3 a, eng::Vector3 b);

}  // namespace wendle::Utility
