// Hands the mesh of a mesh filter to a particle system, as its particles' mesh or its shape.
#pragma once

#include <cstdint>

#include "engine/core/Life.h"
#include "engine/gfx/Mesh.h"
#include "engine/scene/Component.h"

namespace eng {
class MeshFilter;
class ParticleSystem;
class ParticleSystemRenderer;
class SceneObject;
}  // namespace eng

namespace wendle {

/// Each frame, when the followed filter's mesh differs from the one bound last, binds it: with
/// `Renderer` the own particle renderer draws each particle as that mesh, with `Shape` the
/// particle system emits from its surface (the render mode and shape type stay as authored).
/// Every enabling forgets the mesh bound last, so it binds again.
class ParticleMeshBinder : public eng::Component {
public:
    /// Where the mesh goes.
    enum class BindType : int32_t {
        Renderer = 0,  ///< the particle renderer's mesh
        Shape = 1,     ///< the shape module's mesh
    };

    /// The particle system it binds to comes with it.
    static void AddRequiredComponents(eng::SceneObject& o);

    // ---- layout fields ----
    BindType Bt = BindType::Renderer;      ///< where the mesh goes
    eng::Ref<eng::ParticleSystem> Ps;      ///< the particle system
    eng::Ref<eng::MeshFilter> MeshFilter;  ///< the mesh filter followed

    // ---- state ----
    eng::Ref<eng::ParticleSystemRenderer> _psr;  ///< the own particle renderer, found on first need
    eng::MeshPtr _mesh;                          ///< the mesh bound last

    /// Set-up while authoring: `Ps` becomes the own particle system.
    void Reset();

protected:
    void OnEnable() override;
    void Update() override;
};

}  // namespace wendle
