// A band along a circular arc of radius 1 about its object's origin, opening symmetrically about
// +x, for its object's own material; it follows its angle (and, when asked, the world scale) by
// itself.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/gfx/ColorGradient.h"
#include "engine/gfx/Mesh.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

namespace wendle {

/// A ring segment (or, from 359°, a whole ring) of `ArcWidth` about radius 1, cut into segments
/// of at most `AngleStep` degrees, the texture running along it and repeating by world length,
/// optionally coloured by `Color` and fading in at both ends of an open arc. Each late frame it
/// rebuilds when `WantRebuild` is set, `Angle` differs from the last build's, or
/// `KeepArcWidthInWorld` is set and the world scale x differs from the last build's (exact
/// comparisons). Only a `Readable` arc keeps its mesh object across rebuilds. A mesh holder
/// comes with it.
class ArcMesh final : public eng::Component {
public:
    /// Orientation of the texture on the band.
    enum class UvDir : int32_t { Up = 0, Down = 1, Left = 2, Right = 3 };

    /// The mesh holder it needs.
    static void AddRequiredComponents(eng::SceneObject& o);

    // ---- layout fields ----
    float Angle = 90;                  ///< length of the arc, degrees, from -Angle/2 to +Angle/2
    float AngleStep = 10;              ///< largest angle of one segment
    UvDir Dir = UvDir::Up;             ///< texture orientation
    float ArcWidth = 0.1f;             ///< width of the band
    bool KeepArcWidthInWorld = false;  ///< `ArcWidth` in world units (divided by the world scale x)
    float UvRepeatWidth = 0;           ///< world length of one texture repeat; 0 or less: once
    bool UseVertexColor = false;       ///< colour the vertices from `Color`
    float FadeInRatio = 0;             ///< part of the arc at each end over which alpha fades in
    eng::ColorGradient Color;          ///< colour along the arc, 0 at the first end, 1 at the last
    bool Readable = false;             ///< keep the mesh editable (and the same mesh object)
    bool Shared = true;                ///< install as the holder's shared mesh, else as its own
    bool WantRebuild = false;          ///< rebuild at the next late frame

    /// Builds the mesh now.
    void Rebuild();
    /// Rebuilds when the dirty flag, the angle or (with `KeepArcWidthInWorld`) the world scale ask for it.
    void Refresh();

    /// The mesh it built and owns (possibly destroyed: test with `Alive`), or null.
    [[nodiscard]] const eng::MeshPtr& BuiltMesh() const { return _mesh; }
    /// `Angle` and world scale x of the last build.
    [[nodiscard]] float CurAngle() const { return _curAngle; }
    [[nodiscard]] float CurWorldScale() const { return _curWorldScale; }
    /// Texture repeats along the arc in the last build.
    [[nodiscard]] float Repeats() const { return repeats_; }

protected:
    void Awake() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    eng::MeshPtr _mesh;        ///< built and owned here
    float _curAngle = 0;       ///< `Angle` of the last build
    float _curWorldScale = 0;  ///< world scale x of the last build
    float repeats_ = 0;        ///< texture repeats of the last build
};

}  // namespace wendle
