// UI snapshots.
#include "engine/ui/UiSnapshot.h"

#include <algorithm>
#include <cstdio>
#include <initializer_list>

#include "engine/json/JsonTree.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/ImmediateGui.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiSystem.h"

namespace eng {

namespace {

// "%g" keeps six significant digits and drops trailing zeros: 1.0 gives "1", 0.25 gives "0.25" and
// 1234567 gives "1.23457e+06". 32 bytes hold the longest text a float can give in this form.
std::string Num(float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", static_cast<double>(v));
    return buf;
}

// Grows a box from the first corner over the rest, so a rotated or mirrored rect still gives its
// axis-aligned bounds with sizes that are not negative. Corners (10,20), (10,40), (50,40), (50,20)
// give x 10, y 20, width 40, height 20.
Rect ScreenRect(const RectTransform& rt) {
    const auto c = rt.GetWorldCorners();
    float x0 = c[0].x, y0 = c[0].y, x1 = c[0].x, y1 = c[0].y;
    for (const auto& p : c) {
        x0 = std::min(x0, p.x);
        y0 = std::min(y0, p.y);
        x1 = std::max(x1, p.x);
        y1 = std::max(y1, p.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

// True only while the mask is active and enabled; with the mask switched off its graphic counts
// like any other.
bool HiddenByMaskGraphic(const SceneObject& o) {
    const Mask* m = o.GetComponent<Mask>();
    return m && m->IsActiveAndEnabled() && !m->showMaskGraphic;
}

// Walks the tree depth first and appends to `out.widgets`, so a parent comes before its children
// and siblings keep their index order. An object that is not listed itself does not stop the walk:
// its children are still visited, unless one of the two early returns cuts off the subtree.
void Visit(const SceneObject& o, const Canvas& canvas, UiSnapshotCanvas& out) {
    if (!o.ActiveInHierarchy()) {
        return;
    }
    // The walk starts on the canvas's own object, so `c != &canvas` is needed or it would end
    // there. A nested canvas that is disabled does not stop it, and the widgets below count
    // towards the outer canvas.
    if (const Canvas* c = o.GetComponent<Canvas>(); c && c != &canvas && c->enabled()) {
        return;  // a nested canvas is listed on its own
    }
    // Null for an object with a plain transform; it has no rect to report and is skipped, but may
    // still have widgets below it.
    const auto* rt = dynamic_cast<const RectTransform*>(&o.transform());
    const Graphic* g = o.GetComponent<Graphic>();
    const Selectable* s = o.GetComponent<Selectable>();
    const ScrollRect* sr = o.GetComponent<ScrollRect>();
    if (rt && ((g && g->IsActiveAndEnabled()) || (s && s->IsActiveAndEnabled()) || sr)) {
        UiSnapshotWidget w;
        w.path = o.Path();
        w.screenRect = ScreenRect(*rt);
        // Without an enabled graphic the alpha comes from the canvas groups, so a bare selectable
        // or scroll rect in a group faded to 0 drops out too.
        w.alpha = g && g->IsActiveAndEnabled() ? g->EffectiveAlpha() : CanvasGroup::AlphaFor(o);
        Rect clip;
        // `clip` is read only when this returns true; the `!clipped` test below has to come first.
        const bool clipped = ClipRectFor(o, false, clip);
        const bool inside = !clipped || w.screenRect.Overlaps(clip) ||
                            (w.screenRect.width == 0 && w.screenRect.height == 0 && clip.Contains(w.screenRect.min()));
        const bool area = w.screenRect.width > 0 && w.screenRect.height > 0;
        // The hidden mask graphic test applies only to objects with no selectable: a button that
        // shares its object with such a mask is still listed, while a scroll rect there is not.
        if (w.alpha > 0 && area && inside && !(g && !s && HiddenByMaskGraphic(o))) {
            // The order of these tests decides the kind. Selectables come before the scroll rect
            // and the graphics, so a button drawn by an Image on the same object is a "Button",
            // not an "Image". A selectable of another type falls through to the later tests and
            // ends as "Graphic" if none fits.
            if (const auto* b = dynamic_cast<const Button*>(s)) {
                w.kind = "Button";
                (void)b;
            } else if (const auto* t = dynamic_cast<const Toggle*>(s)) {
                w.kind = "Toggle";
                w.value = t->isOn() ? "on" : "off";
            } else if (const auto* sl = dynamic_cast<const Slider*>(s)) {
                w.kind = "Slider";
                w.value = Num(sl->value());
            } else if (const auto* f = dynamic_cast<const InputField*>(s)) {
                w.kind = "InputField";
                w.text = f->text();
            } else if (const auto* d = dynamic_cast<const Dropdown*>(s)) {
                w.kind = "Dropdown";
                w.value = std::to_string(d->value());
                // The index is reported even when it is out of range, but the text only when an
                // option exists: with two options, value 2 gives "2" and no option text.
                if (d->value() >= 0 && d->value() < static_cast<int>(d->options.size())) {
                    w.text = d->options[static_cast<size_t>(d->value())].text;
                }
            } else if (sr) {
                w.kind = "ScrollRect";
                const Vector2 p = sr->NormalizedPosition();
                w.value = Num(p.x) + "," + Num(p.y);
            } else if (dynamic_cast<const Text*>(g)) {
                w.kind = "Text";
            } else if (dynamic_cast<const Image*>(g)) {
                w.kind = "Image";
            } else if (dynamic_cast<const RawImage*>(g)) {
                w.kind = "RawImage";
            } else {
                w.kind = "Graphic";
            }
            // Fills only a text still empty, so what an input field or dropdown gave above wins
            // over a Text on the same object.
            if (const auto* t = dynamic_cast<const Text*>(g); t && w.text.empty()) {
                w.text = t->text();
            }
            if (const auto* i = dynamic_cast<const Image*>(g); i && i->OverrideSprite()) {
                w.sprite = i->OverrideSprite()->name;
            }
            if (g) {
                const MaterialPtr m = g->material();
                // Holds the shader's name, not the material's; empty when either is missing.
                w.material = m && m->shader ? m->shader->name : std::string();
            }
            w.interactable = s && s->IsActiveAndEnabled() && s->AcceptsInput();
            out.widgets.push_back(std::move(w));
        }
    }
    for (size_t i = 0; i < o.ChildCount(); ++i) {
        Visit(*o.GetChild(i), canvas, out);
    }
}

}  // namespace

// Gathers the labels first, then the lists of the optional sources, then one entry per canvas in
// draw order, filled by `Visit`. Since `Visit` leaves out what is inactive, transparent, without
// area or clipped away, a widget's absence here does not mean that the object is gone.
UiSnapshot UiSnapshot::Capture() {
    UiSnapshot snap;
    if (const ImmediateGui* gui = ImmediateGui::Existing()) {
        for (const GuiLabel& l : gui->Labels()) {
            snap.labels.push_back(UiSnapshotLabel{l.rect, l.text, l.color, l.style.fontSize});
        }
    }
    // With no UI system the snapshot still carries the immediate mode labels gathered above.
    UiSystem* ui = UiSystem::Existing();
    if (!ui) {
        return snap;
    }
    // Each of the three sources may be unset, so it is tested before the call; it is handed the
    // snapshot's own list to fill.
    if (ui->GetRendererSource()) {
        ui->GetRendererSource()(snap.renderers);
    }
    if (ui->GetVideoSource()) {
        ui->GetVideoSource()(snap.videos);
    }
    if (ui->GetLineSource()) {
        ui->GetLineSource()(snap.lines);
    }
    for (Canvas* c : ui->CanvasesInDrawOrder()) {
        UiSnapshotCanvas sc;
        sc.path = c->GameObject().Path();
        sc.sortingLayer = c->EffectiveSortingLayer();
        sc.sortingOrder = c->EffectiveSortingOrder();
        Visit(c->GameObject(), *c, sc);
        snap.canvases.push_back(std::move(sc));
    }
    return snap;
}

// Returns the first match in canvas order, then walk order, when paths repeat. The pointer refers
// into this snapshot's vectors, so it must not outlive the snapshot or a change to them.
const UiSnapshotWidget* UiSnapshot::Find(const std::string& path) const {
    for (const auto& c : canvases) {
        for (const auto& w : c.widgets) {
            if (w.path == path) {
                return &w;
            }
        }
    }
    return nullptr;
}

const UiSnapshotRenderer* UiSnapshot::FindRenderer(const std::string& path) const {
    for (const auto& r : renderers) {
        if (r.path == path) {
            return &r;
        }
    }
    return nullptr;
}

const UiSnapshotVideo* UiSnapshot::FindVideo(const std::string& path) const {
    for (const auto& v : videos) {
        if (v.path == path) {
            return &v;
        }
    }
    return nullptr;
}

// Builds the tree from the inside out: `AddMember` and `PushBack` move their value and leave the
// source null, so each object or array must be complete before it is attached. "canvases" and
// "renderers" are written even when empty; "videos", "labels" and "lines" only when they hold
// something.
std::string UiSnapshot::ToJson() const {
    json::JsonTree tree;
    auto& a = tree.GetAllocator();
    using V = json::JsonTree::Value;
    // Passing the length and the allocator makes rapidjson copy the text, so the tree does not
    // depend on the source string and embedded zero bytes survive.
    auto str = [&a](const std::string& s) { return V(s.c_str(), static_cast<rapidjson::SizeType>(s.size()), a); };
    V& root = tree.Root();
    root.SetObject();
    V list(rapidjson::kArrayType);
    for (const auto& c : canvases) {
        V cv(rapidjson::kObjectType);
        cv.AddMember("path", str(c.path), a);
        cv.AddMember("sortingLayer", c.sortingLayer, a);
        cv.AddMember("sortingOrder", c.sortingOrder, a);
        V widgets(rapidjson::kArrayType);
        for (const auto& w : c.widgets) {
            V wv(rapidjson::kObjectType);
            wv.AddMember("path", str(w.path), a);
            wv.AddMember("kind", str(w.kind), a);
            V r(rapidjson::kArrayType);
            // Floats are widened to double, which shows their rounding: 0.1f becomes
            // 0.10000000149011612.
            for (float f : {w.screenRect.x, w.screenRect.y, w.screenRect.width, w.screenRect.height}) {
                r.PushBack(static_cast<double>(f), a);
            }
            wv.AddMember("rect", r, a);
            wv.AddMember("alpha", static_cast<double>(w.alpha), a);
            // Empty text, sprite, material and value are left out, so a reader must treat a
            // missing member as an empty one.
            if (!w.text.empty())
                wv.AddMember("text", str(w.text), a);
            if (!w.sprite.empty())
                wv.AddMember("sprite", str(w.sprite), a);
            if (!w.material.empty())
                wv.AddMember("material", str(w.material), a);
            wv.AddMember("interactable", w.interactable, a);
            if (!w.value.empty())
                wv.AddMember("value", str(w.value), a);
            widgets.PushBack(wv, a);
        }
        cv.AddMember("widgets", widgets, a);
        list.PushBack(cv, a);
    }
    root.AddMember("canvases", list, a);
    auto floats = [&a](std::initializer_list<float> fs) {
        V arr(rapidjson::kArrayType);
        for (float f : fs) {
            arr.PushBack(static_cast<double>(f), a);
        }
        return arr;
    };
    V rlist(rapidjson::kArrayType);
    for (const auto& r : renderers) {
        V rv(rapidjson::kObjectType);
        rv.AddMember("path", str(r.path), a);
        rv.AddMember("kind", str(r.kind), a);
        rv.AddMember("sortingLayer", str(r.sortingLayer), a);
        rv.AddMember("sortingOrder", r.sortingOrder, a);
        rv.AddMember("visible", r.visible, a);
        // The material name governs all three members: without it the shader and render queue are
        // not written either.
        if (!r.material.empty()) {
            rv.AddMember("material", str(r.material), a);
            rv.AddMember("shader", str(r.shader), a);
            rv.AddMember("renderQueue", r.renderQueue, a);
        }
        if (!r.block.empty()) {
            V block(rapidjson::kObjectType);
            for (const auto& p : r.block) {
                // A single component becomes a plain number; any other count writes all four
                // values as an array, so the array's length does not tell the component count.
                if (p.components == 1) {
                    block.AddMember(str(p.name), V(static_cast<double>(p.value[0])), a);
                } else {
                    block.AddMember(str(p.name), floats({p.value[0], p.value[1], p.value[2], p.value[3]}), a);
                }
            }
            rv.AddMember("block", block, a);
        }
        rv.AddMember("vertexCount", r.vertexCount, a);
        rv.AddMember("indexCount", r.indexCount, a);
        if (!r.sprite.empty()) {
            rv.AddMember("sprite", str(r.sprite), a);
        }
        V bounds(rapidjson::kObjectType);
        const Vector3 size = r.bounds.size();
        bounds.AddMember("center", floats({r.bounds.center.x, r.bounds.center.y, r.bounds.center.z}), a);
        bounds.AddMember("size", floats({size.x, size.y, size.z}), a);
        rv.AddMember("bounds", bounds, a);
        rlist.PushBack(rv, a);
    }
    root.AddMember("renderers", rlist, a);
    // Only a scene with video players lists them, so the documents of the others stay as they were.
    if (!videos.empty()) {
        V vlist(rapidjson::kArrayType);
        for (const auto& v : videos) {
            V vv(rapidjson::kObjectType);
            vv.AddMember("path", str(v.path), a);
            vv.AddMember("source", str(v.source), a);
            vv.AddMember("state", str(v.state), a);
            vv.AddMember("time", v.time, a);
            // The cast gives rapidjson an integer type it has a constructor for.
            vv.AddMember("frame", static_cast<int64_t>(v.frame), a);
            vlist.PushBack(vv, a);
        }
        root.AddMember("videos", vlist, a);
    }
    if (!labels.empty()) {
        V llist(rapidjson::kArrayType);
        for (const auto& l : labels) {
            V lv(rapidjson::kObjectType);
            lv.AddMember("text", str(l.text), a);
            lv.AddMember("rect", floats({l.rect.x, l.rect.y, l.rect.width, l.rect.height}), a);
            lv.AddMember("color", floats({l.color.r, l.color.g, l.color.b, l.color.a}), a);
            lv.AddMember("fontSize", l.fontSize, a);
            llist.PushBack(lv, a);
        }
        root.AddMember("labels", llist, a);
    }
    if (!lines.empty()) {
        // Hides the outer `list`, which was already moved into the root as "canvases".
        V list(rapidjson::kArrayType);
        for (const auto& l : lines) {
            V lv(rapidjson::kObjectType);
            lv.AddMember("from", floats({l.from.x, l.from.y}), a);
            lv.AddMember("to", floats({l.to.x, l.to.y}), a);
            lv.AddMember("color", floats({l.color.r, l.color.g, l.color.b, l.color.a}), a);
            list.PushBack(lv, a);
        }
        root.AddMember("lines", list, a);
    }
    return tree.ToString();
}

}  // namespace eng
