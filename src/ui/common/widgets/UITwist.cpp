// The corner twist of a graphic's mesh.
#include "ui/common/widgets/UITwist.h"

#include <algorithm>
#include <array>

#include "engine/math/Rect.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/UiFields.h"

namespace wendle {
namespace {

// Bends a graphic's mesh by mapping a rectangle onto four displaced corners, and registers the
// corner fields for layouts. `Corner` builds one field per displacement, whose setter marks the
// graphic's vertices dirty so that a new value reaches `ModifyMesh` with the next rebuild.
// `ModifyMesh` then turns each vertex position into fractions of the rectangle and blends the
// corners by them.
template <eng::Vector2 UITwist::*Member>
eng::UiField Corner(const char* name) {
    using T = UITwist;
    return eng::fields::Vector<T, 2>(
        name,
        [](const T& t) {
            return std::array<float, 2>{(t.*Member).x, (t.*Member).y};
        },
        [](T& t, const std::array<float, 2>& a) {
            t.*Member = {a[0], a[1]};
            if (eng::Graphic* g = t.graphic()) {
                g->SetVerticesDirty();
            }
        });
}

void RegisterType(eng::UiTypeTable& table) {
    using T = UITwist;
    table.Register<T>("UITwist", {eng::fields::Flag<T>(
                                      "UseParentRect", [](const T& t) { return t.UseParentRect; },
                                      [](T& t, bool v) { t.UseParentRect = v; }),
                                  Corner<&T::LeftBottom>("LeftBottom"), Corner<&T::LeftTop>("LeftTop"),
                                  Corner<&T::RightBottom>("RightBottom"), Corner<&T::RightTop>("RightTop")});
}

[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterType);
    return true;
}();

// The fraction of `x` across [lo, lo + size], clamped to 0..1; 0 across an empty span, which
// would otherwise divide by zero.
float Fraction(float x, float lo, float size) { return size != 0 ? std::clamp((x - lo) / size, 0.0f, 1.0f) : 0.0f; }

}  // namespace

void UITwist::ModifyMesh(eng::VertexHelper& vh) {
    eng::Graphic* g = graphic();
    eng::RectTransform* own = g ? g->rectTransform() : nullptr;
    // An inactive effect, an empty mesh or a missing rectangle leaves the vertices as they came.
    if (!IsActiveAndEnabled() || vh.vertices.empty() || !own) {
        return;
    }
    eng::Rect r = own->rect();
    if (UseParentRect) {
        eng::SceneObject* parent = GameObject().parent();
        if (auto* p = parent ? dynamic_cast<eng::RectTransform*>(&parent->transform()) : nullptr) {
            const eng::Vector3 local = own->LocalPosition();
            r = p->rect();
            // Vertices are relative to the graphic, so the parent's rectangle is shifted into that
            // space: a parent edge at -100 seen from a graphic at x 30 lies at -130.
            r.x -= local.x;
            r.y -= local.y;
        }
    }
    const float x0 = r.xMin(), y0 = r.yMin(), x1 = r.xMax(), y1 = r.yMax();
    const eng::Vector2 bl = eng::Vector2{x0, y0} + LeftBottom;
    const eng::Vector2 br = eng::Vector2{x1, y0} + RightBottom;
    const eng::Vector2 tl = eng::Vector2{x0, y1} + LeftTop;
    const eng::Vector2 tr = eng::Vector2{x1, y1} + RightTop;
    for (eng::UIVertex& v : vh.vertices) {
        // Clamping pins vertices outside the rectangle to its nearest edge, so they move with that
        // edge.
        const float u = Fraction(v.position.x, x0, r.width);
        const float t = Fraction(v.position.y, y0, r.height);
        // Blends along the bottom and top edges first, then between them. For a rectangle from 0
        // to 100 on both axes with `RightTop` (20, 0), vertex (50, 50) has both fractions 0.5,
        // bottom (50, 0), top (60, 100), and ends at (55, 50).
        const eng::Vector2 bottom = bl + (br - bl) * u;
        const eng::Vector2 top = tl + (tr - tl) * u;
        const eng::Vector2 p = bottom + (top - bottom) * t;
        v.position = {p.x, p.y, 0};
    }
}

}  // namespace wendle
