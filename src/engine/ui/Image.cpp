// Images: sprite meshes, fills and the alpha hit test.
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/RectTransform.h"
#include "engine/ui/Canvas.h"

namespace eng {

// Builds the mesh that shows a sprite and tests pointer positions against the sprite's alpha. The
// setters store a value and mark the graphic dirty when it really changes; a later rebuild calls
// OnPopulateMesh, which fits the rect and chooses between a plain quad, nine slices and a partial
// fill. Sprite pixels become canvas units through division by PixelsPerUnit(), for the mesh as for
// the preferred sizes. A new sprite dirties the layout too, since those preferred sizes come from
// it.
void Image::SetSprite(SpritePtr s) {
    if (s == sprite_) {
        return;
    }
    sprite_ = std::move(s);
    SetAllDirty();
}

void Image::SetOverrideSprite(SpritePtr s) {
    if (s == override_) {
        return;
    }
    override_ = std::move(s);
    SetAllDirty();
}

void Image::SetType(Type t) {
    if (t != type_) {
        type_ = t;
        SetVerticesDirty();
    }
}

void Image::SetFillMethod(FillMethod m) {
    if (m != fillMethod_) {
        fillMethod_ = m;
        // An origin number means a different edge or corner under each method, so it goes back to
        // 0; a caller has to set the method first and the origin after it.
        fillOrigin_ = 0;
        SetVerticesDirty();
    }
}

void Image::SetFillAmount(float v) {
    // NaN would pass through the clamp and then differ from any stored value, dirtying the graphic
    // on each call.
    v = std::isnan(v) ? 0 : std::clamp(v, 0.0f, 1.0f);
    if (v != fillAmount_) {
        fillAmount_ = v;
        SetVerticesDirty();
    }
}

// The number is kept as given: the straight fills compare it with 1, and the radial ones wrap it
// into 0..3.
void Image::SetFillOrigin(int o) {
    if (o != fillOrigin_) {
        fillOrigin_ = o;
        SetVerticesDirty();
    }
}

void Image::SetFillClockwise(bool v) {
    if (v != fillClockwise_) {
        fillClockwise_ = v;
        SetVerticesDirty();
    }
}

MaterialPtr Image::DefaultMaterial() const { return Graphic::DefaultMaterial(); }

// Sprite pixels for one canvas unit: a sprite of 200 pixels per unit on a canvas with reference
// 100 gives 2, so 64 pixels show as 32 units. Without a canvas the reference is 100; without a
// sprite the result is 1, so it can still be divided by.
float Image::PixelsPerUnit() const {
    const SpritePtr& s = OverrideSprite();
    const Canvas* c = GetCanvas();
    const float ref = c ? c->ReferencePixelsPerUnit() : 100;
    return s ? s->pixelsPerUnit / ref : 1;
}

float Image::PreferredWidth() const {
    const SpritePtr& s = OverrideSprite();
    if (!s) {
        return 0;
    }
    // These types ask for no more than their borders: a sprite 100 wide with borders of 10 prefers
    // 20 at a ratio of 1, where the other types prefer 100.
    if (type_ == Type::Sliced || type_ == Type::Tiled) {
        return (s->border.left + s->border.right) / PixelsPerUnit();
    }
    return s->rect.width / PixelsPerUnit();
}

float Image::PreferredHeight() const {
    const SpritePtr& s = OverrideSprite();
    if (!s) {
        return 0;
    }
    if (type_ == Type::Sliced || type_ == Type::Tiled) {
        return (s->border.bottom + s->border.top) / PixelsPerUnit();
    }
    return s->rect.height / PixelsPerUnit();
}

void Image::SetNativeSize() {
    const SpritePtr& s = OverrideSprite();
    RectTransform* rt = rectTransform();
    if (!s || !rt) {
        return;
    }
    const float ppu = PixelsPerUnit();
    // The anchors are joined first so that the size delta alone gives the size; with stretched
    // anchors the parent's size would count as well.
    rt->SetAnchorMax(rt->AnchorMin());
    rt->SetSizeDelta({s->rect.width / ppu, s->rect.height / ppu});
    SetAllDirty();
}

namespace {
UIVertex V(float x, float y, Color32 c, float u, float v) { return {{x, y, 0}, c, {u, v}}; }
}  // namespace

void Image::OnPopulateMesh(VertexHelper& vh) {
    Rect r = GetPixelAdjustedRect();
    const Color32 c = Color32::From(color_);
    const SpritePtr& s = OverrideSprite();
    // Without a sprite the base draws its plain quad, whatever the type and fill amount.
    if (!s) {
        Graphic::OnPopulateMesh(vh);
        return;
    }
    // Shrinks the rect to the sprite's proportions, with the pivot sharing out the freed space. A
    // 200 by 100 sprite in a 100 by 100 rect gets height 50 and, with a centred pivot, moves up by
    // 25. The height tests keep both ratios from dividing by zero.
    if (preserveAspect && (type_ == Type::Simple || type_ == Type::Filled) && s->rect.height > 0 && r.height > 0) {
        const float spriteRatio = s->rect.width / s->rect.height, rectRatio = r.width / r.height;
        const Vector2 pivot = rectTransform() ? rectTransform()->pivot() : Vector2{0.5f, 0.5f};
        if (spriteRatio > rectRatio) {
            const float h = r.width / spriteRatio;
            r.y += (r.height - h) * pivot.y;
            r.height = h;
        } else {
            const float w = r.height * spriteRatio;
            r.x += (r.width - w) * pivot.x;
            r.width = w;
        }
    }
    switch (type_) {
        case Type::Sliced:
            AddSliced(vh, r, c);
            break;
        case Type::Filled:
            AddFilled(vh, r, c);
            break;
        case Type::Simple:
        case Type::Tiled:
        default:
            // Corners go lower left, upper left, upper right, lower right; texture coordinates run
            // 0..1 over the sprite's own rect, not over its texture.
            vh.AddQuad(V(r.xMin(), r.yMin(), c, 0, 0), V(r.xMin(), r.yMax(), c, 0, 1), V(r.xMax(), r.yMax(), c, 1, 1),
                       V(r.xMax(), r.yMin(), c, 1, 0));
            break;
    }
}

void Image::AddSliced(VertexHelper& vh, const Rect& r, Color32 c) const {
    const Sprite& s = *OverrideSprite();
    const float ppu = PixelsPerUnit();
    float l = s.border.left / ppu, b = s.border.bottom / ppu, rt = s.border.right / ppu, t = s.border.top / ppu;
    // Borders wider than the rect shrink in proportion, as nothing may overlap.
    if (l + rt > r.width && l + rt > 0) {
        // Borders of 30 and 10 in a width of 20 are scaled by 0.5 to 15 and 5. The two inner cuts
        // then meet at 15, and the empty middle column is skipped below.
        const float k = r.width / (l + rt);
        l *= k;
        rt *= k;
    }
    if (b + t > r.height && b + t > 0) {
        const float k = r.height / (b + t);
        b *= k;
        t *= k;
    }
    const float xs[4] = {r.xMin(), r.xMin() + l, r.xMax() - rt, r.xMax()};
    const float ys[4] = {r.yMin(), r.yMin() + b, r.yMax() - t, r.yMax()};
    // Texture cuts are fractions of the sprite in pixels, so neither the unit ratio nor the
    // shrinking above touches them: a border of 10 on a width of 100 cuts at 0.1. An empty sprite
    // size is replaced by 1 to avoid dividing by zero.
    const float w = s.rect.width > 0 ? s.rect.width : 1, h = s.rect.height > 0 ? s.rect.height : 1;
    const float us[4] = {0, s.border.left / w, 1 - s.border.right / w, 1};
    const float vs[4] = {0, s.border.bottom / h, 1 - s.border.top / h, 1};
    for (int x = 0; x < 3; ++x) {
        for (int y = 0; y < 3; ++y) {
            if (xs[x + 1] <= xs[x] || ys[y + 1] <= ys[y]) {
                continue;  // an empty slice draws nothing
            }
            vh.AddQuad(V(xs[x], ys[y], c, us[x], vs[y]), V(xs[x], ys[y + 1], c, us[x], vs[y + 1]),
                       V(xs[x + 1], ys[y + 1], c, us[x + 1], vs[y + 1]), V(xs[x + 1], ys[y], c, us[x + 1], vs[y]));
        }
    }
}

void Image::AddFilled(VertexHelper& vh, const Rect& r, Color32 c) const {
    const float f = fillAmount_;
    if (f <= 0.001f) {
        return;
    }
    // Texture coordinates follow from the position in the full rect, so a partial fill cuts the
    // sprite instead of squeezing it: a quarter from the left shows u from 0 to 0.25.
    auto quad = [&](float x0, float y0, float x1, float y1) {
        const float u0 = r.width > 0 ? (x0 - r.x) / r.width : 0, u1 = r.width > 0 ? (x1 - r.x) / r.width : 1;
        const float v0 = r.height > 0 ? (y0 - r.y) / r.height : 0, v1 = r.height > 0 ? (y1 - r.y) / r.height : 1;
        vh.AddQuad(V(x0, y0, c, u0, v0), V(x0, y1, c, u0, v1), V(x1, y1, c, u1, v1), V(x1, y0, c, u1, v0));
    };
    if (fillMethod_ == FillMethod::Horizontal) {
        const float w = r.width * f;
        // Origin 1 fills from the right, any other value from the left; a quarter of a width of
        // 200 covers the 50 units at that side.
        fillOrigin_ == 1 ? quad(r.xMax() - w, r.yMin(), r.xMax(), r.yMax())
                         : quad(r.xMin(), r.yMin(), r.xMin() + w, r.yMax());
        return;
    }
    if (fillMethod_ == FillMethod::Vertical) {
        const float h = r.height * f;
        fillOrigin_ == 1 ? quad(r.xMin(), r.yMax() - h, r.xMax(), r.yMax())
                         : quad(r.xMin(), r.yMin(), r.xMax(), r.yMin() + h);
        return;
    }
    // A full radial fill is the whole rect under any method, so the fan below deals with sweeps
    // shorter than its range.
    if (f >= 1) {
        quad(r.xMin(), r.yMin(), r.xMax(), r.yMax());
        return;
    }
    // Radial: a fan about the centre point, from the start direction through the swept angle,
    // following the rect's edge (its corners included).
    const int o = ((fillOrigin_ % 4) + 4) % 4;
    // Angles are in degrees, counter-clockwise from the right. A full circle starts at the bottom
    // for origin 0, then right, top and left.
    float range = 360, start = -90 + 90.0f * static_cast<float>(o);
    Vector2 centre = r.center();
    if (fillMethod_ == FillMethod::Radial180) {
        range = 180;
        // The centre sits in the middle of a side and the start is the clockwise end of the half
        // turn. Origin 0 is the bottom side, swept from 180 to 0; the next ones are left, top and
        // right, another order than for the full circle.
        start = 180 - 90.0f * static_cast<float>(o);
        const Vector2 mids[4] = {
            {r.center().x, r.yMin()}, {r.xMin(), r.center().y}, {r.center().x, r.yMax()}, {r.xMax(), r.center().y}};
        centre = mids[o];
    } else if (fillMethod_ == FillMethod::Radial90) {
        range = 90;
        // The centre is a corner: origin 0 is the lower left one, swept from 90 down to 0,
        // followed by upper left, upper right and lower right.
        start = 90 - 90.0f * static_cast<float>(o);
        const Vector2 corners[4] = {
            {r.xMin(), r.yMin()}, {r.xMin(), r.yMax()}, {r.xMax(), r.yMax()}, {r.xMax(), r.yMin()}};
        centre = corners[o];
    }
    float sweep = range * f;
    if (!fillClockwise_) {
        // A full turn begins and ends in the same direction, so its start stays where it is.
        if (range < 360) {
            start -= range;  // counter-clockwise starts from the other end of the range
        }
    } else {
        sweep = -sweep;
    }
    constexpr float kDeg = 0.017453292f;
    auto edgePoint = [&](float deg) {
        // Where the ray from the centre meets the rect's boundary.
        const float dx = std::cos(deg * kDeg), dy = std::sin(deg * kDeg);
        // The nearest side the ray heads for wins. From the middle of a 100 by 60 rect, 45 degrees
        // reaches the top after 42.4, before the right side at 70.7. Components close to zero are
        // skipped, as dividing by them would give huge distances. A ray leaving the rect from a
        // centre on its edge gets 0, the centre itself.
        float t = 1e30f;
        if (dx > 1e-6f)
            t = std::min(t, (r.xMax() - centre.x) / dx);
        if (dx < -1e-6f)
            t = std::min(t, (r.xMin() - centre.x) / dx);
        if (dy > 1e-6f)
            t = std::min(t, (r.yMax() - centre.y) / dy);
        if (dy < -1e-6f)
            t = std::min(t, (r.yMin() - centre.y) / dy);
        if (t > 1e29f || t < 0)
            t = 0;
        return Vector2{centre.x + dx * t, centre.y + dy * t};
    };
    // Holds the start, at most four corners and the end, so 6 entries at most.
    float angles[8];
    int n = 0;
    angles[n++] = start;
    const Vector2 cornerPts[4] = {
        {r.xMax(), r.yMax()}, {r.xMin(), r.yMax()}, {r.xMin(), r.yMin()}, {r.xMax(), r.yMin()}};
    const float lo = std::min(start, start + sweep), hi = std::max(start, start + sweep);
    float cornerAngles[4];
    int nc = 0;
    for (const Vector2& p : cornerPts) {
        const float dx = p.x - centre.x, dy = p.y - centre.y;
        // In a quarter fill the centre is itself a corner and has no direction.
        if (dx == 0 && dy == 0) {
            continue;
        }
        float a = std::atan2(dy, dx) / kDeg;
        // atan2 answers within -180..180, while a sweep can run from 180 up towards 540, so whole
        // turns are tried: -135 becomes 225. The sweep is shorter than a full turn, so one match
        // per corner is enough. The strict comparisons leave out corners lying exactly on the
        // start or end, which are in the list anyway.
        for (float k = -720; k <= 720; k += 360) {
            if (a + k > lo && a + k < hi) {
                cornerAngles[nc++] = a + k;
                break;
            }
        }
    }
    // At most four corners: an insertion sort in the sweep's direction.
    for (int i = 1; i < nc; ++i) {
        for (int j = i;
             j > 0 && (sweep < 0 ? cornerAngles[j] > cornerAngles[j - 1] : cornerAngles[j] < cornerAngles[j - 1]);
             --j) {
            std::swap(cornerAngles[j], cornerAngles[j - 1]);
        }
    }
    for (int i = 0; i < nc && n < 7; ++i) {
        angles[n++] = cornerAngles[i];
    }
    angles[n++] = start + sweep;
    auto uv = [&](Vector2 p) {
        return Vector2{r.width > 0 ? (p.x - r.x) / r.width : 0, r.height > 0 ? (p.y - r.y) / r.height : 0};
    };
    const Vector2 cuv = uv(centre);
    // No rect corner lies between neighbouring angles, so a straight line from a to b follows the
    // edge. A clockwise quarter fill of a square at 0.75 from origin 0 has the angles 90, 45 and
    // 22.5, hence two triangles. Each goes in as a quad with its last corner repeated, whose
    // second half has no area.
    for (int i = 0; i + 1 < n; ++i) {
        const Vector2 a = edgePoint(angles[i]), b = edgePoint(angles[i + 1]);
        const Vector2 ua = uv(a), ub = uv(b);
        vh.AddQuad(V(centre.x, centre.y, c, cuv.x, cuv.y), V(a.x, a.y, c, ua.x, ua.y), V(b.x, b.y, c, ub.x, ub.y),
                   V(b.x, b.y, c, ub.x, ub.y));
    }
}

bool Image::IsRaycastLocationValid(Vector2 screenPoint) const {
    // A threshold of 0 or less lets any point through and one above 1 none, both without looking
    // at the texture.
    if (alphaThreshold_ <= 0) {
        return true;
    }
    if (alphaThreshold_ > 1) {
        return false;
    }
    const SpritePtr& s = OverrideSprite();
    const RectTransform* rt = rectTransform();
    if (!s || !s->texture || !s->texture->HasPixels() || !rt) {
        return true;  // nothing to test against: the rect decides
    }
    const Vector3 local = rt->InverseTransformPoint({screenPoint.x, screenPoint.y, 0});
    const Rect r = rt->rect();
    // Tested before the divisions below, which need a positive width and height.
    if (r.width <= 0 || r.height <= 0) {
        return false;
    }
    // Goes from a share of the rect to a texture pixel: 50 into a width of 200 is 0.25, which in a
    // sprite starting at pixel 32 and 64 wide is pixel 48.
    const float u = (local.x - r.x) / r.width, v = (local.y - r.y) / r.height;
    const int px = static_cast<int>(std::floor(s->rect.x + u * s->rect.width));
    const int py = static_cast<int>(std::floor(s->rect.y + v * s->rect.height));
    return s->texture->AlphaAt(px, py) >= alphaThreshold_;
}

}  // namespace eng
