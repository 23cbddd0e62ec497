// The repeating quad: the watched scale and its texture coordinates.
#include "ui/common/render/UvExpandQuad.h"

#include "engine/core/GlobalState.h"
#include "engine/gfx/MeshFilter.h"
#include "ui/common/render/NineSlicedQuad.h"
#include "ui/common/render/SpriteMeshFields.h"
#include "util/game/UtilityScene.h"

namespace wendle {
namespace {

// The class-wide scratch texture coordinates, filled by every instance in turn.
struct State {
    std::array<eng::Vector2, 4> uvAry{};
};

void RegisterType(eng::UiTypeTable& table) {
    using namespace mesh_fields;
    using T = UvExpandQuad;
    // The watched transform is that of an object of the layout.
    eng::UiField monitor = eng::fields::ObjectRef<T>(
        "MonitorTrans", [](const T& t) { return t.MonitorTrans ? &t.MonitorTrans->GameObject() : nullptr; },
        [](T& t, eng::SceneObject* o) { t.MonitorTrans = o ? &o->transform() : nullptr; });
    monitor.optional = true;  // without one it builds nothing, as authored
    table.Register<T>("UvExpandQuad", {std::move(monitor), Vec2<T>("UvScale", &T::UvScale)});
}

[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterType);
    return true;
}();

eng::Vector2 ScaleOf(const eng::Transform& t) {
    const eng::Vector3 s = t.localScale();
    return {s.x, s.y};
}

}  // namespace

std::array<eng::Vector2, 4>& UvExpandQuad::UvAry() { return eng::Global<State>().uvAry; }

void UvExpandQuad::AddRequiredComponents(eng::SceneObject& o) { Utility::RequireComponent<eng::MeshFilter>(&o); }

void UvExpandQuad::Awake() {
    if (const eng::Transform* t = MonitorTrans.get()) {
        Rebuild(ScaleOf(*t));
    }
}

void UvExpandQuad::OnWillRenderObject() {
    if (const eng::Transform* t = MonitorTrans.get()) {
        const eng::Vector2 s = ScaleOf(*t);
        if (!VectorsMatch(s, _size)) {
            Rebuild(s);
        }
    }
}

void UvExpandQuad::OnDestroy() {
    Utility::SafeDestroy(_mesh.get());
    _mesh.reset();
}

void UvExpandQuad::Rebuild(eng::Vector2 size) {
    _size = size;
    if (!eng::Alive(_mesh)) {
        _mesh = eng::Mesh::Create("UvExpandQuad");
        _mesh->SetVertices(DefaultVectexPos);
        _mesh->SetTriangles(DefaultIndex);
        _mesh->RecalculateBounds();  // setting positions gives a mesh its bounds
        if (eng::MeshFilter* mf = GetComponent<eng::MeshFilter>()) {
            mf->SetSharedMesh(_mesh);
        }
    }
    const eng::Vector2 k{UvScale.x * size.x, UvScale.y * size.y};
    std::array<eng::Vector2, 4>& uv = UvAry();
    uv[0] = {0, 0};
    uv[1] = {k.x, 0};
    uv[2] = {0, k.y};
    uv[3] = {k.x, k.y};
    _mesh->SetUVs(uv);
    _mesh->UploadMeshData(false);
}

}  // namespace wendle
