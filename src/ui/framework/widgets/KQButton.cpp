// The button with double taps and a repeating long press.
#include "ui/framework/widgets/KQButton.h"

#include "engine/core/Engine.h"
#include "engine/ui/UiFields.h"

namespace wendle {
namespace {

// Turns pointer and submit events into click, double click and long press events. Pointer down
// starts a hold that Update watches and that pointer up or exit ends; once the long press has
// fired, the click that follows is swallowed. Submit clicks through Press and then shows the
// pressed state for a while by means of a routine and a flag that ShownState reads.
float GameNow() { return static_cast<float>(eng::Engine::Current()->GetClock().Time()); }
double UnscaledNow() { return eng::Engine::Current()->GetClock().UnscaledTime(); }

void RegisterType(eng::UiTypeTable& table) {
    using namespace eng::fields;
    table
        .Register<KQButton>(
            "KQButton",
            {Event<KQButton>("m_OnClick", [](KQButton& b) -> eng::UiEvent<>& { return b.m_OnClick; }),
             Event<KQButton>("m_onLongPress", [](KQButton& b) -> eng::UiEvent<>& { return b.m_onLongPress; }),
             Event<KQButton>("m_onDoubleClick", [](KQButton& b) -> eng::UiEvent<>& { return b.m_onDoubleClick; }),
             Number<KQButton>(
                 "my_longPressTime", [](const KQButton& b) { return b.my_longPressTime; },
                 [](KQButton& b, double v) { b.my_longPressTime = static_cast<float>(v); }),
             Number<KQButton>(
                 "fadeDuration", [](const KQButton& b) { return b.fadeDuration; },
                 [](KQButton& b, double v) { b.fadeDuration = static_cast<float>(v); })})
        .bases = {"Selectable"};
}

[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterType);
    return true;
}();

}  // namespace

void KQButton::Press() {
    if (!IsActiveAndEnabled() || !AcceptsInput()) {
        return;
    }
    m_OnClick.Invoke();
}

void KQButton::OnPointerDown(eng::PointerEventData& e) {
    Selectable::OnPointerDown(e);
    my_curPointDownTime = GameNow();
    my_isStartPress = true;
    // The flag is cleared only by a new press, not on pointer up, because OnPointerClick still has
    // to read it after the release.
    my_longPressTrigger = false;
}

void KQButton::OnPointerUp(eng::PointerEventData& e) {
    Selectable::OnPointerUp(e);
    my_isStartPress = false;
}

void KQButton::OnPointerExit(eng::PointerEventData& e) {
    Selectable::OnPointerExit(e);
    my_isStartPress = false;
}

void KQButton::Update() {
    // The press is not ended here: past the hold time the event repeats on every frame.
    if (my_isStartPress && GameNow() > my_curPointDownTime + my_longPressTime) {
        my_longPressTrigger = true;
        m_onLongPress.Invoke();
    }
}

void KQButton::OnPointerClick(eng::PointerEventData& e) {
    if (my_longPressTrigger) {
        return;
    }
    // A button that takes no input must not click (the selectable control still tracks the press).
    if (!IsActiveAndEnabled() || !AcceptsInput()) {
        return;
    }
    // A double tap raises both events, m_OnClick for the first tap and m_onDoubleClick for the
    // second. Higher counts raise nothing.
    if (e.clickCount == 1) {
        m_OnClick.Invoke();
    } else if (e.clickCount == 2) {
        m_onDoubleClick.Invoke();
    }
}

void KQButton::OnSubmit(eng::BaseEventData& e) {
    (void)e;
    Press();
    // The state is tested again because a click handler run by Press may have disabled the button,
    // and then no fade should start.
    if (!IsActiveAndEnabled() || !AcceptsInput()) {
        return;
    }
    submitPressed_ = true;
    StartRoutine(OnFinishSubmit());
}

eng::Routine KQButton::OnFinishSubmit() {
    // The end is taken on the unscaled clock, unlike the hold time, which uses Time(). With a
    // fadeDuration of 0 the loop is skipped and the flag is cleared at once.
    const double end = UnscaledNow() + fadeDuration;
    while (UnscaledNow() < end) {
        co_await eng::NextFrame{};
    }
    submitPressed_ = false;
}

KQButton::SelectionState KQButton::ShownState() const {
    return submitPressed_ ? SelectionState::Pressed : CurrentSelectionState();
}

void KQButton::OnDisable() {
    Selectable::OnDisable();
    // Both flags are cleared so that a button disabled in mid-press neither repeats its long press
    // nor looks pressed when it is enabled again.
    my_isStartPress = false;
    submitPressed_ = false;
}

}  // namespace wendle
