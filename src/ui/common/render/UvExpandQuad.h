// The unit square whose texture coordinates grow with the scale of a watched transform, so a
// wrapping texture repeats instead of stretching.
#pragma once

#include <array>
#include <cstdint>

#include "engine/core/Life.h"
#include "engine/gfx/Mesh.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace wendle {

/// Watches the local scale of `MonitorTrans`: texture coordinates run from (0, 0) to `UvScale`
/// × that scale. It builds on creation and before a draw of its object when the scale's x and y
/// changed (2D equality); positions and indices are set once, later builds change only the four
/// texture coordinates. Without `MonitorTrans` it builds nothing. Sets no material; a mesh
/// holder comes with it.
class UvExpandQuad final : public eng::Component {
public:
    /// The mesh holder it needs.
    static void AddRequiredComponents(eng::SceneObject& o);

    // ---- layout fields ----
    eng::Ref<eng::Transform> MonitorTrans;  ///< the transform whose scale is watched
    eng::Vector2 UvScale{1, 1};             ///< repeats of the texture per unit of scale

    /// The positions (-0.5, -0.5), (0.5, -0.5), (-0.5, 0.5), (0.5, 0.5) (sic).
    static constexpr std::array<eng::Vector3, 4> DefaultVectexPos{
        eng::Vector3{-0.5f, -0.5f, 0}, eng::Vector3{0.5f, -0.5f, 0}, eng::Vector3{-0.5f, 0.5f, 0},
        eng::Vector3{0.5f, 0.5f, 0}};
    /// Its two triangles.
    static constexpr std::array<int32_t, 6> DefaultIndex{0, 1, 2, 2, 1, 3};
    /// Class-wide scratch texture coordinates.
    [[nodiscard]] static std::array<eng::Vector2, 4>& UvAry();

    /// Builds the mesh, or refreshes its texture coordinates, for the scale `size`.
    void Rebuild(eng::Vector2 size);

    /// The mesh it built and owns (possibly destroyed: test with `Alive`), or null.
    [[nodiscard]] const eng::MeshPtr& BuiltMesh() const { return _mesh; }
    /// The scale of the last build.
    [[nodiscard]] eng::Vector2 BuiltSize() const { return _size; }

protected:
    void Awake() override;
    void OnWillRenderObject() override;
    void OnDestroy() override;

private:
    eng::MeshPtr _mesh;  ///< built and owned here
    eng::Vector2 _size;  ///< the scale of the last build
};

}  // namespace wendle
