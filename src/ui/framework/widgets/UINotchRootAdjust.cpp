// The panel that keeps clear of the screen notch.
#include "ui/framework/widgets/UINotchRootAdjust.h"

#include "app/platform/GameSettings.h"
#include "engine/app/Screen.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/UiFields.h"

namespace wendle {
namespace {

// Insets a panel's rectangle by the notch margin held in the game settings. The margin arrives two
// ways: `OnEnable` reads the current value, at once or at the end of the frame, and the listener
// added in `Start` passes on later changes. Both end in `AdjustNotch`, which needs the rectangle
// found in `Awake` and does nothing without it.
void RegisterType(eng::UiTypeTable& table) {
    using namespace eng::fields;
    table.Register<UINotchRootAdjust>("UINotchRootAdjust",
                                      {Flag<UINotchRootAdjust>(
                                           "DelayRefresh", [](const UINotchRootAdjust& u) { return u.DelayRefresh; },
                                           [](UINotchRootAdjust& u, bool v) { u.DelayRefresh = v; }),
                                       Flag<UINotchRootAdjust>(
                                           "UseAnchos", [](const UINotchRootAdjust& u) { return u.UseAnchos; },
                                           [](UINotchRootAdjust& u, bool v) { u.UseAnchos = v; }),
                                       Flag<UINotchRootAdjust>(
                                           "TargetY", [](const UINotchRootAdjust& u) { return u.TargetY; },
                                           [](UINotchRootAdjust& u, bool v) { u.TargetY = v; })});
}

[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterType);
    return true;
}();

}  // namespace

void UINotchRootAdjust::Awake() { Rect_Self = GetComponent<eng::RectTransform>(); }

void UINotchRootAdjust::Start() {
    if (Rect_Self) {
        listener_ = GameSettings::Instance()->NotchAdjustCallback.Add([this](float v) { AdjustNotch(v); });
    }
}

// The listener captures a raw `this`, so the subscription is dropped before the component goes.
void UINotchRootAdjust::OnDestroy() { listener_ = {}; }

void UINotchRootAdjust::OnEnable() {
    if (DelayRefresh) {
        // Stops a refresh still waiting from an earlier show, so that only one is pending.
        StopAllRoutines();
        StartRoutine(AdjustAtEndOfFrame());
        return;
    }
    AdjustNotch(GameSettings::Instance()->NotchAdjustValue());
}

eng::Routine UINotchRootAdjust::AdjustAtEndOfFrame() {
    // The margin is read after the wait, so a change made during the frame is included.
    co_await eng::EndOfFrame{};
    AdjustNotch(GameSettings::Instance()->NotchAdjustValue());
}

void UINotchRootAdjust::AdjustNotch(float value) {
    eng::RectTransform* rt = Rect_Self.get();
    if (!rt) {
        return;
    }
    if (UseAnchos) {
        // A screen of no width yet (before the first resize) gives no margin rather than a
        // division by zero.
        const int width = eng::Screen::Get().width;
        // For example, a margin of 88 on a width of 2200 gives 0.04, so the anchors' x become 0.04
        // and 0.96.
        const float part = width > 0 ? value / static_cast<float>(width) : 0.0f;
        // Only x is replaced; each anchor keeps its own y.
        rt->SetAnchorMin({part, rt->AnchorMin().y});
        rt->SetAnchorMax({1 - part, rt->AnchorMax().y});
        rt->SetSizeDelta({0, 0});
    } else {
        // The anchors are not touched here, so the result depends on those the layout gave.
        rt->SetSizeDelta({-value, 0});
    }
}

}  // namespace wendle
