// A rectangle of any size cut into a 3 × 3 grid with texture coordinates from fixed texture
// rectangles, placed around a pivot, with or without its centre cell.
#pragma once

#include <cstdint>

#include "engine/gfx/Mesh.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"

namespace wendle {

/// Which point of a `NineSlicedQuad` sits at the local origin: 3 × vertical place + horizontal
/// place, each 0 low, 1 middle, 2 high.
enum class Pivot : int32_t {
    LeftBottom = 0,   ///< lower left corner
    Bottom = 1,       ///< middle of the lower edge
    RightBottom = 2,  ///< lower right corner
    Left = 3,         ///< middle of the left edge
    Center = 4,       ///< centre
    Right = 5,        ///< middle of the right edge
    LeftTop = 6,      ///< upper left corner
    Top = 7,          ///< middle of the upper edge
    RightTop = 8,     ///< upper right corner
};

/// Builds a 4 × 4 grid of vertices, row by row: the centre cell `SizeCenter` large, the spare
/// width and height split between the border cells in the ratio of their texture widths (half
/// and half when the texture has no border). One mesh, made on the first build and marked as
/// often rebuilt, is refilled by every later one. It rebuilds on creation and before a draw of
/// its object when `WantRebuild` is set. Sets no material; a mesh holder comes with it.
class NineSlicedQuad final : public eng::Component {
public:
    /// The mesh holder it needs.
    static void AddRequiredComponents(eng::SceneObject& o);

    // ---- layout fields ----
    ::wendle::Pivot Pivot = ::wendle::Pivot::Center;  ///< the point at the local origin
    eng::Vector2 SizeTotal{1, 1};                     ///< size of the whole rectangle, local units
    eng::Vector2 SizeCenter{1, 1};                    ///< size of the centre cell
    eng::Vector2 UvMinTotal{0, 0};                    ///< texture coordinate of the outer lower left corner
    eng::Vector2 UvMinCenter{0, 0};                   ///< texture coordinate of the centre's lower left corner
    eng::Vector2 UvMaxCenter{1, 1};                   ///< texture coordinate of the centre's upper right corner
    eng::Vector2 UvMaxTotal{1, 1};                    ///< texture coordinate of the outer upper right corner
    bool FillCenter = true;                           ///< draw the centre cell
    bool WantRebuild = false;                         ///< rebuild before the next draw

    /// Sets both sizes and `WantRebuild` unless both equal the current ones (2D equality: the
    /// squared differences sum to less than 1e-10); with `autoRebuild` it rebuilds at once.
    void Resize(eng::Vector2 totalSize, eng::Vector2 centerSize, bool autoRebuild);
    /// Sets the whole size keeping the border cells' size (the centre takes the change) and
    /// `WantRebuild`, unless it equals `SizeTotal`; with `autoRebuild` it rebuilds at once.
    void Resize(eng::Vector2 totalSize, bool autoRebuild);
    /// Builds the mesh now.
    void Rebuild();

    /// The mesh it built and owns (possibly destroyed: test with `Alive`), or null.
    [[nodiscard]] const eng::MeshPtr& BuiltMesh() const { return _mesh; }

protected:
    void Awake() override;
    void OnWillRenderObject() override;
    void OnDestroy() override;

private:
    eng::MeshPtr _mesh;  ///< built once and owned here
};

/// True when the squared differences of the two vectors' components sum to less than 1e-10.
[[nodiscard]] bool VectorsMatch(eng::Vector2 a, eng::Vector2 b);

}  // namespace wendle
