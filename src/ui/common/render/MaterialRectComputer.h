// Writes a clip rectangle into a vector property of materials every late frame.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Life.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector4.h"
#include "engine/scene/Component.h"
#include "engine/ui/Material.h"

namespace eng {
class Renderer;
}

namespace wendle {

/// Each late frame writes the rectangle `Min`-`Max` (in this component's local space) as the
/// vector (min x, min y, max x, max y) into the property `PropertyName` of the bound materials
/// as it stands, and of the bound renderers' materials carried into each renderer's space
/// (its local space, or the world with `World`), corners sorted per axis. Materials whose shader
/// lacks the property, and missing or destroyed renderers and materials, are skipped.
class MaterialRectComputer : public eng::Component {
public:
    // ---- layout fields ----
    std::string PropertyName = "_ClipArea";              ///< the vector property written
    eng::Vector2 Min;                                    ///< a corner, in this component's local space
    eng::Vector2 Max;                                    ///< the opposite corner
    bool World = false;                                  ///< carry the rectangle into world space
    std::vector<eng::Ref<eng::Renderer>> BindRenderers;  ///< renderers whose materials get it
    std::vector<eng::MaterialPtr> BindMaterials;         ///< materials that get it as it stands
    bool Shared = false;                                 ///< the renderers' shared materials; off: their own copies

    /// Writes the rectangle now.
    void Refresh();

protected:
    void LateUpdate() override { Refresh(); }
    bool CopyTo(eng::Component& copy, const eng::CloneMap& map) const override;
};

}  // namespace wendle
