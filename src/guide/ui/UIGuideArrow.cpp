// The guide arrow's endless squash-and-bob and its pulsing light.
#include "guide/ui/UIGuideArrow.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"

namespace wendle {
namespace {

// Publishes the component's layout fields to the UI type table during static initialisation, and
// on waking starts one looping tween sequence for the arrow and a separate fade for its light. The
// images and flags are read just once, in Awake, so they must be set before it runs; a later
// change leaves the running motion as it is.
constexpr float kStep = 0.25f;  // each half of the arrow's cycle
constexpr float kLight = 0.5f;  // one fade of the light
constexpr float kOffset = 50;   // how far the arrow bobs

void RegisterType(eng::UiTypeTable& table) {
    using namespace eng::fields;
    using T = UIGuideArrow;
    eng::UiField arrow = ComponentRef<T, eng::Image>(
        "_imgArrow", "Image", [](const T& t) { return t._imgArrow.get(); },
        [](T& t, eng::Image* i) { t._imgArrow = i; });
    // Optional, because Awake tests each image by itself and animates whichever is present.
    arrow.optional = true;
    eng::UiField light = ComponentRef<T, eng::Image>(
        "_imgArrowLight", "Image", [](const T& t) { return t._imgArrowLight.get(); },
        [](T& t, eng::Image* i) { t._imgArrowLight = i; });
    light.optional = true;
    table.Register<T>(
        "UIGuideArrow",
        {arrow, light,
         Flag<T>(
             "_right", [](const T& t) { return t._right; }, [](T& t, bool v) { t._right = v; }),
         Flag<T>(
             "VerticalUp", [](const T& t) { return t.VerticalUp; }, [](T& t, bool v) { t.VerticalUp = v; }),
         Flag<T>(
             "VerticalDown", [](const T& t) { return t.VerticalDown; }, [](T& t, bool v) { t.VerticalDown = v; })});
}

[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterType);
    return true;
}();

}  // namespace

void UIGuideArrow::Awake() {
    if (_imgArrow) {
        eng::Transform& t = _imgArrow->GameObject().transform();
        t.SetLocalScale({1.2f, 0.75f, 1});
        // With no flag set the bob goes towards positive x; the tests below run in order, so
        // _right wins over both vertical flags.
        eng::Vector3 offset{kOffset, 0, 0};
        if (_right) {
            offset = {-kOffset, 0, 0};
        } else if (VerticalUp) {
            offset = {0, -kOffset, 0};
        } else if (VerticalDown) {
            offset = {0, kOffset, 0};
        }
        eng::Sequence& seq = eng::TweenManager::Get().NewSequence();
        seq.Append(eng::DOScale(t, eng::Vector3{1, 1, 1}, kStep).SetEase(eng::Ease::OutQuad));
        // The end point is fixed here from the current position: an arrow at x 100 with _right set
        // moves to 50.
        seq.Append(eng::DOLocalMove(t, t.LocalPosition() + offset, kStep).SetEase(eng::Ease::OutQuad));
        seq.SetTarget(&t, t.Life());
        // Yoyo plays the sequence backwards on alternate loops, which brings the arrow back
        // without a return tween.
        seq.SetLoops(-1, eng::LoopType::Yoyo);
    }
    if (_imgArrowLight) {
        eng::DOFade(*_imgArrowLight, 0, kLight).SetEase(eng::Ease::OutQuad).SetLoops(-1, eng::LoopType::Yoyo);
    }
}

}  // namespace wendle
