// The shadow of a character: a sprite tinted by the main light's shadow colour.
#pragma once

#include "engine/core/Life.h"
#include "engine/gfx/SpriteRenderer.h"
#include "ui/common/render/Shadow2D.h"

namespace wendle {

/// Tints `Sprite` with the shadow colour of a directional light.
class CharacterShadow2D final : public Shadow2D {
public:
    // ---- layout fields ----
    eng::Ref<eng::SpriteRenderer> Sprite;  ///< the renderer of the character's shadow

    /// Only for a directional light: `Sprite` takes its shadow colour.
    void UpdateShadow(Light2D& light) override;
};

}  // namespace wendle
