// A unit square showing one frame, chosen at random, of a texture laid out as a sheet of frames.
#pragma once

#include <array>
#include <cstdint>

#include "engine/gfx/Mesh.h"
#include "engine/gfx/MeshFilter.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

namespace wendle {

/// On creation draws a frame from the engine's random source and builds the unit square with
/// texture coordinates in whole-frame units (frame f at column f mod `TileX`, row f div `TileX`);
/// the object's material scales them by 1 ÷ `TileX` and 1 ÷ `TileY`. It sets no material. A mesh
/// holder comes with it.
class TextureSheetQuad final : public eng::Component {
public:
    /// The mesh holder it needs.
    static void AddRequiredComponents(eng::SceneObject& o);

    // ---- layout fields ----
    int32_t TileX = 1;  ///< frames across the sheet
    int32_t TileY = 1;  ///< frames down the sheet

    /// The corners (-0.5, -0.5), (0.5, -0.5), (-0.5, 0.5), (0.5, 0.5).
    static constexpr std::array<eng::Vector3, 4> Vec4{eng::Vector3{-0.5f, -0.5f, 0}, eng::Vector3{0.5f, -0.5f, 0},
                                                      eng::Vector3{-0.5f, 0.5f, 0}, eng::Vector3{0.5f, 0.5f, 0}};
    /// Its two triangles.
    static constexpr std::array<int32_t, 6> Triangles6{0, 1, 2, 2, 1, 3};

    /// Builds the mesh for a new random frame (the one built before is destroyed).
    void Rebuild();

    /// The mesh it built and owns (possibly destroyed: test with `Alive`), or null.
    [[nodiscard]] const eng::MeshPtr& BuiltMesh() const { return _mesh; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    eng::MeshPtr _mesh;     ///< built and owned here
    bool refused_ = false;  ///< the last rebuild was refused and logged
};

}  // namespace wendle
