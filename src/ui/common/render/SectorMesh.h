// A filled circular sector of radius 1 about its object's origin, opening symmetrically about +x,
// for its object's own material; it follows its angle by itself.
#pragma once

#include <cstdint>

#include "engine/gfx/ColorGradient.h"
#include "engine/gfx/Mesh.h"
#include "engine/scene/Component.h"

namespace wendle {

/// A pie slice cut into rays at most `AngleStep` degrees apart and `RadiusPart` rings, coloured by
/// `Color` from the apex (0) to the arc (1), with an optional soft band of `EdgeWidth` along its
/// two straight sides: the rays then start at the point `EdgeWidth` inside both sides, and four
/// transparent black vertices at the true apex and the arc's ends fade the band out. Each late
/// frame it rebuilds when `WantRebuild` is set or `Angle` differs from the last build's (exact
/// comparisons); every rebuild makes a new mesh and destroys the old one. A mesh holder comes
/// with it.
class SectorMesh final : public eng::Component {
public:
    /// Orientation of the texture.
    enum class UvDir : int32_t { Up = 0, Down = 1, Left = 2, Right = 3 };

    /// The mesh holder it needs.
    static void AddRequiredComponents(eng::SceneObject& o);

    // ---- layout fields ----
    float Angle = 90;          ///< opening, degrees, from -Angle/2 to +Angle/2
    float AngleStep = 10;      ///< largest angle between two rays
    int32_t RadiusPart = 1;    ///< rings along the radius
    float EdgeWidth = 0;       ///< width of the soft band along the straight sides
    UvDir Dir = UvDir::Up;     ///< texture orientation
    eng::ColorGradient Color;  ///< colour along the radius
    bool WantRebuild = false;  ///< rebuild at the next late frame

    /// Builds the mesh now.
    void Rebuild();
    /// Rebuilds when the dirty flag or the angle ask for it.
    void Refresh();

    /// The mesh it built and owns (possibly destroyed: test with `Alive`), or null.
    [[nodiscard]] const eng::MeshPtr& BuiltMesh() const { return _mesh; }
    /// `Angle` of the last build.
    [[nodiscard]] float CurAngle() const { return _curAngle; }
    /// How far the rays' common start lies from the true apex in the last build (0 without a soft band).
    [[nodiscard]] float ApexOffset() const { return apexOffset_; }

protected:
    void Awake() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    eng::MeshPtr _mesh;     ///< built and owned here
    float _curAngle = 0;    ///< `Angle` of the last build
    float apexOffset_ = 0;  ///< apex offset of the last build
};

}  // namespace wendle
