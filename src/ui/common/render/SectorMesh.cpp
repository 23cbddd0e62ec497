// The sector: its rays, rings, soft band, texture coordinates and mesh.
#include "ui/common/render/SectorMesh.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/gfx/MeshFilter.h"
#include "ui/common/render/ArcGeometry.h"
#include "ui/common/render/SpriteMeshFields.h"
#include "util/game/UtilityScene.h"

namespace wendle {
namespace {

// Builds a flat sector of unit radius in the xy plane, centred on the positive x axis. Rebuild
// lays out rays of vertices from the apex to the rim, adds an optional transparent band along both
// straight sides, and gives the mesh to the object's MeshFilter. LateUpdate calls Refresh, which
// rebuilds when Angle has changed or WantRebuild is set; changes to the other fields need
// WantRebuild.
constexpr float kDeg2Rad = 0.017453292f;
// Rays whose sine is below this lie on the axis.
constexpr float kOnAxis = 0.01f;
// Soft bands narrower than this are not built.
constexpr float kThinnestBand = 0.00001f;

void RegisterType(eng::UiTypeTable& table) {
    using namespace mesh_fields;
    using T = SectorMesh;
    table.Register<T>("SectorMesh",
                      {Float<T>("Angle", &T::Angle), Float<T>("AngleStep", &T::AngleStep),
                       Int<T>("RadiusPart", &T::RadiusPart), Float<T>("EdgeWidth", &T::EdgeWidth),
                       eng::fields::Enum<T>(
                           "Dir", {"Up", "Down", "Left", "Right"}, [](const T& t) { return static_cast<int>(t.Dir); },
                           [](T& t, int v) { t.Dir = static_cast<T::UvDir>(v); }),
                       GradientField<T>("Color", &T::Color), Bool<T>("WantRebuild", &T::WantRebuild)});
}

[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterType);
    return true;
}();

// Texture coordinate of "along" a (across the sector) and "out" b (from the apex) by direction.
eng::Vector2 SectorUv(SectorMesh::UvDir dir, float a, float b) {
    switch (dir) {
        case SectorMesh::UvDir::Down:
            return {a, 1 - b};
        case SectorMesh::UvDir::Left:
            return {1 - b, a};
        case SectorMesh::UvDir::Right:
            return {b, a};
        case SectorMesh::UvDir::Up:
            break;
    }
    return {a, b};
}

}  // namespace

void SectorMesh::AddRequiredComponents(eng::SceneObject& o) { Utility::RequireComponent<eng::MeshFilter>(&o); }

void SectorMesh::Awake() { Rebuild(); }

void SectorMesh::LateUpdate() { Refresh(); }

void SectorMesh::OnDestroy() {
    // The component owns the mesh it created, so it destroys it here and before each rebuild.
    Utility::SafeDestroy(_mesh.get());
    _mesh.reset();
}

void SectorMesh::Refresh() {
    if (WantRebuild || Angle != _curAngle) {
        Rebuild();
    }
}

void SectorMesh::Rebuild() {
    WantRebuild = false;
    _curAngle = Angle;
    if (_mesh) {
        Utility::SafeDestroy(_mesh.get());
        _mesh.reset();
    }

    const float h = Angle * 0.5f * kDeg2Rad;
    const float sh = std::fabs(std::sin(h));
    // The comparison is false for a sine that is not a number, which makes the limit 0 and turns
    // the band off, so the division by sh below is never reached with a zero or invalid sine.
    const float limit = sh > 0 ? 0.2f * sh : 0;  // not a number for an angle that is not finite
    const float ew = EdgeWidth > 0 ? std::min(EdgeWidth, limit) : 0;
    const bool soft = ew > kThinnestBand;
    // Moving the apex by e along x puts the outer rays' start ew away from the sector's sides. The
    // limit keeps e at 0.2 or less: an Angle of 90 with EdgeWidth 0.1 gives about 0.141.
    const float e = soft ? ew / sh : 0;
    apexOffset_ = e;

    // Each ray has rp + 1 vertices and there are at least two rays, plus the band's four.
    const int32_t rp = std::clamp(RadiusPart, 1, (ArcGeometry::kMaxVertices - 4) / 2 - 1);
    const int32_t w = rp + 1;
    // The cap passed here is the largest g for which (g + 1) * w plus the band's four vertices
    // stays within kMaxVertices. Angle is divided by g below, so g must be at least 1.
    const int32_t g = ArcGeometry::SegmentCount(Angle, AngleStep, (ArcGeometry::kMaxVertices - 4) / w - 1, "SectorMesh",
                                                GameObject());
    const int32_t n = (g + 1) * w;
    const size_t vertexCount = static_cast<size_t>(n + (soft ? 4 : 0));
    std::vector<eng::Vector3> pos(vertexCount);
    std::vector<eng::Vector2> uv(vertexCount);
    // Everything starts transparent; the band's four vertices keep this colour, which makes the
    // sides fade out.
    std::vector<eng::Color> colors(vertexCount, eng::Color::Clear());
    std::vector<int32_t> triangles;
    // Each segment takes 3 indices at the apex and 6 for each further ring: 15 with rp 3. The band
    // adds four triangles.
    triangles.reserve(static_cast<size_t>(g * (6 * rp - 3) + (soft ? 12 : 0)));

    const float fg = static_cast<float>(g), frp = static_cast<float>(rp);
    for (int32_t i = 0; i <= g; ++i) {
        // Rays run from -h to +h: an Angle of 90 with g 2 gives -45, 0 and 45 degrees.
        const float theta = (Angle / fg * static_cast<float>(i)) * kDeg2Rad - h;
        const float c = std::cos(theta), sn = std::sin(theta), as = std::fabs(sn);
        float r = 1 / frp;
        if (soft) {
            // The formula below divides by the sine, so rays near the axis use the plain distance
            // from the moved apex to the circle.
            if (as < kOnAxis) {
                r = (c > 0 ? 1 - e : 1 + e) / frp;
            } else {
                // Distance from the rays' start along the ray to the unit circle (law of sines).
                r = std::sin(std::fabs(theta) - std::asin(e * as)) / as / frp;
            }
        }
        // Runs from EdgeWidth on the first ray to 1 - EdgeWidth on the last, leaving the margins
        // to the band.
        const float a = (1 - 2 * EdgeWidth) / fg * static_cast<float>(i) + EdgeWidth;
        // Ring 0 repeats the apex once per ray, because each ray needs its own texture coordinate
        // there.
        for (int32_t j = 0; j <= rp; ++j) {
            const size_t v = static_cast<size_t>(i * w + j);
            const float fj = static_cast<float>(j);
            pos[v] = {e + c * r * fj, sn * r * fj, 0};
            colors[v] = Color.Evaluate(fj / frp);
            uv[v] = SectorUv(Dir, a, e + (1 - e) / frp * fj);
        }
    }
    if (soft) {
        const size_t at = static_cast<size_t>(n);
        const float ch = std::cos(h), shs = std::sin(h);
        // Order matters: apex and rim of the -h side, then apex and rim of the +h side, as kBandUv
        // and the band's triangles expect.
        pos[at] = {0, 0, 0};
        pos[at + 1] = {ch, -shs, 0};
        pos[at + 2] = {0, 0, 0};
        pos[at + 3] = {ch, shs, 0};
        static constexpr eng::Vector2 kBandUv[4][4] = {
            {{0, 0}, {0, 1}, {1, 0}, {1, 1}},  // Up
            {{0, 1}, {0, 0}, {1, 1}, {1, 0}},  // Down
            {{1, 0}, {0, 0}, {1, 1}, {0, 1}},  // Left
            {{0, 0}, {1, 0}, {0, 1}, {1, 1}},  // Right
        };
        const auto d = static_cast<size_t>(std::clamp(static_cast<int32_t>(Dir), 0, 3));
        for (size_t k = 0; k < 4; ++k) {
            uv[at + k] = kBandUv[d][k];
        }
    }

    for (int32_t b = 0; b < g; ++b) {
        // The apex vertices of neighbouring rays coincide, so the innermost ring needs one
        // triangle per segment, not two.
        triangles.insert(triangles.end(), {b * w, (b + 1) * w + 1, b * w + 1});
        for (int32_t l = 1; l < rp; ++l) {
            const int32_t dd = b * w + l, ee = (b + 1) * w + l + 1;
            // With w 4, b 0 and l 1 this gives 1, 6, 2 and 1, 5, 6.
            triangles.insert(triangles.end(), {dd, ee, dd + 1, dd, ee - 1, ee});
        }
    }
    if (soft) {
        const int32_t gw = g * w;
        // Two triangles per side join the transparent outer edge to the first ray (0 to rp) and to
        // the last ray (gw to gw + rp).
        triangles.insert(triangles.end(), {n, 0, n + 1, n + 1, 0, rp, n + 2, gw, n + 3, n + 3, gw, gw + rp});
    }

    _mesh = eng::Mesh::Create("SectorMesh");
    _mesh->SetVertices(pos);
    _mesh->SetUVs(uv);
    _mesh->SetTriangles(triangles);
    _mesh->SetColors(colors);
    // Setting positions sets a mesh's bounds on the drawing side; ours are explicit.
    _mesh->RecalculateBounds();
    _mesh->UploadMeshData(true);
    if (eng::MeshFilter* mf = GetComponent<eng::MeshFilter>()) {
        mf->SetSharedMesh(_mesh);
    }
}

}  // namespace wendle
