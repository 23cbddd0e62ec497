// A component that edits its object's graphic's vertices after every rebuild.
#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiInterfaces.h"

namespace eng {

/// Base of mesh effects: enabling, disabling or changing one re-dirties the graphic.
class BaseMeshEffect : public Component, public IMeshModifier {
public:
    /// The graphic on the same object, or null.
    [[nodiscard]] Graphic* graphic() const { return GetComponent<Graphic>(); }

protected:
    void OnEnable() override { Dirty(); }
    void OnDisable() override { Dirty(); }
    void Dirty() {
        if (Graphic* g = graphic()) {
            g->SetVerticesDirty();
        }
    }
};

}  // namespace eng
