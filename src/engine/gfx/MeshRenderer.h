// The renderer that draws the mesh of its object's mesh holder.
#pragma once

#include "engine/gfx/Renderer.h"

namespace eng {

class Mesh;
class MeshFilter;

/// Draws the mesh of the `MeshFilter` on its object (nothing without one).
class MeshRenderer final : public Renderer {
public:
    /// The mesh holder's mesh's bounds; empty without a live mesh.
    [[nodiscard]] Bounds LocalBounds() const override;
    /// The mesh it would draw: its object's holder's live shared mesh, or null.
    [[nodiscard]] const Mesh* DrawnMesh() const;
};

}  // namespace eng
