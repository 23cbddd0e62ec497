// The base of the flat 2D shadows: the changed flag the shadow manager reads, and the update it
// calls for a light.
#pragma once

#include "engine/scene/Component.h"

namespace wendle {

class Light2D;

/// A shadow the `LightShadow2DManager` re-projects. `Dirty` is the changed flag of its
/// transform (set by the engine whenever the transform changes, shared by every reader).
class Shadow2D : public eng::Component {
public:
    [[nodiscard]] virtual bool Dirty() const;
    virtual void SetDirty(bool dirty);
    /// Follows `light`; the base does nothing.
    virtual void UpdateShadow(Light2D& light) { (void)light; }
};

}  // namespace wendle
