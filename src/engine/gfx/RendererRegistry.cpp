// The render phase and the renderer part of UI snapshots.
#include "engine/gfx/RendererRegistry.h"

#include <algorithm>

#include "engine/gfx/Mesh.h"
#include "engine/gfx/MeshRenderer.h"
#include "engine/gfx/Renderer.h"
#include "engine/gfx/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UiSnapshot.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/UiTypeTable.h"

namespace eng {

RendererRegistry::RendererRegistry(Engine& engine) : engine_(engine) {
    // Both are made first so they outlive this list: renderers leave it while the scene ends,
    // and the snapshot source is taken back before the UI system goes.
    engine_.Get<Scene>();
    engine_.Get<UiSystem>().SetRendererSource([this](std::vector<UiSnapshotRenderer>& out) { Snapshot(out); });
    hook_ = engine_.Loop().Add(Phase::Render, [this] { Render(); });
}

RendererRegistry::~RendererRegistry() {
    hook_.Reset();
    if (UiSystem* ui = engine_.Find<UiSystem>()) {
        ui->SetRendererSource(nullptr);
    }
}

RendererRegistry* RendererRegistry::Current() {
    Engine* e = Engine::Current();
    return e ? &e->Get<RendererRegistry>() : nullptr;
}

RendererRegistry* RendererRegistry::Existing() {
    Engine* e = Engine::Current();
    return e ? e->Find<RendererRegistry>() : nullptr;
}

void RendererRegistry::Add(Renderer* r) {
    if (std::find(renderers_.begin(), renderers_.end(), r) == renderers_.end()) {
        renderers_.push_back(r);
    }
}

void RendererRegistry::Remove(Renderer* r) { std::erase(renderers_, r); }

void RendererRegistry::Render() {
    // Visibility changes are told first, then the before-draw calls. A call may enable, disable
    // or destroy renderers: walk a snapshot. The scene frees destroyed components only at the
    // end of the frame, so every pointer in it stays readable through the pass and a destroyed
    // renderer tests dead (no handles: their counts would cost more than the pass itself).
    //
    // Most renderers have nothing to tell: seen as their object was told, and no component of
    // their object draws anything itself. Such a renderer keeps its pass flag cleared until its
    // visibility changes or it is enabled again; a component attached anywhere makes the pass
    // ask every renderer again, as it might be one with a before-draw hook.
    scratch_.assign(renderers_.begin(), renderers_.end());
    Scene& scene = engine_.Get<Scene>();
    const uint64_t attached = scene.AttachCount();
    const bool askAll = attached != askedAt_;
    for (Renderer* r : scratch_) {
        if (!r->passDue_ && !askAll && scene.AttachCount() == attached) {
            continue;
        }
        if (!r->IsActiveAndEnabled()) {
            continue;
        }
        r->ReportVisibility(r->IsVisible());
        if (r->IsActiveAndEnabled() && r->IsVisible()) {
            scene.SendWillRenderObject(r->GameObject());
        }
        r->passDue_ = !(r->IsActiveAndEnabled() && r->visible_ == r->reportedVisible_ &&
                        (!r->visible_ || !Scene::MayWillRender(r->GameObject())));
    }
    // Components attached during the pass leave `askAll` for the next one.
    askedAt_ = attached;
    scratch_.clear();
}

void RendererRegistry::Snapshot(std::vector<UiSnapshotRenderer>& out) const {
    std::vector<const Renderer*> order;
    for (const Renderer* r : renderers_) {
        if (r->IsAlive() && r->IsActiveAndEnabled()) {
            order.push_back(r);
        }
    }
    std::stable_sort(order.begin(), order.end(), [](const Renderer* a, const Renderer* b) {
        if (a->SortingLayerValue() != b->SortingLayerValue()) {
            return a->SortingLayerValue() < b->SortingLayerValue();
        }
        if (a->SortingOrder() != b->SortingOrder()) {
            return a->SortingOrder() < b->SortingOrder();
        }
        return a->RegistrationOrder() < b->RegistrationOrder();
    });
    const UiTypeTable& types = UiTypeTable::Instance();
    for (const Renderer* r : order) {
        UiSnapshotRenderer s;
        s.path = r->GameObject().Path();
        const UiType* type = types.TypeOf(*r);
        s.kind = type ? type->name : "Renderer";
        s.sortingLayer = r->sortingLayerName();
        s.sortingOrder = r->SortingOrder();
        s.visible = r->IsVisible();
        if (const MaterialPtr m = r->SharedMaterial(); Alive(m)) {
            s.material = m->name;
            s.shader = m->shader ? m->shader->name : std::string();
            s.materialId = m->GetInstanceID();
            s.renderQueue = m->EffectiveRenderQueue();
        }
        for (const MaterialProperties::Entry& e : r->PropertyBlock().values().entries()) {
            UiSnapshotProperty p;
            p.name = e.name;
            p.components = e.kind == MaterialProperties::Kind::Float ? 1 : 4;
            p.value = {e.value.x, e.value.y, e.value.z, e.value.w};
            s.block.push_back(std::move(p));
        }
        if (const auto* mr = dynamic_cast<const MeshRenderer*>(r)) {
            if (const Mesh* mesh = mr->DrawnMesh()) {
                s.vertexCount = mesh->VertexCount();
                s.indexCount = mesh->IndexCount();
            }
        } else if (const auto* sr = dynamic_cast<const SpriteRenderer*>(r)) {
            s.sprite = sr->sprite ? sr->sprite->name : std::string();
            s.color = sr->color;
        }
        s.bounds = r->bounds();
        out.push_back(std::move(s));
    }
}

}  // namespace eng
