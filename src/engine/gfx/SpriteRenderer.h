// The renderer that draws one sprite in the world.
#pragma once

#include "engine/gfx/Renderer.h"
#include "engine/math/Color.h"
#include "engine/ui/Sprite.h"

namespace eng {

/// Draws `sprite` tinted by `color`, sized by the sprite's pixels per unit around its pivot. It
/// starts with the engine's default sprite material ("Sprites/Default").
class SpriteRenderer final : public Renderer {
public:
    SpriteRenderer();

    SpritePtr sprite;              ///< the picture, or null (draws nothing)
    Color color = Color::White();  ///< tint

    /// The sprite's rectangle in units, placed by its pivot; empty without a sprite.
    [[nodiscard]] Bounds LocalBounds() const override;
};

}  // namespace eng
