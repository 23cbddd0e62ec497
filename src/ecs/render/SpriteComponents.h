// The components of a render entity: what the instanced sprite renderer uploads per instance,
// the material it registers with and the grouping value that files it with its material.
#pragma once

#include <cstdint>

#include "engine/ecs/ComponentType.h"
#include "engine/math/Color.h"
#include "engine/math/Vector4.h"

namespace wendle {

/// (world x, world y, 0, 0).
struct SpritePosition {
    eng::Vector4 pos;  ///< position
};
/// Rotation in degrees.
struct SpriteRotateZ {
    float angleZ = 0;  ///< degrees
};
/// (width, height, 0, 0) of the frame in pixels.
struct SpriteSize {
    eng::Vector4 size;  ///< size
};
/// (scale x, scale y, 0, 0).
struct SpriteScale {
    eng::Vector4 scale;  ///< scale
};
/// Tint and opacity.
struct SpriteColor {
    eng::Color color;  ///< colour
};
/// (pivot x, pivot y, 0, 0), normalised to the frame.
struct SpritePivot {
    eng::Vector4 pivot;  ///< pivot
};
/// (x, y, width, height) of the frame in the atlas, pixels, y from the bottom.
struct SpriteAtlasRect {
    eng::Vector4 rect;  ///< atlas rectangle
};
/// (-1 or 1, -1 or 1, 0, 0): -1 mirrors that axis.
struct SpriteFlip {
    eng::Vector4 flip;  ///< flip
};
/// (sorting layer, depth inside the layer, spare, spare).
struct SpriteSortingLayer {
    eng::Vector4 layer;  ///< layer and depth
};
/// Render id of the material to draw with; read once, when the entity is registered.
struct SpriteRenderRegister {
    int32_t materialId = 0;  ///< render id
};
/// The render id the entity is filed under: entities of one id share blocks.
struct SpriteRenderID {
    static constexpr eng::ecs::Kind kEcsKind = eng::ecs::Kind::Grouping;
    int32_t id = 0;  ///< render id
    bool operator==(const SpriteRenderID&) const = default;
};

}  // namespace wendle
