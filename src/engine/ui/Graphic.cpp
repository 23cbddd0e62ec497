// Graphics: colour, material, dirty rebuilds and ray-cast filtering.
#include "engine/ui/Graphic.h"

#include "engine/scene/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/UiAssets.h"
#include "engine/ui/UiInterfaces.h"
#include "engine/ui/UiSystem.h"

namespace eng {

// Tracks when a graphic's mesh is out of date and rebuilds it on demand. Changes set the dirty
// flag and queue the graphic with the UI system, and GetMesh rebuilds first if the flag is still
// set. A rebuild fills the mesh through OnPopulateMesh, then lets the mesh modifiers on the same
// object edit it in component order. Raycast is separate from the mesh: it climbs the tree and
// lets filters reject the screen point.
void Graphic::Awake() { GameObject().AddComponent<RectTransform>(); }

void Graphic::OnEnable() {
    (void)UiSystem::Current();  // made here, never during teardown, so dirty marks have a home
    SetAllDirty();
}

void Graphic::OnDisable() { SetLayoutDirty(); }

void Graphic::OnRectTransformDimensionsChange() {
    SetVerticesDirty();
    SetLayoutDirty();
}

void Graphic::OnTransformParentChanged() { SetAllDirty(); }

void Graphic::SetColor(const Color& c) {
    if (c == color_) {
        return;
    }
    color_ = c;
    SetVerticesDirty();
}

MaterialPtr Graphic::DefaultGraphicMaterial() {
    const UiAssets* a = UiAssets::Current();
    return a ? a->DefaultMaterial() : nullptr;
}

MaterialPtr Graphic::DefaultMaterial() const { return DefaultGraphicMaterial(); }

// The default is looked up on each call and not stored, so it can be null while there are no UI
// assets.
MaterialPtr Graphic::material() const { return material_ ? material_ : DefaultMaterial(); }

void Graphic::SetMaterial(MaterialPtr m) {
    if (m == material_) {
        return;
    }
    material_ = std::move(m);
    SetMaterialDirty();
}

void Graphic::SetCanvasRendererAlpha(float a) { rendererAlpha_ = a < 0 ? 0 : (a > 1 ? 1 : a); }

void Graphic::CrossFadeAlpha(float alpha, float, bool) { SetCanvasRendererAlpha(alpha); }

// A colour alpha of 0.5, a renderer alpha of 0.5 and one enabled group at 0.8 give 0.2.
float Graphic::EffectiveAlpha() const { return color_.a * rendererAlpha_ * CanvasGroup::AlphaFor(GameObject()); }

RectTransform* Graphic::rectTransform() const {
    Transform& t = transform();
    // The kind marker is tested first because a static_cast checks nothing at run time.
    return t.HasKind(kKindRectTransform) ? static_cast<RectTransform*>(&t) : nullptr;
}

Canvas* Graphic::GetCanvas() const { return Canvas::FindFor(GameObject()); }

void Graphic::SetVerticesDirty() {
    if (!IsAlive()) {
        return;
    }
    // Set even when there is no UI system to queue with, so the next GetMesh still rebuilds.
    dirty_ = true;
    if (UiSystem* ui = UiSystem::Existing()) {
        ui->MarkGraphicDirty(this);  // the system keeps one entry per graphic
    }
}

void Graphic::SetLayoutDirty() {
    if (RectTransform* rt = rectTransform()) {
        LayoutRebuilder::MarkLayoutForRebuild(rt);
    }
}

Rect Graphic::GetPixelAdjustedRect() const {
    const RectTransform* rt = rectTransform();
    return rt ? rt->rect() : Rect{};
}

void Graphic::OnPopulateMesh(VertexHelper& vh) {
    const Rect r = GetPixelAdjustedRect();
    // Only the graphic's own colour goes into the vertices. Renderer alpha is applied in
    // EffectiveAlpha, so changing it does not dirty the mesh.
    const Color32 c = Color32::From(color_);
    vh.AddQuad({{r.xMin(), r.yMin(), 0}, c, {0, 0}}, {{r.xMin(), r.yMax(), 0}, c, {0, 1}},
               {{r.xMax(), r.yMax(), 0}, c, {1, 1}}, {{r.xMax(), r.yMin(), 0}, c, {1, 0}});
}

void Graphic::Rebuild() {
    // Cleared before the mesh is built, so a change made during the build marks the graphic dirty
    // again instead of being lost.
    dirty_ = false;
    ++rebuilds_;
    vh_.Clear();
    OnPopulateMesh(vh_);
    SceneObject& o = GameObject();
    for (size_t i = 0; i < o.ComponentCount(); ++i) {
        Component* c = o.ComponentAt(i);
        auto* m = dynamic_cast<IMeshModifier*>(c);
        // Disabled modifiers are skipped, which is why mesh effects dirty the graphic when they
        // are switched on or off.
        if (m && c->IsAlive() && c->enabled()) {
            m->ModifyMesh(vh_);
        }
    }
}

const VertexHelper& Graphic::GetMesh() {
    if (dirty_) {
        Rebuild();
    }
    return vh_;
}

bool Graphic::Raycast(Vector2 screenPoint) const {
    if (!IsActiveAndEnabled()) {
        return false;
    }
    bool ignoreGroups = false;
    for (const SceneObject* o = &GameObject(); o; o = o->parent()) {
        bool keepGoing = true;
        for (size_t i = 0; i < o->ComponentCount(); ++i) {
            Component* c = o->ComponentAt(i);
            if (!c || !c->IsAlive()) {
                continue;
            }
            if (auto* cv = dynamic_cast<Canvas*>(c); cv && cv->enabled() && cv->OverrideSorting()) {
                // Ends the climb after this object: its remaining components are still asked, but
                // nothing above the overriding canvas is.
                keepGoing = false;
            }
            auto* f = dynamic_cast<ICanvasRaycastFilter*>(c);
            if (!f || !c->enabled()) {
                continue;
            }
            if (auto* g = dynamic_cast<CanvasGroup*>(c)) {
                // Below an ignoring group, later canvas groups no longer count, but other kinds of
                // filter are still asked.
                if (ignoreGroups) {
                    continue;
                }
                if (!g->blocksRaycasts) {
                    return false;
                }
                // Reached only while the flag is false, so a group further up cannot clear it once
                // set.
                ignoreGroups = g->ignoreParentGroups;
                continue;
            }
            if (!f->IsRaycastLocationValid(screenPoint)) {
                return false;
            }
        }
        if (!keepGoing) {
            break;
        }
    }
    return true;
}

}  // namespace eng
