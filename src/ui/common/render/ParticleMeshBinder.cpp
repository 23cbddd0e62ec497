// The particle mesh binding.
#include "ui/common/render/ParticleMeshBinder.h"

#include "engine/gfx/MeshFilter.h"
#include "engine/gfx/ParticleSystem.h"
#include "engine/gfx/Renderer.h"
#include "engine/ui/UiFields.h"
#include "util/game/UtilityScene.h"

namespace wendle {
namespace {

// Polls a mesh filter each frame and passes its mesh to the particle side only when the pointer
// differs from the one remembered. OnEnable clears that memory, so the next Update that finds a
// mesh treats it as new. Refilling the same mesh object is not seen as a change, and a new value
// of Bt takes effect with the next binding.
void RegisterType(eng::UiTypeTable& table) {
    using namespace eng::fields;
    using T = ParticleMeshBinder;
    table.Register<T>("ParticleMeshBinder",
                      {Enum<T>(
                           "Bt", {"Renderer", "Shape"}, [](const T& t) { return static_cast<int>(t.Bt); },
                           [](T& t, int v) { t.Bt = static_cast<T::BindType>(v); }),
                       ComponentRef<T, eng::ParticleSystem>(
                           "Ps", "ParticleSystem", [](const T& t) { return t.Ps.get(); },
                           [](T& t, eng::ParticleSystem* p) { t.Ps = p; }),
                       ComponentRef<T, eng::MeshFilter>(
                           "MeshFilter", "MeshFilter", [](const T& t) { return t.MeshFilter.get(); },
                           [](T& t, eng::MeshFilter* f) { t.MeshFilter = f; })});
}

[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterType);
    return true;
}();

}  // namespace

void ParticleMeshBinder::AddRequiredComponents(eng::SceneObject& o) {
    Utility::RequireComponent<eng::ParticleSystem>(&o);
}

void ParticleMeshBinder::Reset() { Ps = GetComponent<eng::ParticleSystem>(); }

void ParticleMeshBinder::OnEnable() { _mesh = nullptr; }

void ParticleMeshBinder::Update() {
    eng::MeshFilter* filter = MeshFilter.get();
    if (!filter) {
        return;
    }
    eng::MeshPtr m = filter->SharedMesh() ? filter->SharedMesh() : filter->GetMesh();
    // Also the way out while the filter has no mesh after enabling, since null equals the cleared
    // _mesh.
    if (m == _mesh) {
        return;
    }
    // Recorded here because m is moved from below.
    _mesh = m;
    eng::ParticleSystem* ps = Ps.get();
    // Both modes stop without a system, even though the Renderer branch touches only the particle
    // renderer.
    if (!ps) {
        return;
    }
    if (Bt == BindType::Renderer) {
        // The lookup is repeated at a later binding as long as none was found.
        if (!_psr) {
            _psr = GetComponent<eng::ParticleSystemRenderer>();
        }
        if (eng::ParticleSystemRenderer* r = _psr.get()) {
            r->mesh = std::move(m);
        }
    } else {
        ps->shape.mesh = std::move(m);
    }
}

}  // namespace wendle
