// A sprite shown partly filled through a mesh of its own: horizontally, vertically or radially.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "ui/common/render/FillGeometry.h"
#include "ui/common/render/SpriteMeshBase.h"

namespace wendle {

/// Fills `Ratio` of its sprite on a mesh of `Size` pixels at `PixPerUnit`: a ratio of 0.001 or
/// less draws nothing, 1 or more the whole sprite; the texture is cut, not squeezed. The three
/// radial methods draw the same full-circle fill from the +x axis.
class FilledSprite final : public SpriteMeshBase {
public:
    /// How the fill grows.
    enum class FillMethod : int32_t {
        Horizontal = 0,  ///< from the left edge (inverted: the right)
        Vertical = 1,    ///< from the bottom edge (inverted: the top)
        Radial90 = 2,    ///< as `Radial360`
        Radial180 = 3,   ///< as `Radial360`
        Radial360 = 4,   ///< counter-clockwise from +x (inverted: ending at +x)
    };

    // ---- layout fields (with those of the base: PixPerUnit, Sprite, Size, Color, Dynamic, WantRebuild) ----
    FillMethod Method = FillMethod::Horizontal;  ///< how the fill grows
    bool Invert = false;                         ///< fill from the other end
    float Ratio = 1;                             ///< filled part, 0 to 1

    /// The unit square's corners counter-clockwise from the upper right (sic).
    static constexpr std::array<eng::Vector3, 4> DefaultVectexPos = FillGeometry::kCorners;
    /// The index list of every four-vertex fill.
    static constexpr std::array<int32_t, 6> Triangles6 = FillGeometry::kQuadTriangles;
    /// Class-wide scratch positions of the four-vertex fills (sic).
    [[nodiscard]] static std::array<eng::Vector3, 4>& Vertice4();
    /// Class-wide scratch texture coordinates of the four-vertex fills.
    [[nodiscard]] static std::array<eng::Vector2, 4>& Uvs4();
    /// Class-wide scratch colours of the four-vertex fills.
    [[nodiscard]] static std::array<eng::Color, 4>& Col4();

    /// Takes `r` and sets `WantRebuild` when it differs from `Ratio` (exact comparison).
    void SetRatio(float r);
    /// Where the ray from the centre at `angle` degrees leaves the unit square (sic).
    [[nodiscard]] static eng::Vector3 GetVectexPos(float angle) { return FillGeometry::EdgePoint(angle); }

protected:
    Arrays BuildArrays(const TextureRect& rect) override;
    std::string_view KindName() const override { return "FilledSprite"; }

private:
    FillGeometry::RadialArrays radial_;  ///< the last radial fill's arrays
    std::vector<eng::Color> colors_;     ///< colours of a fill of other than four vertices
};

}  // namespace wendle
