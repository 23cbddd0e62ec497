// The frame animation's loop and the refresh of its image and sprite renderer.
#include "ui/common/widgets/SpriteAnim.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/gfx/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiFields.h"
#include "ui/common/widgets/SpriteListField.h"

namespace wendle {
namespace {

// Turns a ratio into a frame index and hands that frame to an image and a sprite renderer.
// `Update` advances the ratio by the frame time and `SetRatio` writes it directly; both end in
// `Refresh`, which touches the targets only when the index differs from `_curIdx`. The
// registration gives layouts the sprite list, both targets, the loop time and the enable switch.
void RegisterType(eng::UiTypeTable& table) {
    using namespace eng::fields;
    using T = SpriteAnim;
    eng::UiField img = ComponentRef<T, eng::Image>(
        "image", "Image", [](const T& t) { return t.image.get(); }, [](T& t, eng::Image* i) { t.image = i; });
    img.optional = true;
    eng::UiField sr = ComponentRef<T, eng::SpriteRenderer>(
        "spriteRenderer", "SpriteRenderer", [](const T& t) { return t.spriteRenderer.get(); },
        [](T& t, eng::SpriteRenderer* r) { t.spriteRenderer = r; });
    sr.optional = true;
    table.Register<T>("SpriteAnim",
                      {SpriteListField::Make("Sprites", "SpriteAnim",
                                             [](eng::Component& c) {
                                                 auto* self = dynamic_cast<T*>(&c);
                                                 return self ? &self->Sprites : nullptr;
                                             }),
                       std::move(img), std::move(sr),
                       Number<T>(
                           "AnimTime", [](const T& t) { return t.AnimTime; },
                           [](T& t, double v) { t.AnimTime = static_cast<float>(v); })},
                      {{"SetEnabled", [](eng::Component& c, const eng::LayoutValue& v) {
                            if (v.type == eng::LayoutValue::Type::Bool) {
                                static_cast<T&>(c).SetEnabled(v.flag);
                            }
                        }}});
}

[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterType);
    return true;
}();

}  // namespace

void SpriteAnim::SetRatio(float ratio) {
    _ratio = ratio;
    Refresh();
}

void SpriteAnim::SetEnabled(bool enabled) {
    if (enabled == this->enabled()) {
        return;
    }
    // The qualified call reaches the base class's switch; an unqualified one would call this
    // method again without end.
    eng::Component::SetEnabled(enabled);
    if (!enabled) {
        eng::Image* img = image.get();
        if (img && !Sprites.empty()) {
            // Only the image returns to the first frame; the sprite renderer keeps the one it had.
            img->SetSprite(Sprites.front());
            // The image no longer shows the indexed frame: the next refresh must draw it again.
            _curIdx = -1;
        }
    }
}

void SpriteAnim::Awake() { Refresh(); }

void SpriteAnim::Update() {
    if (AnimTime > 0) {
        const float r = _ratio + static_cast<float>(eng::Engine::Current()->GetClock().DeltaTime()) / AnimTime;
        // Taking off the floor keeps the overshoot, so the loop does not drift: 0.9 plus 0.25
        // gives 1.15 and goes on at 0.15. A step of several whole loops wraps the same way.
        _ratio = std::clamp(r - std::floor(r), 0.0f, 1.0f);
    }
    Refresh();
}

void SpriteAnim::Refresh() {
    const auto n = static_cast<int32_t>(Sprites.size());
    // With no frames the upper bound of the clamp below would be -1, under its lower bound, which
    // `std::clamp` does not allow.
    if (n == 0) {
        return;
    }
    // Clamped in floating point first: a ratio set from outside may be far out of range.
    const float scaled = std::clamp(std::floor(_ratio * static_cast<float>(n)), 0.0f, static_cast<float>(n - 1));
    // NaN passes through the clamp, and converting it to an integer is undefined, so it picks
    // frame 0. With 4 frames a ratio of 0.6 gives 2, and 1.0 gives 4, clamped to 3.
    const auto index = std::isnan(scaled) ? 0 : static_cast<int32_t>(scaled);
    if (index == _curIdx) {
        return;
    }
    _curIdx = index;
    const eng::SpritePtr& s = Sprites[static_cast<size_t>(index)];
    if (eng::SpriteRenderer* r = spriteRenderer.get()) {
        r->sprite = s;
    }
    if (eng::Image* img = image.get()) {
        img->SetSprite(s);
        // An empty entry works as a blank frame: it switches the image off, and the next set
        // sprite switches it on again.
        img->SetEnabled(s != nullptr);
        if (s) {
            img->SetNativeSize();
        }
    }
}

}  // namespace wendle
