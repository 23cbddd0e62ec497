// The rebuild frame of the sprite mesh components.
#include "ui/common/render/SpriteMeshBase.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/ui/Material.h"
#include "engine/ui/UiAssets.h"
#include "ui/common/render/SharedSpriteMaterial.h"
#include "util/game/UtilityScene.h"

namespace wendle {

// Keeps the mesh through which a sprite is drawn in step with the component's fields. A rebuild
// checks its input, settles the material, asks the subclass for the vertex arrays and passes them
// to the mesh. Creation rebuilds at once, while a colour change only sets a flag that the next
// draw acts on. Unusable input leaves the previous mesh in place.
bool ColorsMatch(const eng::Color& a, const eng::Color& b) {
    const float dr = a.r - b.r, dg = a.g - b.g, db = a.b - b.b, da = a.a - b.a;
    return dr * dr + dg * dg + db * db + da * da < 1e-10f;
}

void SpriteMeshBase::AddRequiredComponents(eng::SceneObject& o) {
    Utility::RequireComponent<eng::MeshFilter>(&o);
    Utility::RequireComponent<eng::MeshRenderer>(&o);
}

void SpriteMeshBase::SetColor(const eng::Color& color) {
    // The comparison is with the last accepted colour, so tiny steps add up until one counts. A
    // change of 1/255 in one channel squares to about 1.5e-5, well above the limit.
    if (ColorsMatch(color, Color)) {
        return;
    }
    Color = color;
    WantRebuild = true;
}

void SpriteMeshBase::Awake() {
    // Both references must be set before the first rebuild, which installs the material and the
    // mesh through them.
    _mf = GetComponent<eng::MeshFilter>();
    _mr = GetComponent<eng::MeshRenderer>();
    Rebuild();
}

void SpriteMeshBase::OnWillRenderObject() {
    if (WantRebuild) {
        Rebuild();
    }
}

void SpriteMeshBase::OnDestroy() {
    Utility::SafeDestroy(_mesh.get());
    _mesh.reset();
}

void SpriteMeshBase::Refuse(std::string_view why) {
    // One warning covers a run of refusals, even for differing reasons; the next rebuild that
    // passes the checks arms it again.
    if (!refused_) {
        refused_ = true;
        eng::Logger::Write(eng::LogType::Warning, std::string(KindName()) + " on '" + GameObject().Path() +
                                                      "': " + std::string(why) + "; mesh left as it was");
    }
}

void SpriteMeshBase::ApplyMaterial() {
    eng::MeshRenderer* r = _mr.get();
    if (!r) {
        return;
    }
    const eng::MaterialPtr current = r->SharedMaterial();
    // A live material that already shows this texture is kept, whether or not it came from the
    // shared cache.
    if (eng::Alive(current) && current->mainTexture == Sprite->texture) {
        return;
    }
    r->SetSharedMaterial(
        SharedSpriteMaterial::GetMaterial(Sprite->texture, eng::Shader::Find(eng::ShaderDeclarations::kSpriteDefault)));
}

void SpriteMeshBase::Rebuild() {
    // Cleared ahead of the checks, so a missing sprite or a refusal costs one attempt per request,
    // not one per draw.
    WantRebuild = false;
    if (!Sprite) {
        return;
    }
    // Both would put infinite or undefined numbers into every position or texture coordinate.
    if (!(PixPerUnit > 0)) {
        return Refuse("pixels per unit " + std::to_string(PixPerUnit) + " is not above 0");
    }
    const eng::TexturePtr& tex = Sprite->texture;
    if (!tex || tex->width <= 0 || tex->height <= 0) {
        return Refuse("sprite '" + Sprite->name + "' has no texture with pixels");
    }
    refused_ = false;

    ApplyMaterial();

    const eng::Rect& rc = Sprite->rect;
    const TextureRect rect{
        rc.xMin(), rc.yMin(), rc.xMax(), rc.yMax(), static_cast<float>(tex->width), static_cast<float>(tex->height)};
    // The spans may view storage that other instances refill, so they are used up within this
    // call.
    const Arrays arrays = BuildArrays(rect);

    if (_mesh && (!_mesh->IsAlive() || !Dynamic)) {
        Utility::SafeDestroy(_mesh.get());
        _mesh.reset();
    }
    if (!_mesh) {
        _mesh = eng::Mesh::Create(std::string(KindName()));
        if (Dynamic) {
            _mesh->MarkDynamic();
        }
        if (eng::MeshFilter* mf = _mf.get()) {
            mf->SetSharedMesh(_mesh);
        }
    } else {
        _mesh->Clear();
    }
    _mesh->SetVertices(arrays.vertices);
    _mesh->SetUVs(arrays.uv);
    _mesh->SetColors(arrays.colors);
    _mesh->SetTriangles(arrays.triangles);
    // Derived from Size, not from the vertices: 100 pixels at 64 per unit give 1.5625 units.
    _mesh->SetBounds(eng::Bounds({0, 0, 0}, {Size.x / PixPerUnit, Size.y / PixPerUnit, 0}));
    _mesh->UploadMeshData(!Dynamic);
}

}  // namespace wendle
