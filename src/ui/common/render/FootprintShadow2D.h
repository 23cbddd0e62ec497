// The shadow of a rectangular footprint on the ground plane, swept away from a directional
// light, as a mesh of its own; the base of the cube and sphere shadows.
#pragma once

#include <array>
#include <cstdint>

#include "engine/gfx/Mesh.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "ui/common/render/Shadow2D.h"

namespace wendle {

/// A footprint of `Size` centred on its object's origin, `Height` tall, cast along the light
/// direction onto z = 0: the footprint swept to where the top's shadow falls. On creation the
/// mesh renderer gets the layer "Ground" and the order the subclass gives; the mesh is made on
/// first need and destroyed with the component. A mesh holder and a mesh renderer come with it.
class FootprintShadow2D : public Shadow2D {
public:
    /// The mesh holder and the mesh renderer it needs.
    static void AddRequiredComponents(eng::SceneObject& o);

    // ---- layout fields ----
    eng::Vector2 Size{1, 1};  ///< width and depth of the footprint
    float Height = 1;         ///< height of the object

    /// The four triangles over the six vertices (sic).
    static constexpr std::array<int32_t, 12> TrangleIndice{0, 2, 1, 3, 5, 4, 0, 3, 2, 0, 5, 3};

    /// Only for a directional light: rebuilds along its transform's forward axis in its shadow colour.
    void UpdateShadow(Light2D& light) override;
    /// Rebuilds the mesh for light direction `lightDir` in colour `c` (sic). A direction in the
    /// ground plane (z = 0) casts no shadow that ends: the mesh is left as it was, with a warning
    /// once until a direction works again.
    void RebuildShaow(const eng::Vector3& lightDir, const eng::Color& c);

    /// The shadow mesh (possibly destroyed: test with `Alive`), or null before the first build.
    [[nodiscard]] const eng::MeshPtr& ShadowMesh() const { return _mesh; }

protected:
    /// The sorting order of its mesh renderer in the layer "Ground".
    [[nodiscard]] virtual int GroundOrder() const = 0;
    void Awake() override;
    void OnDestroy() override;

private:
    eng::MeshPtr _mesh;        ///< the generated shadow mesh
    bool warnedFlat_ = false;  ///< the flat-light warning was written
};

}  // namespace wendle
