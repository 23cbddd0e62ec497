// The filled quad: fill choice, the follow-up before each draw and its mesh.
#include "ui/common/render/FilledQuad.h"

#include "engine/core/GlobalState.h"
#include "engine/gfx/MeshFilter.h"
#include "ui/common/render/SpriteMeshFields.h"
#include "util/game/UtilityScene.h"

namespace wendle {
namespace {

// The class-wide scratch arrays: every instance fills them in turn, and the mesh copies them.
struct State {
    std::array<eng::Vector3, 4> vertice4{};
    std::array<eng::Vector2, 4> uvs4{};
};

void RegisterType(eng::UiTypeTable& table) {
    using namespace mesh_fields;
    using T = FilledQuad;
    // The names must stay in the order of the enum's values, because the accessors cast between
    // index and enum.
    table.Register<T>("FilledQuad",
                      {eng::fields::Enum<T>(
                           "FillDirection", {"Horizontal", "Vertical", "Radial90", "Radial180", "Radial360"},
                           [](const T& t) { return static_cast<int>(t.FillDirection); },
                           [](T& t, int v) { t.FillDirection = static_cast<FillDirection>(v); }),
                       Float<T>("FillAmount", &T::FillAmount), Float<T>("StartAngle", &T::StartAngle),
                       Bool<T>("Invert", &T::Invert), Bool<T>("WantRebuild", &T::WantRebuild)});
}

[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterType);
    return true;
}();

}  // namespace

// The contents last only until the next four-vertex fill of any `FilledQuad`.
std::array<eng::Vector3, 4>& FilledQuad::Vertice4() { return eng::Global<State>().vertice4; }
std::array<eng::Vector2, 4>& FilledQuad::Uvs4() { return eng::Global<State>().uvs4; }

void FilledQuad::AddRequiredComponents(eng::SceneObject& o) { Utility::RequireComponent<eng::MeshFilter>(&o); }

void FilledQuad::Awake() { Rebuild(); }

// A change of `FillDirection` or `Invert` alone is not noticed here; it needs `WantRebuild`.
void FilledQuad::OnWillRenderObject() {
    if (WantRebuild || StartAngle != _curAngle || FillAmount != _curAmount) {
        Rebuild();
    }
}

// The mesh filter only shares the mesh, so this component has to destroy it.
void FilledQuad::OnDestroy() {
    Utility::SafeDestroy(_mesh.get());
    _mesh.reset();
}

void FilledQuad::Rebuild() {
    // The flag and the recorded values are settled before building, so the next draw compares
    // against what this mesh shows.
    WantRebuild = false;
    _curAmount = FillAmount;
    _curAngle = StartAngle;

    // The result views the shared scratch arrays or `radial_`, so it must reach the mesh before
    // another fill overwrites them.
    const FillGeometry::FillArrays fill =
        FillGeometry::Fill(FillDirection, FillAmount, Invert, StartAngle, Vertice4(), Uvs4(), radial_);

    if (!eng::Alive(_mesh)) {
        _mesh = eng::Mesh::Create("FilledQuad");
    } else {
        // The vertex count varies between fills, for example from 7 down to 4, and old triangles
        // could otherwise point past the new vertices. An empty fill leaves the mesh empty.
        _mesh->Clear();
    }
    _mesh->SetVertices(fill.vertices);
    _mesh->SetUVs(fill.uv);
    _mesh->SetTriangles(fill.triangles);
    _mesh->RecalculateBounds();
    _mesh->UploadMeshData(false);
    // Assigned on every build, since the mesh may have just been created to replace a destroyed
    // one.
    if (eng::MeshFilter* mf = GetComponent<eng::MeshFilter>()) {
        mf->SetSharedMesh(_mesh);
    }
}

}  // namespace wendle
