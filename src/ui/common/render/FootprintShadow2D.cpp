// The swept footprint shadow: corner choice, vertices, bounds and mesh.
#include "ui/common/render/FootprintShadow2D.h"

#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/gfx/MeshFilter.h"
#include "engine/gfx/MeshRenderer.h"
#include "engine/scene/Transform.h"
#include "ui/common/render/Light2D.h"
#include "util/game/UtilityScene.h"

namespace wendle {

void FootprintShadow2D::AddRequiredComponents(eng::SceneObject& o) {
    Utility::RequireComponent<eng::MeshFilter>(&o);
    Utility::RequireComponent<eng::MeshRenderer>(&o);
}

// The order comes from the overridable `GroundOrder`, so each kind of footprint shadow can choose
// its own layer position.
void FootprintShadow2D::Awake() {
    if (eng::MeshRenderer* r = GetComponent<eng::MeshRenderer>()) {
        r->SetSortingLayerName("Ground");
        r->SetSortingOrder(GroundOrder());
    }
}

void FootprintShadow2D::OnDestroy() {
    if (_mesh) {
        Utility::SafeDestroy(_mesh.get());
        _mesh.reset();
    }
}

void FootprintShadow2D::UpdateShadow(Light2D& light) {
    if (light.IsDirectional()) {
        RebuildShaow(light.transform().forward(), light.ShadowColor);
    }
}

// Follows the light until it has covered `Height` along z: direction (1, 1, 2) and height 4 give
// an offset of (2, 2).
void FootprintShadow2D::RebuildShaow(const eng::Vector3& lightDir, const eng::Color& c) {
    // Where the shadow of the top falls, relative to the foot.
    const eng::Vector2 o{lightDir.x * Height / lightDir.z, lightDir.y * Height / lightDir.z};
    // A z of 0 makes the division infinite, or not a number for 0 / 0. Returning here keeps the
    // previous mesh.
    if (!std::isfinite(o.x) || !std::isfinite(o.y)) {
        // Warns once per stretch of unusable directions; the next usable one clears the flag.
        if (!warnedFlat_) {
            warnedFlat_ = true;
            eng::Logger::Write(eng::LogType::Warning, "FootprintShadow2D on '" + GameObject().Path() +
                                                          "': the light runs along the ground; shadow left as it was");
        }
        return;
    }
    warnedFlat_ = false;
    if (!eng::Alive(_mesh)) {
        _mesh = eng::Mesh::Create("Shadow2D");
    }

    // B faces away from the shadow, A and -A are the side corners.
    const float hx = Size.x / 2, hy = Size.y / 2;
    eng::Vector2 a, b;
    // For offset (2, 2), `b` is the lower left corner and `a` the upper left. In all four cases
    // `a`, `b`, `-a` run counter-clockwise, so one index list fits them all. A zero offset takes
    // the last case and collapses the outline to the footprint itself.
    if (o.x > 0 && o.y > 0) {
        a = {-hx, hy};
        b = {-hx, -hy};
    } else if (o.x > 0) {
        a = {hx, hy};
        b = {-hx, hy};
    } else if (o.y > 0) {
        a = {-hx, -hy};
        b = {hx, -hy};
    } else {
        a = {hx, -hy};
        b = {hx, hy};
    }
    // The outline runs along three footprint corners, then along the three shifted corners on the
    // far side.
    const std::array<eng::Vector3, 6> vertices{
        eng::Vector3{a.x, a.y, 0},
        eng::Vector3{b.x, b.y, 0},
        eng::Vector3{-a.x, -a.y, 0},
        eng::Vector3{o.x - a.x, o.y - a.y, 0},
        eng::Vector3{o.x - b.x, o.y - b.y, 0},
        eng::Vector3{o.x + a.x, o.y + a.y, 0},
    };
    const std::array<eng::Color, 6> colors{c, c, c, c, c, c};

    // Clearing comes first because the same mesh is refilled on each update.
    _mesh->Clear();
    _mesh->SetVertices(vertices);
    _mesh->SetColors(colors);
    _mesh->SetTriangles(TrangleIndice);
    // Spans footprint and shifted copy together: offset 2 and size 1 give centre 1 and width 3,
    // from -0.5 to 2.5. The small depth keeps the box from being flat.
    _mesh->SetBounds(eng::Bounds({o.x / 2, o.y / 2, 0}, {std::fabs(o.x) + Size.x, std::fabs(o.y) + Size.y, 0.1f}));
    _mesh->UploadMeshData(false);
    if (eng::MeshFilter* mf = GetComponent<eng::MeshFilter>()) {
        mf->SetSharedMesh(_mesh);
    }
}

}  // namespace wendle
