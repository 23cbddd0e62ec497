// The unit square partly filled for its object's own material, following its fill amount and
// start angle by itself.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "engine/gfx/Mesh.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "ui/common/render/FillGeometry.h"

namespace wendle {

/// How a `FilledQuad` fills.
enum class FillDirection : int32_t {
    Horizontal = 0,  ///< from the left edge (inverted: the right)
    Vertical = 1,    ///< from the bottom edge (inverted: the top)
    Radial90 = 2,    ///< as `Radial360`
    Radial180 = 3,   ///< as `Radial360`
    Radial360 = 4,   ///< counter-clockwise from `StartAngle` (inverted: ending a turn after it)
};

/// Fills `FillAmount` of the unit square, its texture coordinates over the whole texture; the
/// radial fills turn both ends by `StartAngle`. Before a draw of its object it rebuilds when
/// `WantRebuild` is set or `FillAmount` or `StartAngle` differ from the last build's (exact
/// comparisons), so setting them directly, also from an animation, is enough. A start angle below
/// 0 draws what the same angle plus 360° draws. Sets no material; a mesh holder comes with it.
class FilledQuad final : public eng::Component {
public:
    /// The mesh holder it needs.
    static void AddRequiredComponents(eng::SceneObject& o);

    // ---- layout fields ----
    ::wendle::FillDirection FillDirection = ::wendle::FillDirection::Radial360;  ///< how the fill grows
    float FillAmount = 1;                                                        ///< filled part, 0 to 1
    float StartAngle = 0;      ///< degrees added to both ends of a radial fill
    bool Invert = false;       ///< fill from the other end
    bool WantRebuild = false;  ///< rebuild before the next draw

    /// The unit square's corners counter-clockwise from the upper right (sic).
    static constexpr std::array<eng::Vector3, 4> DefaultVectexPos = FillGeometry::kCorners;
    /// The index list of every four-vertex fill.
    static constexpr std::array<int32_t, 6> Triangles6 = FillGeometry::kQuadTriangles;
    /// Class-wide scratch positions of the four-vertex fills (sic).
    [[nodiscard]] static std::array<eng::Vector3, 4>& Vertice4();
    /// Class-wide scratch texture coordinates of the four-vertex fills.
    [[nodiscard]] static std::array<eng::Vector2, 4>& Uvs4();

    /// Builds the mesh now.
    void Rebuild();
    /// Where the ray from the centre at `angle` degrees leaves the unit square (sic).
    [[nodiscard]] static eng::Vector3 GetVectexPos(float angle) { return FillGeometry::EdgePoint(angle); }

    /// The mesh it built and owns (possibly destroyed: test with `Alive`), or null.
    [[nodiscard]] const eng::MeshPtr& BuiltMesh() const { return _mesh; }
    /// `FillAmount` and `StartAngle` of the last build.
    [[nodiscard]] float CurAmount() const { return _curAmount; }
    [[nodiscard]] float CurAngle() const { return _curAngle; }

protected:
    void Awake() override;
    void OnWillRenderObject() override;
    void OnDestroy() override;

private:
    eng::MeshPtr _mesh;                  ///< built and owned here
    float _curAmount = 0;                ///< `FillAmount` of the last build
    float _curAngle = 0;                 ///< `StartAngle` of the last build
    FillGeometry::RadialArrays radial_;  ///< the last radial fill's arrays
};

}  // namespace wendle
