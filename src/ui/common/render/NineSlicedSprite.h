// A sprite stretched to any size by nine-slice scaling on its own border, corners kept at their
// pixel size.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "ui/common/render/SpriteMeshBase.h"

namespace wendle {

/// Builds a 4 × 4 grid of vertices, column by column, whose inner lines lie the sprite's border
/// widths (in pixels at `PixPerUnit`) inside the outer edges of `Size`; all nine cells are drawn.
/// Every rebuild works in the class-wide arrays, so it allocates nothing of its own.
class NineSlicedSprite final : public SpriteMeshBase {
public:
    // ---- layout fields: those of the base (PixPerUnit, Sprite, Size, Color, Dynamic, WantRebuild) ----

    /// The class-wide scratch arrays (vertex 4 × column + row).
    [[nodiscard]] static std::array<eng::Vector3, 16>& _vertAry();
    [[nodiscard]] static std::array<eng::Vector2, 16>& _uvAry();
    [[nodiscard]] static std::array<eng::Color, 16>& _colAry();
    /// The nine cells' triangles, filled once for the class.
    [[nodiscard]] static const std::array<int32_t, 54>& _idxAry();
    /// Column and row positions and texture coordinates (the first 4 slots are used).
    [[nodiscard]] static std::array<float, 16>& _vert_x();
    [[nodiscard]] static std::array<float, 16>& _vert_y();
    [[nodiscard]] static std::array<float, 16>& _uv_u();
    [[nodiscard]] static std::array<float, 16>& _uv_v();

protected:
    Arrays BuildArrays(const TextureRect& rect) override;
    std::string_view KindName() const override { return "NineSlicedSprite"; }
};

}  // namespace wendle
