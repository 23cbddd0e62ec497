// The nine-sliced quad: sizes, the grid around the pivot and its one mesh.
#include "ui/common/render/NineSlicedQuad.h"

#include <array>
#include <cmath>
#include <vector>

#include "engine/gfx/MeshFilter.h"
#include "ui/common/render/SpriteMeshFields.h"
#include "util/game/UtilityScene.h"

namespace wendle {
namespace {

// Cuts a rectangle into a 3 × 3 grid and keeps it in one mesh that is refilled in place. Awake
// builds it at once; afterwards Resize, or whoever changes the fields, sets WantRebuild and
// OnWillRenderObject builds before the draw, so several changes without autoRebuild cost one
// build. Rebuild places the grid lines from the sizes, the pivot and BorderShare, and takes the
// texture lines straight from the Uv fields. Writing a field without setting WantRebuild leaves
// the old mesh showing.
void RegisterType(eng::UiTypeTable& table) {
    using namespace mesh_fields;
    using T = NineSlicedQuad;
    table.Register<T>(
        "NineSlicedQuad",
        {eng::fields::Enum<T>(
             "Pivot", {"LeftBottom", "Bottom", "RightBottom", "Left", "Center", "Right", "LeftTop", "Top", "RightTop"},
             [](const T& t) { return static_cast<int>(t.Pivot); },
             [](T& t, int v) { t.Pivot = static_cast<Pivot>(v); }),
         Vec2<T>("SizeTotal", &T::SizeTotal), Vec2<T>("SizeCenter", &T::SizeCenter),
         Vec2<T>("UvMinTotal", &T::UvMinTotal), Vec2<T>("UvMinCenter", &T::UvMinCenter),
         Vec2<T>("UvMaxCenter", &T::UvMaxCenter), Vec2<T>("UvMaxTotal", &T::UvMaxTotal),
         Bool<T>("FillCenter", &T::FillCenter), Bool<T>("WantRebuild", &T::WantRebuild)});
}

[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterType);
    return true;
}();

/// The share of the spare length the lower border cell gets: its texture width over both
/// borders' (half when the texture has no border).
float BorderShare(float minTotal, float minCenter, float maxCenter, float maxTotal) {
    const float d = (minCenter - minTotal) + (maxTotal - maxCenter);
    return std::fabs(d) < 1e-6f ? 0.5f : (minCenter - minTotal) / d;
}

}  // namespace

bool VectorsMatch(eng::Vector2 a, eng::Vector2 b) {
    const float dx = a.x - b.x, dy = a.y - b.y;
    return dx * dx + dy * dy < 1e-10f;
}

void NineSlicedQuad::AddRequiredComponents(eng::SceneObject& o) { Utility::RequireComponent<eng::MeshFilter>(&o); }

void NineSlicedQuad::Awake() { Rebuild(); }

void NineSlicedQuad::OnWillRenderObject() {
    if (WantRebuild) {
        Rebuild();
    }
}

void NineSlicedQuad::OnDestroy() {
    // Rebuild created this mesh for this component alone to own, so it is destroyed along with it.
    Utility::SafeDestroy(_mesh.get());
    _mesh.reset();
}

void NineSlicedQuad::Resize(eng::Vector2 totalSize, eng::Vector2 centerSize, bool autoRebuild) {
    if (VectorsMatch(totalSize, SizeTotal) && VectorsMatch(centerSize, SizeCenter)) {
        return;
    }
    SizeTotal = totalSize;
    SizeCenter = centerSize;
    WantRebuild = true;
    if (autoRebuild) {
        Rebuild();
    }
}

void NineSlicedQuad::Resize(eng::Vector2 totalSize, bool autoRebuild) {
    if (VectorsMatch(totalSize, SizeTotal)) {
        return;
    }
    // Must run before SizeTotal is overwritten, since the border is the old difference: total 10
    // with centre 6, resized to 14, gives a centre of 14 - (10 - 6) = 10.
    SizeCenter = totalSize - (SizeTotal - SizeCenter);
    SizeTotal = totalSize;
    WantRebuild = true;
    if (autoRebuild) {
        Rebuild();
    }
}

void NineSlicedQuad::Rebuild() {
    WantRebuild = false;
    const float W = SizeTotal.x, H = SizeTotal.y;
    const auto p = static_cast<int32_t>(Pivot);
    const float fx = BorderShare(UvMinTotal.x, UvMinCenter.x, UvMaxCenter.x, UvMaxTotal.x);
    const float fy = BorderShare(UvMinTotal.y, UvMinCenter.y, UvMaxCenter.y, UvMaxTotal.y);

    std::array<float, 4> x{}, y{};
    // The pivot number splits into column p % 3 and row p / 3: Right is 5, so column 2 starts x at
    // -W and row 1 starts y at -H / 2.
    x[0] = -static_cast<float>(p % 3) * W * 0.5f;
    x[1] = x[0] + fx * (W - SizeCenter.x);
    x[2] = x[1] + SizeCenter.x;
    x[3] = x[0] + W;
    y[0] = -static_cast<float>(p / 3) * H * 0.5f;
    y[1] = y[0] + fy * (H - SizeCenter.y);
    y[2] = y[1] + SizeCenter.y;
    y[3] = y[0] + H;
    const std::array<eng::Vector2, 4> t{UvMinTotal, UvMinCenter, UvMaxCenter, UvMaxTotal};

    std::vector<eng::Vector3> vertices(16);
    std::vector<eng::Vector2> uvs(16);
    for (size_t r = 0; r < 4; ++r) {
        for (size_t c = 0; c < 4; ++c) {
            vertices[4 * r + c] = {x[c], y[r], 0};
            uvs[4 * r + c] = {t[c].x, t[r].y};
        }
    }
    std::vector<int32_t> triangles;
    triangles.reserve(FillCenter ? 54 : 48);
    for (int32_t row = 0; row < 3; ++row) {
        for (int32_t column = 0; column < 3; ++column) {
            if (!FillCenter && row == 1 && column == 1) {
                continue;
            }
            const int32_t d = 4 * row + column;
            // Both triangles run clockwise with x right and y up: lower left, upper left, lower
            // right, then lower right, upper left, upper right.
            triangles.insert(triangles.end(), {d, d + 4, d + 1, d + 1, d + 4, d + 5});
        }
    }

    // Also taken when the mesh was destroyed elsewhere. The filter is handed the mesh only here,
    // since later builds refill the same object.
    if (!eng::Alive(_mesh)) {
        _mesh = eng::Mesh::Create("NineSlicedQuad");
        _mesh->MarkDynamic();
        if (eng::MeshFilter* mf = GetComponent<eng::MeshFilter>()) {
            mf->SetSharedMesh(_mesh);
        }
    }
    _mesh->SetVertices(vertices);
    _mesh->SetUVs(uvs);
    _mesh->SetTriangles(triangles);
    _mesh->RecalculateBounds();
    _mesh->UploadMeshData(false);
}

}  // namespace wendle
