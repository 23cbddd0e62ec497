// The mirroring and rotating mesh effect of images.
#include "ui/framework/widgets/ImageMirror.h"

#include <cmath>

#include "engine/scene/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UIVertex.h"

namespace wendle {
namespace {

// Changes the vertices of an image after it has built its mesh, either mirroring a simple quad or
// turning the whole geometry. ModifyMesh picks the way from the direction; mirroring first
// squeezes the quad towards the lower left and then appends flipped copies of its corners.
// SetNativeSize is the matching size step: it doubles the mirrored axes, so that the squeezed part
// has the sprite's own size.
void RegisterType(eng::UiTypeTable& table) {
    using namespace eng::fields;
    table.Register<ImageMirror>(
        "ImageMirror",
        {Int32<ImageMirror>(
             "_direction", [](const ImageMirror& m) { return static_cast<int32_t>(m._direction); },
             [](ImageMirror& m, int32_t v) {
                 // A layout value outside 0 to 3 leaves the direction unchanged, so the cast
                 // yields only declared enumerators.
                 if (v >= 0 && v <= 3) {
                     m._direction = static_cast<ImageMirror::MirrorDir>(v);
                 }
             }),
         Int32<ImageMirror>(
             "angle", [](const ImageMirror& m) { return m.angle; }, [](ImageMirror& m, int32_t v) { m.angle = v; })});
}

[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterType);
    return true;
}();

/// A copy of vertex `i` flipped about `centre` on `axis`, appended.
void AddMirror(eng::VertexHelper& vh, int i, int axis, eng::Vector2 centre) {
    // Working on a copy leaves the source corner in place. The copy also keeps the texture
    // coordinates, which is what makes the picture run backwards in the new part.
    eng::UIVertex v = vh.vertices[static_cast<size_t>(i)];
    if (axis == ImageMirror::AxisX) {
        v.position.x = 2 * centre.x - v.position.x;
    } else {
        v.position.y = 2 * centre.y - v.position.y;
    }
    vh.AddVert(v);
}

void Mirror(eng::VertexHelper& vh, ImageMirror::MirrorDir dir, const eng::Rect& r) {
    using D = ImageMirror::MirrorDir;
    // Anything but the simple quad (an image that drew nothing) is left as it is.
    if (vh.CurrentVertCount() != 4) {
        return;
    }
    const eng::Vector2 c = r.center();
    const bool squeezeX = dir == D::Horizontal || dir == D::Quater;
    const bool squeezeY = dir == D::Vertical || dir == D::Quater;
    // The squeeze must come before the mirrors, which copy the squeezed corners. With xMin -50 and
    // width 100, x = 50 moves to 0 and x = -50 stays. The inner edge then lies on the centre, so
    // both halves share its vertices.
    for (eng::UIVertex& v : vh.vertices) {
        if (squeezeX) {
            v.position.x = (v.position.x + r.xMin()) / 2;
        }
        if (squeezeY) {
            v.position.y = (v.position.y + r.yMin()) / 2;
        }
    }
    if (dir == D::Horizontal || dir == D::Quater) {
        // Corners 0 and 1 are the left edge; their mirrors become vertices 4 and 5, the lower and
        // upper right. The triangles join them to the shared edge 3-2.
        AddMirror(vh, 0, ImageMirror::AxisX, c);
        AddMirror(vh, 1, ImageMirror::AxisX, c);
        vh.AddTriangle(2, 4, 3);
        vh.AddTriangle(2, 5, 4);
    }
    if (dir == D::Vertical) {
        // Corners 0 and 3 are the lower edge; their mirrors become 4 and 5 above the shared edge
        // 1-2.
        AddMirror(vh, 0, ImageMirror::AxisY, c);
        AddMirror(vh, 3, ImageMirror::AxisY, c);
        vh.AddTriangle(2, 1, 4);
        vh.AddTriangle(2, 4, 5);
    }
    if (dir == D::Quater) {
        AddMirror(vh, 0, ImageMirror::AxisY, c);
        AddMirror(vh, 3, ImageMirror::AxisY, c);
        // Vertex 4 exists only because the horizontal step above ran first. The three mirrors here
        // are 6, 7 and 8, the top row from left to right, and the four triangles fill the upper
        // half.
        AddMirror(vh, 4, ImageMirror::AxisY, c);
        vh.AddTriangle(7, 1, 6);
        vh.AddTriangle(7, 2, 1);
        vh.AddTriangle(7, 5, 2);
        vh.AddTriangle(7, 8, 5);
    }
}

void RotateAll(eng::VertexHelper& vh, int32_t angle) {
    const float a = static_cast<float>(angle) * 0.017453292f;
    const float cs = std::cos(a), sn = std::sin(a);
    for (eng::UIVertex& v : vh.vertices) {
        const float x = v.position.x, y = v.position.y;
        // Turns about the local origin: at 90 degrees (1, 0) goes to (0, -1), clockwise with y up.
        // Any depth is reset to 0.
        v.position = {x * cs + y * sn, -x * sn + y * cs, 0};
    }
}

}  // namespace

eng::RectTransform* ImageMirror::RectTrans() {
    if (!_rectTrans) {
        _rectTrans = GetComponent<eng::RectTransform>();
    }
    return _rectTrans.get();
}

void ImageMirror::ModifyMesh(eng::VertexHelper& vh) {
    if (!IsActiveAndEnabled()) {
        return;
    }
    auto* img = dynamic_cast<eng::Image*>(graphic());
    if (!img) {
        return;
    }
    // Rotation is handled before the type test, so it also applies to sliced, tiled and filled
    // images.
    if (_direction == MirrorDir::Rotate) {
        RotateAll(vh, angle);
        return;
    }
    if (img->type() != eng::Image::Type::Simple) {
        return;  // sliced, tiled and filled images keep their geometry
    }
    Mirror(vh, _direction, img->GetPixelAdjustedRect());
}

void ImageMirror::SetNativeSize() {
    auto* img = dynamic_cast<eng::Image*>(graphic());
    if (!img || !img->OverrideSprite()) {
        return;
    }
    eng::RectTransform* rt = RectTrans();
    if (!rt) {
        return;
    }
    const eng::Sprite& s = *img->OverrideSprite();
    const eng::Canvas* canvas = img->GetCanvas();
    const float ref = canvas ? canvas->ReferencePixelsPerUnit() : 100;
    // A sprite 200 wide at 200 pixels per unit on a canvas with reference 100 gives ppu 2 and w
    // 100; Horizontal then sets a width of 200.
    const float ppu = s.pixelsPerUnit / ref;
    const float w = s.rect.width / ppu, h = s.rect.height / ppu;
    // The size delta is measured against the anchors' span, so the anchors are brought together
    // first to make it the actual size.
    rt->SetAnchorMax(rt->AnchorMin());
    switch (_direction) {
        case MirrorDir::Quater:
            rt->SetSizeDelta({2 * w, 2 * h});
            break;
        case MirrorDir::Vertical:
            rt->SetSizeDelta({w, 2 * h});
            break;
        case MirrorDir::Horizontal:
            rt->SetSizeDelta({2 * w, h});
            break;
        case MirrorDir::Rotate:
            break;
    }
    img->SetVerticesDirty();
}

}  // namespace wendle
