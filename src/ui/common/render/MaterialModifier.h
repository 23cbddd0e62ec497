// Changes the render queue of its renderer's material, and puts it back when it goes.
#pragma once

#include <cstdint>

#include "engine/scene/Component.h"
#include "engine/ui/Material.h"

namespace wendle {

/// Sets `RenderQueue` on the material of the renderer on its object when `Apply` is called (it
/// never applies itself); with `Shared` off it works on the renderer's own material and, when
/// destroyed, sets that material's queue back to -1 (the shader's). A queue of -1 leaves the
/// material alone. A renderer comes with it (a mesh renderer when the object has none).
class MaterialModifier : public eng::Component {
public:
    /// The renderer it needs.
    static void AddRequiredComponents(eng::SceneObject& o);

    // ---- layout fields ----
    bool Shared = true;        ///< the shared material; off: the renderer's own copy
    int32_t RenderQueue = -1;  ///< the queue to set; -1: leave the queue alone

    /// The renderer's shared material with `Shared`, else its own (made on first request);
    /// none without a renderer.
    [[nodiscard]] eng::MaterialPtr GetMaterial() const;
    /// Sets `RenderQueue` on the material (nothing with -1 or without a material).
    void Apply();
    /// Sets the material's queue back to -1 (nothing with `RenderQueue` -1 or without a material).
    void Recover();

protected:
    void OnDestroy() override;
};

}  // namespace wendle
