// A sprite record: a rectangle of a texture with its pivot, border and pixels per unit.
#pragma once

#include <memory>
#include <string>

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Texture.h"

namespace eng {

/// Borders of a sliced sprite, in pixels.
struct SpriteBorder {
    float left = 0;    ///< left column width
    float bottom = 0;  ///< bottom row height
    float right = 0;   ///< right column width
    float top = 0;     ///< top row height

    [[nodiscard]] constexpr bool operator==(const SpriteBorder&) const = default;
};

/// A picture inside a texture. Layouts name sprites; the resource layer resolves the names.
struct Sprite {
    std::string name;           ///< asset name layouts refer to
    TexturePtr texture;         ///< the texture it cuts from (may be null headless)
    Rect rect;                  ///< pixels of the texture it covers
    Vector2 pivot{0.5f, 0.5f};  ///< pivot as a fraction of the rect
    SpriteBorder border;        ///< nine-slice border
    float pixelsPerUnit = 100;  ///< pixels per unit of the UI's reference

    /// A sprite covering `rect` of `texture` (the whole texture when `rect` is empty).
    [[nodiscard]] static std::shared_ptr<Sprite> Create(std::string name, TexturePtr texture, Rect rect = {},
                                                        Vector2 pivot = {0.5f, 0.5f}, float pixelsPerUnit = 100,
                                                        SpriteBorder border = {}) {
        auto s = std::make_shared<Sprite>();
        s->name = std::move(name);
        if (rect.width <= 0 && texture) {
            rect = {0, 0, static_cast<float>(texture->width), static_cast<float>(texture->height)};
        }
        s->texture = std::move(texture);
        s->rect = rect;
        s->pivot = pivot;
        s->pixelsPerUnit = pixelsPerUnit > 0 ? pixelsPerUnit : 100;
        s->border = border;
        return s;
    }
};

using SpritePtr = std::shared_ptr<Sprite>;  ///< sprites are shared by every widget showing them

}  // namespace eng
