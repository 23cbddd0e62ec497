// Applies one material property block to every renderer below an object.
#pragma once

#include <vector>

#include "engine/core/Life.h"
#include "engine/scene/Component.h"

namespace eng {
class MaterialPropertyBlock;
class Renderer;
}  // namespace eng

namespace wendle {

/// Collects the renderers of its object's subtree on creation (those on active objects; later
/// ones are not added) and sets property blocks on all of them at once.
class RendererGroup : public eng::Component {
public:
    /// The renderers found, in tree order (not a layout field: collected on creation).
    std::vector<eng::Ref<eng::Renderer>> Renderers;

    /// Collects the renderers of the subtree again. (sic) the design's name.
    void RereshRenderers();
    /// Sets a copy of `mpb` on every collected renderer that still exists.
    void SetPropertyBlock(const eng::MaterialPropertyBlock& mpb);

protected:
    void Awake() override { RereshRenderers(); }  // (sic)
};

}  // namespace wendle
