// Raw images.
#include "engine/ui/RawImage.h"

#include "engine/scene/RectTransform.h"

namespace eng {

// Shows a texture as one quad, marking the graphic dirty only when a setter really changes
// something.
void RawImage::SetTexture(TexturePtr t) {
    if (t != texture_) {
        texture_ = std::move(t);
        SetAllDirty();
    }
}

void RawImage::SetUvRect(const Rect& r) {
    // A new uv rect alters only vertex data, so the lighter vertices flag is enough.
    if (!(r == uvRect_)) {
        uvRect_ = r;
        SetVerticesDirty();
    }
}

void RawImage::SetNativeSize() {
    RectTransform* rt = rectTransform();
    if (!texture_ || !rt) {
        return;
    }
    rt->SetAnchorMax(rt->AnchorMin());
    // A 256 pixel wide texture with a uv width of 0.5 gives a width of 128.
    rt->SetSizeDelta({texture_->width * uvRect_.width, texture_->height * uvRect_.height});
}

void RawImage::OnPopulateMesh(VertexHelper& vh) {
    const Rect r = GetPixelAdjustedRect();
    const Color32 c = Color32::From(color_);
    const Rect& u = uvRect_;
    vh.AddQuad({{r.xMin(), r.yMin(), 0}, c, {u.xMin(), u.yMin()}}, {{r.xMin(), r.yMax(), 0}, c, {u.xMin(), u.yMax()}},
               {{r.xMax(), r.yMax(), 0}, c, {u.xMax(), u.yMax()}}, {{r.xMax(), r.yMin(), 0}, c, {u.xMax(), u.yMin()}});
}

}  // namespace eng
