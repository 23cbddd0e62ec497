// The light of the flat 2D shadows: the shadow colour it gives an engine light on its object.
#pragma once

#include "engine/core/Life.h"
#include "engine/gfx/Light.h"
#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace wendle {

/// Gives the engine light on its object (found on creation; one comes with it) the colour of the
/// shadows it casts. `Dirty` is the changed flag of its transform: set by the engine whenever the
/// transform changes and shared by every reader.
class Light2D final : public eng::Component {
public:
    /// The engine light it needs.
    static void AddRequiredComponents(eng::SceneObject& o);

    // ---- layout fields ----
    eng::Color ShadowColor{0, 0, 0, 0.5f};  ///< colour of the shadows it casts

    eng::Ref<eng::Light> SceneLight;  ///< the engine light, found on creation

    [[nodiscard]] bool Dirty() const;
    void SetDirty(bool dirty);
    /// True when its engine light lives and is directional.
    [[nodiscard]] bool IsDirectional() const;

protected:
    void Awake() override;
};

}  // namespace wendle
