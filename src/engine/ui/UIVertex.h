// One vertex of a UI mesh and the list that graphics build and mesh modifiers edit.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace eng {

/// A vertex as the UI builds it: position in the graphic's space, colour, texture coordinate.
struct UIVertex {
    Vector3 position;  ///< in the graphic's own space
    Color32 color;     ///< vertex colour
    Vector2 uv0;       ///< texture coordinate

    [[nodiscard]] constexpr bool operator==(const UIVertex&) const = default;
};

/// Vertices and triangles of one graphic. Quads are added as four vertices in the order
/// given and two triangles (0, 1, 2) and (2, 3, 0).
class VertexHelper {
public:
    void Clear() {
        vertices.clear();
        indices.clear();
    }
    [[nodiscard]] int CurrentVertCount() const { return static_cast<int>(vertices.size()); }
    [[nodiscard]] int CurrentIndexCount() const { return static_cast<int>(indices.size()); }
    void AddVert(const UIVertex& v) { vertices.push_back(v); }
    void AddTriangle(int a, int b, int c) {
        indices.push_back(a);
        indices.push_back(b);
        indices.push_back(c);
    }
    /// Four vertices and the quad's two triangles.
    void AddQuad(const UIVertex& v0, const UIVertex& v1, const UIVertex& v2, const UIVertex& v3) {
        const int b = CurrentVertCount();
        AddVert(v0);
        AddVert(v1);
        AddVert(v2);
        AddVert(v3);
        AddTriangle(b, b + 1, b + 2);
        AddTriangle(b + 2, b + 3, b);
    }

    std::vector<UIVertex> vertices;  ///< in order added
    std::vector<int> indices;        ///< three per triangle
};

}  // namespace eng
