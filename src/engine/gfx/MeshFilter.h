// The mesh holder of an object: the mesh its mesh renderer draws.
#pragma once

#include "engine/gfx/Mesh.h"
#include "engine/scene/Component.h"

namespace eng {

/// Holds the mesh of its object. `sharedMesh` may be shared with other holders; `GetMesh()` gives
/// this holder a mesh of its own on first request (a copy of the shared one, or a new empty
/// one), which then is its shared mesh too.
class MeshFilter final : public Component {
public:
    /// The mesh drawn (possibly destroyed: test with `Alive`), or null.
    [[nodiscard]] const MeshPtr& SharedMesh() const { return shared_; }
    void SetSharedMesh(MeshPtr m) { shared_ = std::move(m); }
    /// This holder's own mesh, made on first request.
    [[nodiscard]] MeshPtr GetMesh();
    /// Installs `m` as this holder's own mesh.
    void SetMesh(MeshPtr m);
    /// True when the mesh drawn is the one `GetMesh()` made or was given.
    [[nodiscard]] bool HasOwnMesh() const { return own_ && own_ == shared_ && own_->IsAlive(); }

private:
    MeshPtr shared_;
    MeshPtr own_;
};

}  // namespace eng
