// The render phase and the renderer part of UI snapshots.
#include "engine/gfx/RendererRegistry.h"

#include <algorithm>
#include <cstring>

#include "engine/gfx/Mesh.h"
#include "engine/gfx/MeshRenderer.h"
#include "engine/gfx/Renderer.h"
#include "engine/gfx/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UiSnapshot.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/UiTypeTable.h"

namespace eng {

RendererRegistry::RendererRegistry(Engine& engine) : engine_(engine), scene_(engine.Get<Scene>()) {
    // Both are made first so they outlive this list: renderers leave it while the scene ends,
    // and the snapshot source is taken back before the UI system goes.
    engine_.Get<UiSystem>().SetRendererSource([this](std::vector<UiSnapshotRenderer>& out) { Snapshot(out); });
    hook_ = engine_.Loop().Add(Phase::Render, [this] { Render(); });
}

RendererRegistry::~RendererRegistry() {
    if (lastRegistry_ == this) {
        lastRegistry_ = nullptr;
        lastEngine_ = nullptr;
    }
    for (Renderer* r : renderers_) {
        if (r) {
            r->registrySlot_ = -1;
            r->registry_ = nullptr;
        }
    }
    hook_.Reset();
    if (UiSystem* ui = engine_.Find<UiSystem>()) {
        ui->SetRendererSource(nullptr);
    }
}

RendererRegistry* RendererRegistry::LookUp(Engine* e) {
    if (!e) {
        return nullptr;
    }
    lastRegistry_ = &e->Get<RendererRegistry>();
    lastEngine_ = e;
    return lastRegistry_;
}

RendererRegistry* RendererRegistry::Existing() {
    Engine* e = Engine::Current();
    if (!e) {
        return nullptr;
    }
    if (e == lastEngine_ && lastRegistry_) {
        return lastRegistry_;
    }
    RendererRegistry* found = e->Find<RendererRegistry>();
    if (found) {
        lastRegistry_ = found;
        lastEngine_ = e;
    }
    return found;
}

void RendererRegistry::Compact() {
    if (gaps_ == 0) {
        return;
    }
    size_t kept = 0;
    for (size_t i = 0; i < renderers_.size(); ++i) {
        if (Renderer* r = renderers_[i]) {
            if (kept != i) {
                r->registrySlot_ = static_cast<int32_t>(kept);
                renderers_[kept] = r;
                due_[kept] = due_[i];
            }
            ++kept;
        }
    }
    renderers_.resize(kept);
    due_.resize(kept);
    gaps_ = 0;
}

std::vector<Renderer*> RendererRegistry::Renderers() const {
    std::vector<Renderer*> out;
    out.reserve(renderers_.size() - gaps_);
    for (Renderer* r : renderers_) {
        if (r) {
            out.push_back(r);
        }
    }
    return out;
}

size_t RendererRegistry::NextDue(size_t from, size_t end) const {
    // Eight flags at a time: most are clear.
    const uint8_t* flags = due_.data();
    size_t i = from;
    while (i < end && (i & 7) != 0) {
        if (flags[i] != 0) {
            return i;
        }
        ++i;
    }
    for (; i + 8 <= end; i += 8) {
        uint64_t word;
        std::memcpy(&word, flags + i, sizeof word);
        if (word != 0) {
            break;
        }
    }
    for (; i < end; ++i) {
        if (flags[i] != 0) {
            return i;
        }
    }
    return end;
}

void RendererRegistry::Render() {
    // Visibility changes are told first, then the before-draw calls. A call may enable, disable
    // or destroy renderers. The pass walks the renderers listed when it began, in their order:
    // slots stay put during the pass (removals leave gaps, additions go last, past the walk), and
    // a renderer that leaves a slot still ahead is kept with that slot, so it is asked there as
    // it was listed. The scene frees destroyed components only at the end of the frame, so every
    // pointer the pass holds stays readable through it and a destroyed renderer tests dead (no
    // handles: their counts would cost more than the pass itself).
    //
    // Most renderers have nothing to tell: seen as their object was told, and no component of
    // their object draws anything itself. Such a renderer keeps its pass flag cleared until its
    // visibility changes or it is enabled again; a component attached anywhere makes the pass
    // ask every renderer again, as it might be one with a before-draw hook.
    //
    // The pass flags sit in the registry by slot, so the pass finds the few set ones without
    // reading the quiet renderers, nor even their slots; a renderer that left its slot is asked,
    // as its own state decides then.
    if (gaps_ * 2 > renderers_.size()) {
        Compact();
    }
    inPass_ = true;
    passEnd_ = renderers_.size();
    displaced_.clear();
    Scene& scene = scene_;
    const uint64_t attached = scene.AttachCount();
    const bool askAll = attached != askedAt_;
    const size_t n = passEnd_;
    for (size_t i = 0; i < n; ++i) {
        if (!askAll && scene.AttachCount() == attached) {
            // Only a flagged slot, or one a renderer left meanwhile, has anything to tell.
            size_t next = NextDue(i, n);
            for (const Displaced& d : displaced_) {
                if (d.slot >= i && d.slot < next) {
                    next = d.slot;
                }
            }
            if (next >= n) {
                break;
            }
            i = next;
        }
        Renderer* r = renderers_[i];
        if (!r) {
            for (const Displaced& d : displaced_) {
                if (d.slot == i) {
                    r = d.renderer;
                    break;
                }
            }
            if (!r) {
                continue;  // empty since before the pass
            }
        }
        if (!r->IsActiveAndEnabled()) {
            continue;
        }
        r->ReportVisibility(r->IsVisible());
        if (r->IsActiveAndEnabled() && r->IsVisible()) {
            scene.SendWillRenderObject(r->GameObject());
        }
        if (r->registry_ == this) {
            due_[static_cast<size_t>(r->registrySlot_)] =
                !(r->IsActiveAndEnabled() && r->visible_ == r->reportedVisible_ &&
                  (!r->visible_ || !Scene::MayWillRender(r->GameObject())));
        }
    }
    // Components attached during the pass leave `askAll` for the next one.
    askedAt_ = attached;
    inPass_ = false;
    passEnd_ = 0;
    displaced_.clear();
}

void RendererRegistry::Snapshot(std::vector<UiSnapshotRenderer>& out) const {
    std::vector<const Renderer*> order;
    for (const Renderer* r : renderers_) {
        if (r && r->IsAlive() && r->IsActiveAndEnabled()) {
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
