// A ready-made sprite with its trim offset and untrimmed size, as the legacy engine keeps them.
#pragma once

#include "engine/math/Vector2.h"
#include "engine/ui/Sprite.h"

namespace wendle {

/// One ready-made sprite: a rectangle of a texture, its trim offset and its untrimmed size.
struct SpriteFrame {
    eng::SpritePtr Sprite;              ///< the engine sprite
    eng::Vector2 OffsetInPixels;        ///< trim offset; 0 when not set
    eng::Vector2 OriginalSizeInPixels;  ///< size before trimming
};

}  // namespace wendle
