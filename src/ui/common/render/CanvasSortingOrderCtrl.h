// Keeps a canvas's sorting order a fixed offset above a parent canvas's.
#pragma once

#include <cstdint>

#include "engine/core/Life.h"
#include "engine/scene/Component.h"

namespace eng {
class Canvas;
}

namespace wendle {

/// Every frame sets `Canvas`'s order to `ParentCanvas`'s plus `OrderOffset` (held to 32 bits).
/// On creation an unset `Canvas` becomes its object's canvas and an unset `ParentCanvas` the
/// nearest canvas above its object. A canvas comes with it.
class CanvasSortingOrderCtrl : public eng::Component {
public:
    /// The canvas it needs.
    static void AddRequiredComponents(eng::SceneObject& o);

    // ---- layout fields ----
    eng::Ref<eng::Canvas> Canvas;        ///< the canvas driven
    eng::Ref<eng::Canvas> ParentCanvas;  ///< the canvas followed
    int32_t OrderOffset = 0;             ///< added to the parent's order

    /// The set-up while authoring: fills the unset canvases as creation does.
    void Reset() { FindCanvases(); }

protected:
    void Awake() override { FindCanvases(); }
    void Update() override;
    bool CopyTo(eng::Component& copy, const eng::CloneMap& map) const override;

private:
    void FindCanvases();
};

}  // namespace wendle
