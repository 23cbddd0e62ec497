// Utility operations on screens and UI layouts.
#include "util/game/UtilityLayout.h"

#include <algorithm>
#include <cmath>

#include "engine/app/Screen.h"
#include "engine/core/Log.h"
#include "engine/gfx/Camera.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Gradient.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/OutlineEx.h"
#include "engine/ui/Text.h"
#include "util/game/UtilityScene.h"
#include "util/text/Utf8.h"

namespace wendle::Utility {
namespace {

// Fits 3-D backdrops and images to the screen or to a box, refreshes UI layouts, and measures or
// trims text. Both backdrop functions start from ViewHeightAt, which may move the target before
// measuring its distance. Layout-based text measurement passes through PixelSettings, which scales
// component units to pixels, and divides the result by Ppu to come back. GetCharLenth and
// ReplaceSuffixInLimitLenth skip that conversion and add up character advances at the plain font
// size.
constexpr float kDegToRad = 0.017453292f;

// The current engine's screen, or null.
const eng::Screen* CurrentScreen() {
    eng::Engine* e = eng::Engine::Current();
    return e ? &e->Get<eng::Screen>() : nullptr;
}

float Distance(eng::Vector3 a, eng::Vector3 b) {
    const eng::Vector3 d = a - b;
    return std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
}

// Places the backdrop when asked and returns its view height at its distance from the camera.
float ViewHeightAt(const eng::Camera& camera, eng::Transform& target, bool containPos, float offset) {
    const eng::Transform& ct = camera.transform();
    // The move has to come before the distance is taken, because the height returned below belongs
    // to the new position.
    if (containPos) {
        target.SetPosition(ct.position() + ct.forward() * offset);
    }
    const float d = Distance(ct.position(), target.position());
    // Twice the distance times the tangent of half the view angle: 60 degrees at distance 10 gives
    // 2 * 10 * tan(30°), about 11.55.
    return 2.0f * d * std::tan(camera.FieldOfView() * 0.5f * kDegToRad);
}

// The component's pixels per unit; 1 when its canvas gives none that can divide.
float Ppu(const eng::Text& t) {
    const float ppu = t.PixelsPerUnit();
    // Callers divide by this value, so zero, negative, NaN and infinite readings are all replaced
    // by 1.
    return ppu > 0 && std::isfinite(ppu) ? ppu : 1.0f;
}

// The text model's settings for measuring `t` in screen pixels at width `width` (in its units);
// `wrap` false measures on one line.
eng::TextSettings PixelSettings(const eng::Text& t, float width, bool wrap) {
    const float ppu = Ppu(t);
    // Width and font size are scaled by the same factor, so their proportion holds: at 2 pixels
    // per unit, width 100 and font size 20 become 200 and 40.
    eng::TextSettings s = t.GenerationSettings(width * ppu);
    s.fontSize *= ppu;
    // The caller can only switch wrapping off; a component that does not wrap stays unwrapped even
    // when wrap is true.
    s.wrap = s.wrap && wrap;
    return s;
}

float OwnWidth(const eng::Text& t) {
    const eng::RectTransform* rt = t.rectTransform();
    return rt ? rt->rect().width : 0.0f;
}

}  // namespace

void AdaptiveFullScreenScale3D(const eng::Camera* camera, eng::Transform* target, bool containPos, float offset) {
    const eng::Screen* screen = CurrentScreen();
    if (!IsAlive(camera) || !IsAlive(target) || !screen) {
        return;
    }
    // Any placement happens in this call, so the target has already moved if the size check below
    // returns early.
    const float h = ViewHeightAt(*camera, *target, containPos, offset);
    const float w = static_cast<float>(screen->width), sh = static_cast<float>(screen->height);
    const float longer = std::max(w, sh);
    // Short side over long side, whichever way the screen is turned: 1920x1080 and 1080x1920 both
    // give 0.5625, so a height of 9 gets a width of 16.
    const float r = longer > 0 ? std::min(w, sh) / longer : 1.0f;
    if (!(r > 0)) {
        return;  // a screen without a width or a height has nothing to fill
    }
    target->SetLocalScale({h / r, h, 1});
    target->SetLocalRotation(camera->transform().LocalRotation());
}

void BpAdaptiveFullScreenScale3D(const eng::Camera* camera, eng::Transform* target, bool containPos, float offset) {
    const eng::Screen* screen = CurrentScreen();
    if (!IsAlive(camera) || !IsAlive(target) || !screen) {
        return;
    }
    float h = ViewHeightAt(*camera, *target, containPos, offset);
    const float w = static_cast<float>(screen->width), sh = static_cast<float>(screen->height);
    // Only landscape screens wider than 2:1 come in here. At 2400x1080 the ratio is 0.45, so h
    // grows by 0.5 / 0.45, about 1.11, and the width 2h reaches about 2.22 view heights, which is
    // the screen's own aspect.
    if (w > 0 && sh / w < 0.5f) {
        const float r = std::min(w, sh) / std::max(w, sh);
        // A screen height of 0 gives a ratio of 0, which must not become the divisor.
        if (r > 0) {
            h *= 0.5f / r;
        }
    }
    target->SetLocalRotation(camera->transform().LocalRotation());
    target->SetLocalScale({2 * h, h, 1});
}

void AdaptiveScale(eng::Transform* target, eng::Vector2 targetSize) {
    const eng::Screen* screen = CurrentScreen();
    if (!IsAlive(target) || !screen) {
        return;
    }
    const float w = static_cast<float>(screen->width), h = static_cast<float>(screen->height);
    if (targetSize.x >= w && targetSize.y >= h) {
        return;
    }
    // Written as a negated comparison so that NaN is refused too, before either side is used as a
    // divisor.
    if (!(targetSize.x > 0) || !(targetSize.y > 0)) {
        eng::Logger::Write(eng::LogType::Error, "Utility.AdaptiveScale: a target size that is not positive is ignored");
        return;
    }
    // One axis decides: a 960x540 target on a 1920x1080 screen gets 1920 / 960 = 2, and a square
    // screen goes by width. The factor multiplies the present scale, so targetSize must be the
    // size at that scale; a repeated call with the same size multiplies again.
    const float factor = w < h ? h / targetSize.y : w / targetSize.x;
    target->SetLocalScale(target->localScale() * factor);
}

eng::Vector2 UniformScale(eng::Vector2 container, eng::Vector2 content) {
    if (!(content.x > 0) || !(content.y > 0)) {
        return {};
    }
    const float contentAspect = content.x / content.y;
    // In a 100x100 container, 200x100 content is wider and becomes 100x50, while 100x200 content
    // becomes 50x100. A container without a positive height counts as the wider case, which avoids
    // dividing by it.
    const bool wider = container.y > 0 ? contentAspect > container.x / container.y : true;
    if (wider) {
        return {container.x, container.x / contentAspect};
    }
    return {container.y * contentAspect, container.y};
}

void UniformSize(eng::Image* image) {
    if (!IsAlive(image) || !image->sprite()) {
        return;
    }
    eng::RectTransform* rt = image->rectTransform();
    if (!rt) {
        return;
    }
    const eng::Rect& pic = image->sprite()->rect;
    // The current size serves as the container and is then overwritten, so the box does not grow
    // back. A 100x100 image with a 200x100 sprite becomes 100x50, and a square sprite set later is
    // fitted into that as 50x50.
    rt->SetSizeDelta(UniformScale(rt->sizeDelta(), {pic.width, pic.height}));
}

void RefreshLayoutGroup(eng::SceneObject* go) {
    if (!IsAlive(go)) {
        return;
    }
    if (eng::LayoutGroup* g = go->GetComponent<eng::LayoutGroup>()) {
        g->CalculateLayoutInputVertical();
        g->CalculateLayoutInputHorizontal();
        g->SetLayoutHorizontal();
        g->SetLayoutVertical();
    }
    if (eng::ContentSizeFitter* f = go->GetComponent<eng::ContentSizeFitter>()) {
        f->SetLayoutVertical();
        f->SetLayoutHorizontal();
    }
}

void RebuildLayout(eng::Transform* t) {
    // The kind check is what makes the static_cast below valid; a plain transform must not reach
    // it.
    if (IsAlive(t) && t->HasKind(eng::Component::kKindRectTransform)) {
        eng::LayoutRebuilder::ForceRebuildLayoutImmediate(static_cast<eng::RectTransform*>(t));
    }
}

float GetTextLength(std::string_view text, const eng::Text* uiText) {
    if (!IsAlive(uiText)) {
        return 0;
    }
    // Wrapping is off, so the width of 0 passed here does not break the text into lines.
    return eng::MeasureTextWidth(text, PixelSettings(*uiText, 0, false)) / Ppu(*uiText);
}

float GetTextHeight(std::string_view text, const eng::Text* uiText, float customSizeX) {
    if (text.empty() || !IsAlive(uiText)) {
        return 0;
    }
    const float width = customSizeX > 0 ? customSizeX : OwnWidth(*uiText);
    return eng::MeasureTextHeight(text, PixelSettings(*uiText, width, true)) / Ppu(*uiText);
}

float GetTextHeight(std::string_view text, const eng::Text* uiText, float x, float y) {
    (void)y;  // the text model places lines by width only; the height does not bound it
    if (!IsAlive(uiText)) {
        return 0;
    }
    // Unlike the overload with customSizeX, x is used exactly as given, with no fallback to the
    // component's own width, and an empty text is still measured.
    return eng::MeasureTextHeight(text, PixelSettings(*uiText, x, true)) / Ppu(*uiText);
}

float GetTextHeight(std::string_view text, const eng::Text* uiText, float x, float y,
                    std::optional<std::vector<eng::TextLine>>& lines) {
    (void)y;
    // The list is reset on a dead component as well, so lines from an earlier call cannot be taken
    // for this result.
    if (text.empty() || !IsAlive(uiText)) {
        lines.reset();
        return 0;
    }
    eng::TextLayout layout = eng::LayoutText(text, PixelSettings(*uiText, x, true));
    lines = std::move(layout.lines);
    // Only the height is converted to component units; the lines handed out above stay in pixels.
    return layout.height / Ppu(*uiText);
}

float GetTextWidth(std::string_view text, const eng::Text* uiText, float x, float y) {
    (void)y;
    if (!IsAlive(uiText)) {
        return 0;
    }
    return eng::MeasureTextWidth(text, PixelSettings(*uiText, x, true)) / Ppu(*uiText);
}

float GetCharLenth(const eng::Text* uiText, std::string_view content) {
    if (!IsAlive(uiText)) {
        return 0;
    }
    const auto size = static_cast<float>(uiText->FontSize());
    float sum = 0;
    // The loop has no increment because NextCodePoint moves i past the character it reads, so a
    // multi-byte character counts once.
    for (size_t i = 0; i < content.size();) {
        sum += eng::CharacterAdvance(text::NextCodePoint(content, i), size);
    }
    return sum;
}

void ReplaceSuffixInLimitLenth(eng::Text* text, std::string_view suffix, int limitCount) {
    if (!IsAlive(text)) {
        return;
    }
    const auto size = static_cast<float>(text->FontSize());
    // With limitCount 10 and font size 20 the budget is 200. The suffix is charged first, so a
    // suffix 30 wide leaves 170 for the text.
    const float budget = static_cast<float>(limitCount) * size;
    float sum = GetCharLenth(text, suffix);
    const std::string& current = text->text();
    size_t kept = 0;
    for (size_t i = 0; i < current.size();) {
        // A separate cursor lets i and kept advance only once the character is known to fit. The
        // cut therefore falls between whole characters and does not split a UTF-8 sequence.
        size_t next = i;
        const float advance = eng::CharacterAdvance(text::NextCodePoint(current, next), size);
        if (sum + advance > budget) {
            break;
        }
        sum += advance;
        i = kept = next;
    }
    // The result is built as its own string because current refers to the component's text, which
    // SetText replaces.
    std::string result = current.substr(0, kept);
    result += suffix;
    text->SetText(std::move(result));
}

void RefreshPassportOutLine(eng::Text* txtContent, eng::Text* txtOutline, bool hasExtraOutline) {
    if (!IsAlive(txtContent) || !IsAlive(txtOutline)) {
        return;
    }
    eng::SceneObject& outline = txtOutline->GameObject();
    txtOutline->SetText(txtContent->text());
    outline.SetActive(hasExtraOutline);
    // The parent is set first, since the sibling order applies among the children of the current
    // parent.
    txtOutline->transform().SetParent(txtContent->transform().parent());
    txtOutline->transform().SetAsFirstSibling();
    outline.SetName("OutLineText");
    // Exactly one outline is meant to show: the content's own effect, or the separate copy.
    if (eng::OutlineEx* own = txtContent->GetComponent<eng::OutlineEx>()) {
        own->SetEnabled(!hasExtraOutline);
    }
    if (!hasExtraOutline) {
        return;
    }
    eng::RectTransform* from = txtContent->rectTransform();
    eng::RectTransform* to = txtOutline->rectTransform();
    // Copied after the reparenting, as an anchored position is relative to the parent.
    if (from && to) {
        to->SetAnchoredPosition(from->AnchoredPosition());
    }
    // Every active object below the copy (not the copy itself) is switched off.
    std::vector<eng::SceneObject*> below;
    std::vector<eng::SceneObject*> stack;
    for (size_t i = 0; i < outline.ChildCount(); ++i) {
        stack.push_back(outline.GetChild(i));
    }
    while (!stack.empty()) {
        eng::SceneObject* o = stack.back();
        stack.pop_back();
        if (o->ActiveSelf()) {
            below.push_back(o);
        }
        // Children of inactive objects are visited too, so an active object under an inactive one
        // is also switched off. Nothing changes until the whole walk has finished.
        for (size_t i = 0; i < o->ChildCount(); ++i) {
            stack.push_back(o->GetChild(i));
        }
    }
    for (eng::SceneObject* o : below) {
        o->SetActive(false);
    }
    eng::OutlineEx* effect = RequireComponent<eng::OutlineEx>(&outline);
    if (effect) {
        effect->SetEffectColor({0, 0, 0, 1});
        effect->SetEffectDistance({1, -1});
        effect->SetEnabled(true);
    }
    if (eng::Gradient* g = outline.GetComponent<eng::Gradient>()) {
        g->SetEnabled(false);
    }
}

}  // namespace wendle::Utility
