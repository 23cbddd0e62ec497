// The arc band: its segments, fade, texture coordinates and mesh.
#include "ui/common/render/ArcMesh.h"

#include <algorithm>
#include <cmath>

#include "engine/gfx/MeshFilter.h"
#include "engine/scene/Transform.h"
#include "ui/common/render/ArcGeometry.h"
#include "ui/common/render/SpriteMeshFields.h"
#include "util/game/UtilityScene.h"

namespace wendle {
namespace {

// Builds a flat band around radius 1 as pairs of inner and outer vertices and installs it in the
// object's mesh filter. Awake builds once; after that LateUpdate goes through Refresh, which
// compares the current inputs with those Rebuild recorded and rebuilds only on a difference.
// Rebuild settles the mesh object, the texture repeats and the segment count first, because every
// vertex depends on them, then fills the arrays and uploads them.
constexpr float kDeg2Rad = 0.017453292f;
// From this angle the arc is a closed ring: whole repeats, no fade.
constexpr float kRingAngle = 359;

void RegisterType(eng::UiTypeTable& table) {
    using namespace mesh_fields;
    using T = ArcMesh;
    // The "Dir" names are matched to UvDir by position through the cast, so their order must
    // follow the enum's values.
    table.Register<T>(
        "ArcMesh",
        {Float<T>("Angle", &T::Angle), Float<T>("AngleStep", &T::AngleStep),
         eng::fields::Enum<T>(
             "Dir", {"Up", "Down", "Left", "Right"}, [](const T& t) { return static_cast<int>(t.Dir); },
             [](T& t, int v) { t.Dir = static_cast<T::UvDir>(v); }),
         Float<T>("ArcWidth", &T::ArcWidth), Bool<T>("KeepArcWidthInWorld", &T::KeepArcWidthInWorld),
         Float<T>("UvRepeatWidth", &T::UvRepeatWidth), Bool<T>("UseVertexColor", &T::UseVertexColor),
         Float<T>("FadeInRatio", &T::FadeInRatio), GradientField<T>("Color", &T::Color),
         Bool<T>("Readable", &T::Readable), Bool<T>("Shared", &T::Shared), Bool<T>("WantRebuild", &T::WantRebuild)});
}

[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterType);
    return true;
}();

}  // namespace

void ArcMesh::AddRequiredComponents(eng::SceneObject& o) { Utility::RequireComponent<eng::MeshFilter>(&o); }

void ArcMesh::Awake() { Rebuild(); }

void ArcMesh::LateUpdate() { Refresh(); }

// The mesh is owned here, so it is destroyed explicitly before the pointer is dropped.
void ArcMesh::OnDestroy() {
    Utility::SafeDestroy(_mesh.get());
    _mesh.reset();
}

void ArcMesh::Refresh() {
    if (WantRebuild || Angle != _curAngle || (KeepArcWidthInWorld && transform().LossyScale().x != _curWorldScale)) {
        Rebuild();
    }
}

void ArcMesh::Rebuild() {
    // Flag and angle are recorded before building, so the next Refresh finds nothing to do until
    // an input changes again.
    WantRebuild = false;
    _curAngle = Angle;
    // A mesh uploaded as not readable can't be refilled, and one destroyed elsewhere can't be
    // used; either is dropped here and created anew below.
    if (_mesh && (!_mesh->IsAlive() || !_mesh->IsReadable())) {
        Utility::SafeDestroy(_mesh.get());
        _mesh.reset();
    }

    const float s = transform().LossyScale().x;
    _curWorldScale = s;

    float rep = 1;
    if (UvRepeatWidth > 0) {
        // Arc length in world units over the length of one repeat. At scale 1, 360° and a repeat
        // width of 1 this is 6.28, rounded to 6 for a ring so that the texture meets itself at the
        // seam.
        rep = s * Angle * kDeg2Rad / UvRepeatWidth;
        if (Angle >= kRingAngle) {
            rep = std::nearbyint(rep);  // the default rounding mode: halves to the even neighbour
        }
    }
    repeats_ = rep;

    // n segments need 2n + 2 vertices, so the limit is (65535 - 2) / 2 = 32766 segments, which
    // makes 65534 vertices.
    const int32_t n =
        ArcGeometry::SegmentCount(Angle, AngleStep, (ArcGeometry::kMaxVertices - 2) / 2, "ArcMesh", GameObject());
    const size_t vertexCount = static_cast<size_t>(2 * n + 2);
    std::vector<eng::Vector3> pos(vertexCount);
    std::vector<eng::Vector2> uv(vertexCount);
    std::vector<eng::Color> colors(UseVertexColor ? vertexCount : 0);
    std::vector<int32_t> triangles(static_cast<size_t>(6 * n));

    // Half the width, capped at 1 so that the inner radius doesn't fall below 0. A width of 0.1
    // gives radii 0.95 and 1.05; kept in world units at scale 2 it gives 0.975 and 1.025, again
    // 0.1 wide once scaled.
    const float hw = std::min(ArcWidth * 0.5f / (KeepArcWidthInWorld ? s : 1.0f), 1.0f);
    const float ri = 1 - hw, ro = 1 + hw;
    const bool fades = Angle < kRingAngle && FadeInRatio > 0;
    for (int32_t i = 0; i <= n; ++i) {
        // Centres the arc on +x: 90° in 9 segments runs from -45° at i = 0 to +45° at i = 9.
        const float theta = (Angle / static_cast<float>(n) * static_cast<float>(i) - Angle * 0.5f) * kDeg2Rad;
        const float c = std::cos(theta), sn = std::sin(theta);
        const size_t in = static_cast<size_t>(2 * i), out = in + 1;
        pos[in] = {ri * c, ri * sn, 0};
        pos[out] = {ro * c, ro * sn, 0};
        if (UseVertexColor) {
            const float t = static_cast<float>(i) / static_cast<float>(n);
            eng::Color col = Color.Evaluate(t);
            const float d = std::min(t, 1 - t);
            // d is the distance to the nearer end, so both ends fade alike: with a ratio of 0.2, t
            // = 0.1 and t = 0.9 each get half their alpha.
            if (fades && d < FadeInRatio) {
                col.a = col.a * d / FadeInRatio;
            }
            colors[in] = colors[out] = col;
        }
        const float l = rep / static_cast<float>(n) * static_cast<float>(i);
        switch (Dir) {
            case UvDir::Up:
                uv[in] = {l, 0};
                uv[out] = {l, 1};
                break;
            case UvDir::Down:
                uv[in] = {l, 1};
                uv[out] = {l, 0};
                break;
            case UvDir::Left:
                uv[in] = {1, l};
                uv[out] = {0, l};
                break;
            case UvDir::Right:
                uv[in] = {0, l};
                uv[out] = {1, l};
                break;
        }
    }
    // Two triangles per segment share the diagonal from b + 1 to b + 2 and wind the same way.
    // Segment 1 gives 2, 4, 3 and 3, 4, 5.
    for (int32_t k = 0; k < n; ++k) {
        const size_t at = static_cast<size_t>(6 * k);
        const int32_t b = 2 * k;
        triangles[at] = b;
        triangles[at + 1] = b + 2;
        triangles[at + 2] = b + 1;
        triangles[at + 3] = b + 1;
        triangles[at + 4] = b + 2;
        triangles[at + 5] = b + 3;
    }

    if (!_mesh) {
        _mesh = eng::Mesh::Create("ArcMesh");
    } else {
        // The segment count may differ from the last build, and colours are not set again when
        // UseVertexColor is off, so the old data goes first.
        _mesh->Clear();
    }
    _mesh->SetVertices(pos);
    _mesh->SetUVs(uv);
    _mesh->SetTriangles(triangles);
    if (UseVertexColor) {
        _mesh->SetColors(colors);
    }
    _mesh->RecalculateBounds();
    _mesh->RecalculateNormals();
    if (Readable) {
        _mesh->MarkDynamic();
    }
    // Comes last, since without Readable the mesh can't be edited afterwards, and the next Rebuild
    // replaces it.
    _mesh->UploadMeshData(!Readable);

    if (eng::MeshFilter* mf = GetComponent<eng::MeshFilter>()) {
        if (Shared) {
            mf->SetSharedMesh(_mesh);
        } else {
            mf->SetMesh(_mesh);
        }
    }
}

}  // namespace wendle
