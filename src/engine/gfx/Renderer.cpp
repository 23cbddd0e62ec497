// Renderers: materials, the instance copy, bounds, registration, and their layout types.
#include "engine/gfx/Renderer.h"

#include <algorithm>
#include <array>

#include "engine/gfx/LineRenderer.h"
#include "engine/gfx/MeshFilter.h"
#include "engine/gfx/MeshRenderer.h"
#include "engine/gfx/ParticleSystem.h"
#include "engine/gfx/RendererRegistry.h"
#include "engine/gfx/SpriteRenderer.h"
#include "engine/gfx/TrailRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/UiAssets.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiSystem.h"

namespace eng {

namespace {

// Sorting and the first material, as every renderer type declares them.
template <class T>
std::vector<UiField> RendererFields() {
    using namespace fields;
    return {
        String<T>(
            "sortingLayerName", [](const T& r) { return r.sortingLayerName(); },
            [](T& r, const std::string& v) { r.SetSortingLayerName(v); }),
        Int32<T>(
            "sortingOrder", [](const T& r) { return r.SortingOrder(); }, [](T& r, int32_t v) { r.SetSortingOrder(v); }),
        // A material by its shader's name, as graphics take theirs (an unknown shader leaves it unset).
        String<T>(
            "material",
            [](const T& r) {
                // Reads back as the shader's name alone, or as an empty string when the material
                // is missing, destroyed or has no shader.
                const MaterialPtr m = r.SharedMaterial();
                return Alive(m) && m->shader ? m->shader->name : std::string();
            },
            [](T& r, const std::string& shader) {
                auto s = Shader::Find(shader);
                if (!s) {
                    Logger::Write(LogType::Warning,
                                  "layout: shader '" + shader + "' not found; material left as it was");
                    return;
                }
                // Replaces the first slot alone. A copy made earlier by `material()` then no
                // longer matches that slot and stops counting as the instance.
                r.SetSharedMaterial(Material::Create(std::move(s)));
            }),
    };
}

// The width factor of lines and trails.
template <class T>
UiField WidthField() {
    return fields::Number<T>(
        "widthMultiplier", [](const T& r) { return r.WidthMultiplier(); },
        [](T& r, double v) { r.SetWidthMultiplier(static_cast<float>(v)); });
}

void RegisterTypes(UiTypeTable& table) {
    UiType renderer;  // referenced by layouts, never added on its own
    renderer.name = "Renderer";
    renderer.type = typeid(Renderer);
    // Searching by the base class lets a layout refer to an object's renderer without naming its
    // concrete type.
    renderer.find = [](const SceneObject& o) -> Component* { return o.GetComponent<Renderer>(); };
    table.Register(std::move(renderer));

    table.Register<MeshFilter>("MeshFilter");
    table.Register<MeshRenderer>("MeshRenderer", RendererFields<MeshRenderer>()).bases = {"Renderer"};
    std::vector<UiField> sprite = RendererFields<SpriteRenderer>();
    sprite.push_back(fields::SpriteName<SpriteRenderer>(
        "sprite", [](const SpriteRenderer& r) { return r.sprite; },
        [](SpriteRenderer& r, SpritePtr s) { r.sprite = std::move(s); }));
    sprite.push_back(fields::Colour<SpriteRenderer>(
        "color", [](const SpriteRenderer& r) { return r.color; }, [](SpriteRenderer& r, Color c) { r.color = c; }));
    table.Register<SpriteRenderer>("SpriteRenderer", std::move(sprite)).bases = {"Renderer"};
    table.Register<ParticleSystemRenderer>("ParticleSystemRenderer", RendererFields<ParticleSystemRenderer>()).bases = {
        "Renderer"};
    table.Register<ParticleSystem>("ParticleSystem",
                                   {fields::Number<ParticleSystem>(
                                       "duration", [](const ParticleSystem& p) { return p.main.duration; },
                                       [](ParticleSystem& p, double v) { p.main.duration = static_cast<float>(v); })});

    std::vector<UiField> line = RendererFields<LineRenderer>();
    line.push_back(WidthField<LineRenderer>());
    line.push_back(fields::Flag<LineRenderer>(
        "useWorldSpace", [](const LineRenderer& r) { return r.useWorldSpace; },
        [](LineRenderer& r, bool v) { r.useWorldSpace = v; }));
    line.push_back(fields::Flag<LineRenderer>(
        "loop", [](const LineRenderer& r) { return r.loop; }, [](LineRenderer& r, bool v) { r.loop = v; }));
    table.Register<LineRenderer>("LineRenderer", std::move(line)).bases = {"Renderer"};
    std::vector<UiField> trail = RendererFields<TrailRenderer>();
    trail.push_back(WidthField<TrailRenderer>());
    trail.push_back(fields::Number<TrailRenderer>(
        "time", [](const TrailRenderer& r) { return r.time; },
        [](TrailRenderer& r, double v) { r.time = static_cast<float>(v); }));
    trail.push_back(fields::Number<TrailRenderer>(
        "minVertexDistance", [](const TrailRenderer& r) { return r.minVertexDistance; },
        [](TrailRenderer& r, double v) { r.minVertexDistance = static_cast<float>(v); }));
    table.Register<TrailRenderer>("TrailRenderer", std::move(trail)).bases = {"Renderer"};
}

// The initialiser hands over the function's address while the program's globals are set up; the
// bool just gives it something to initialise.
[[maybe_unused]] const bool kShipped = [] {
    UiTypeTable::Ship(&RegisterTypes);
    return true;
}();

}  // namespace

void Renderer::SetSharedMaterial(MaterialPtr m) {
    if (sharedMaterials_.empty()) {
        sharedMaterials_.push_back(std::move(m));
    } else {
        sharedMaterials_.front() = std::move(m);
    }
}

// Worked out from the first slot on each call, so no setter has to reset a flag: another material
// there makes this false, and putting the same live copy back makes it true again. The empty test
// must come before `front()`, which is undefined on an empty vector.
bool Renderer::HasInstanceMaterial() const {
    return instance_ && !sharedMaterials_.empty() && sharedMaterials_.front() == instance_ && instance_->IsAlive();
}

MaterialPtr Renderer::material() {
    if (HasInstanceMaterial()) {
        return instance_;
    }
    const MaterialPtr source = SharedMaterial();
    // An empty list gives a null source and stops here, so the write to `front()` below has a slot
    // to go to.
    if (!Alive(source)) {
        return nullptr;
    }
    instance_ = Material::Copy(*source);
    // The suffix is added to whatever name the source has: a renderer sharing another's "Wood
    // (Instance)" gets "Wood (Instance) (Instance)".
    instance_->name = source->name + " (Instance)";
    sharedMaterials_.front() = instance_;
    return instance_;
}

// Without a current UI system every layer name gives 0, so layers do not tell renderers apart.
int Renderer::SortingLayerValue() const {
    const UiSystem* ui = UiSystem::Current();
    return ui ? ui->SortingLayerValue(sortingLayerName_) : 0;
}

// Transforms all eight corners, since under rotation any of them may become an extreme; the result
// can be larger than the tightest box around the drawn shape.
Bounds Renderer::bounds() const {
    const Bounds local = LocalBounds();
    const Matrix4x4 m = transform().LocalToWorldMatrix();
    const Vector3 lo = local.min(), hi = local.max();
    Bounds world;
    bool first = true;
    for (int corner = 0; corner < 8; ++corner) {
        // Bits 0, 1 and 2 of `corner` choose the high side of x, y and z: corner 5 (binary 101) is
        // hi.x, lo.y, hi.z.
        const Vector3 p{corner & 1 ? hi.x : lo.x, corner & 2 ? hi.y : lo.y, corner & 4 ? hi.z : lo.z};
        const Vector3 w = m.MultiplyPoint(p);
        // The box starts at the first corner with no size. Growing a default box instead would
        // always include the world origin.
        if (first) {
            world = Bounds(w, {});
            first = false;
        } else {
            world.Encapsulate(w);
        }
    }
    return world;
}

void Renderer::SetVisible(bool visible) {
    if (visible != visible_) {
        visible_ = visible;
        MarkPassDue();
    }
}

// Does nothing while unlisted, when the slot is -1 and would be no valid index.
void Renderer::MarkPassDue() {
    if (registry_) {
        registry_->due_[static_cast<size_t>(registrySlot_)] = 1;
    }
}

void Renderer::OnEnable() {
    if (RendererRegistry* reg = RendererRegistry::Current()) {
        // Taken anew on each enable, so a renderer switched off and on goes behind its equals in
        // the draw order.
        registration_ = reg->NextRegistration();
        reg->Add(this);
    }
}

void Renderer::OnDisable() {
    if (registry_) {
        registry_->Remove(this);  // the registry that listed it, whichever engine is current
    }
    // `visible_` keeps its value, so a renderer that was seen can be reported as seen again after
    // it is re-enabled.
    ReportVisibility(false);
}

void Renderer::ReportVisibility(bool seen) {
    if (seen == reportedVisible_) {
        return;
    }
    // Stored before the components are told: if one disables this renderer during the call, the
    // nested report of false compares with the new value and is sent, not dropped as unchanged.
    reportedVisible_ = seen;
    MarkPassDue();
    GameObject().scene().SendVisibilityChanged(GameObject(), seen);
}

void CollectRenderers(const SceneObject& root, bool includeInactive, std::vector<Renderer*>& out) {
    if (root.IsAlive()) {
        root.GetComponentsInChildren<Renderer>(out, includeInactive);
    }
}

// ---- mesh renderer, sprite renderer, mesh holder ----

const Mesh* MeshRenderer::DrawnMesh() const {
    const MeshFilter* f = GetComponent<MeshFilter>();
    const Mesh* m = f ? f->SharedMesh().get() : nullptr;
    return Alive(m) ? m : nullptr;
}

Bounds MeshRenderer::LocalBounds() const {
    const Mesh* m = DrawnMesh();
    return m ? m->bounds() : Bounds{};
}

SpriteRenderer::SpriteRenderer() {
    // Without current assets the material list stays empty, and `material()` gives null until one
    // is set.
    if (const UiAssets* a = UiAssets::Current()) {
        SetSharedMaterial(a->DefaultSpriteMaterial());
    }
}

Bounds SpriteRenderer::LocalBounds() const {
    if (!sprite) {
        return {};
    }
    // A zero or negative scale falls back to 100, which also avoids dividing by zero.
    const float ppu = sprite->pixelsPerUnit > 0 ? sprite->pixelsPerUnit : 100;
    const Vector3 size{sprite->rect.width / ppu, sprite->rect.height / ppu, 0};
    // The pivot sits at the object's origin, so the box's centre shifts away from it: a 200 x 100
    // rect at 100 pixels per unit is 2 x 1, centred at (1, 0.5) for pivot (0, 0) and at the origin
    // for (0.5, 0.5).
    return Bounds({(0.5f - sprite->pivot.x) * size.x, (0.5f - sprite->pivot.y) * size.y, 0}, size);
}

MeshPtr MeshFilter::GetMesh() {
    if (HasOwnMesh()) {
        return own_;
    }
    if (Alive(shared_)) {
        own_ = Mesh::Copy(*shared_);
        own_->name = shared_->name + " Instance";
    } else {
        own_ = Mesh::Create();
    }
    // Makes `HasOwnMesh` true, so the next call returns this mesh and does not copy again.
    shared_ = own_;
    return own_;
}

void MeshFilter::SetMesh(MeshPtr m) {
    // Copied before `m` is moved from; the other order would leave `own_` null. The mesh itself is
    // not duplicated, and a null `m` clears both, after which `GetMesh` makes an empty one.
    own_ = m;
    shared_ = std::move(m);
}

}  // namespace eng
