// Text widgets: layout input and one quad per drawn character.
#include "engine/ui/Text.h"

#include <cmath>

#include "engine/scene/RectTransform.h"
#include "engine/ui/Canvas.h"

namespace eng {

// Turns a string into quads and into preferred sizes for layout. Measuring and drawing both take
// their settings from GenerationSettings, so the two agree on size, spacing and wrapping. Setters
// such as this one mark the widget dirty only when the value really changes.
void Text::SetText(std::string t) {
    if (t == text_) {
        return;
    }
    text_ = std::move(t);
    SetAllDirty();
}

void Text::SetFontSize(int s) {
    s = s < 0 ? 0 : s;
    if (s != fontSize_) {
        fontSize_ = s;
        SetAllDirty();
    }
}

void Text::SetAlignment(TextAnchor a) {
    if (a != alignment_) {
        alignment_ = a;
        // Alignment moves the quads but leaves the measured size alone, so only the vertices are
        // dirtied.
        SetVerticesDirty();
    }
}

void Text::SetLineSpacing(float s) {
    // NaN never equals itself, so storing it would make each later call look like a change.
    if (std::isnan(s)) {
        s = 1;
    }
    if (s != lineSpacing_) {
        lineSpacing_ = s;
        SetAllDirty();
    }
}

void Text::SetSupportRichText(bool on) {
    if (on != richText_) {
        richText_ = on;
        SetAllDirty();
    }
}

void Text::SetHorizontalOverflow(HorizontalWrapMode m) {
    if (m != hWrap_) {
        hWrap_ = m;
        SetAllDirty();
    }
}

void Text::SetVerticalOverflow(VerticalWrapMode m) {
    if (m != vWrap_) {
        vWrap_ = m;
        SetAllDirty();
    }
}

float Text::PixelsPerUnit() const {
    // Nested canvases draw at their root's scale.
    const Canvas* c = GetCanvas();
    const Canvas* root = c ? c->RootCanvas() : nullptr;
    return root ? root->scaleFactor() : (c ? c->scaleFactor() : 1.0f);
}

TextSettings Text::GenerationSettings(float width) const {
    TextSettings s;
    s.fontSize = static_cast<float>(fontSize_);
    s.lineSpacing = lineSpacing_;
    s.richText = richText_;
    s.wrap = hWrap_ == HorizontalWrapMode::Wrap;
    s.width = width;
    s.color = color_;
    return s;
}

float Text::GetPreferredHeight(float width) const { return MeasureTextHeight(text_, GenerationSettings(width)); }

float Text::PreferredWidth() const {
    TextSettings s = GenerationSettings(0);
    // With wrapping off the zero width passed above does not limit the lines.
    s.wrap = false;
    return MeasureTextWidth(text_, s);
}

// Depends on the current width, so the width has to be settled before this is read.
float Text::PreferredHeight() const { return GetPreferredHeight(GetPixelAdjustedRect().width); }

void Text::OnPopulateMesh(VertexHelper& vh) {
    const Rect r = GetPixelAdjustedRect();
    const TextLayout lay = LayoutText(text_, GenerationSettings(r.width));
    if (lay.lines.empty()) {
        return;
    }
    // Relies on the order of TextAnchor, three columns per row: MiddleRight is 5, so 5 % 3 = 2
    // gives 1 (right) and 5 / 3 = 1 gives 0.5 (middle).
    const int a = static_cast<int>(alignment_);
    const float hAlign = static_cast<float>(a % 3) * 0.5f;  // 0 left, 0.5 centre, 1 right
    const float vAlign = static_cast<float>(a / 3) * 0.5f;  // 0 top, 0.5 middle, 1 bottom
    // Y grows upwards. A 40 high text centred in a 100 high rect starts 30 below the top edge; a
    // text taller than the rect starts above it unless top aligned.
    const float top = r.yMax() - (r.height - lay.height) * vAlign;
    for (size_t li = 0; li < lay.lines.size(); ++li) {
        const TextLine& line = lay.lines[li];
        const float lineTop = top - static_cast<float>(li) * lay.lineHeight;
        // In a 30 high rect with top-aligned lines of 14, two lines end at 28 and the third,
        // ending at 42, stops the loop. The small tolerance keeps rounding from dropping a line
        // that fits exactly.
        if (vWrap_ == VerticalWrapMode::Truncate && lineTop - lay.lineHeight < r.yMin() - 1e-3f) {
            break;  // this line and the ones below do not fit whole
        }
        const float left = r.xMin() + (r.width - line.width) * hAlign;
        for (size_t g = line.first; g < line.first + line.count; ++g) {
            const TextGlyph& gl = lay.glyphs[g];
            if (!gl.drawn) {
                continue;
            }
            const float x0 = left + gl.x, x1 = x0 + gl.advance;
            // Centres the glyph in its line: size 14 in a line of 20 leaves 3 above and below.
            const float y0 = lineTop - (lay.lineHeight - gl.size) * 0.5f, y1 = y0 - gl.size;
            const Color32 c = Color32::From(gl.color);
            vh.AddQuad({{x0, y0, 0}, c, {0, 1}}, {{x1, y0, 0}, c, {1, 1}}, {{x1, y1, 0}, c, {1, 0}},
                       {{x0, y1, 0}, c, {0, 0}});
        }
    }
}

}  // namespace eng
