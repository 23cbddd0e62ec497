// The texture sheet quad: the random frame and its mesh.
#include "ui/common/render/TextureSheetQuad.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/RandomSource.h"
#include "engine/math/Vector2.h"
#include "engine/ui/UiFields.h"
#include "util/game/UtilityScene.h"

namespace wendle {
namespace {

// Shows one random frame of a texture sheet on a unit square. The sheet's two frame counts are
// registered as layout fields; on creation a rebuild checks them, draws a frame number, turns it
// into texture coordinates and installs a fresh mesh in the object's holder. A sheet without a
// usable frame leaves the earlier mesh in place.
void RegisterType(eng::UiTypeTable& table) {
    using namespace eng::fields;
    using T = TextureSheetQuad;
    table.Register<T>("TextureSheetQuad",
                      {Int32<T>(
                           "TileX", [](const T& t) { return t.TileX; }, [](T& t, int32_t v) { t.TileX = v; }),
                       Int32<T>(
                           "TileY", [](const T& t) { return t.TileY; }, [](T& t, int32_t v) { t.TileY = v; })});
}

[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterType);
    return true;
}();

}  // namespace

void TextureSheetQuad::AddRequiredComponents(eng::SceneObject& o) { Utility::RequireComponent<eng::MeshFilter>(&o); }

void TextureSheetQuad::Awake() { Rebuild(); }

void TextureSheetQuad::OnDestroy() {
    Utility::SafeDestroy(_mesh.get());
    _mesh.reset();
}

void TextureSheetQuad::Rebuild() {
    // Fewer than one frame a side leaves no frame to draw (and nothing to divide a frame number by).
    const int64_t frames = int64_t{TileX} * int64_t{TileY};
    // The sides are tested singly because -2 x -3 would give a positive product. The product is
    // 64-bit, so 65536 x 65536 is refused instead of wrapping to 0.
    if (TileX < 1 || TileY < 1 || frames > INT32_MAX) {
        if (!refused_) {
            refused_ = true;
            eng::Logger::Write(eng::LogType::Warning, "TextureSheetQuad on '" + GameObject().Path() + "': a sheet of " +
                                                          std::to_string(TileX) + " x " + std::to_string(TileY) +
                                                          " frames has no frame to show; mesh left as it was");
        }
        return;
    }
    refused_ = false;

    const int32_t f = eng::RandomSource::Current().Range(0, static_cast<int32_t>(frames));
    // With TileX 4 and TileY 2, frame 6 falls in column 2, row 1. Its coordinates run from (2, 1)
    // to (3, 2), listed in the corner order of Vec4; the material's scale of 1/4 and 1/2 turns
    // them into 0.5 to 0.75 across and 0.5 to 1 along v.
    const auto c = static_cast<float>(f % TileX), r = static_cast<float>(f / TileX);
    const std::array<eng::Vector2, 4> uv{eng::Vector2{c, r}, eng::Vector2{c + 1, r}, eng::Vector2{c, r + 1},
                                         eng::Vector2{c + 1, r + 1}};

    Utility::SafeDestroy(_mesh.get());
    _mesh = eng::Mesh::Create("TextureSheetQuad");
    _mesh->SetVertices(Vec4);
    _mesh->SetUVs(uv);
    _mesh->SetTriangles(Triangles6);
    _mesh->RecalculateBounds();  // setting positions gives a mesh its bounds
    // The mesh gives up its CPU copy here, which is why a rebuild makes a new one.
    _mesh->UploadMeshData(true);
    if (eng::MeshFilter* mf = GetComponent<eng::MeshFilter>()) {
        mf->SetSharedMesh(_mesh);
    }
}

}  // namespace wendle
