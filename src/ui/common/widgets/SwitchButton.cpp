// The cycling multi-state button.
#include "ui/common/widgets/SwitchButton.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "ui/common/widgets/WidgetCopy.h"

namespace wendle {

// Cycles a state index through a row of buttons and keeps only the button at that index active.
// `Awake` listens to each button, a click works out the next index, and `SetCurState` stores it,
// switches the buttons and then calls back. `OnDestroy` takes the listeners off again.
void SwitchButton::Awake() {
    for (const auto& ref : Btns) {
        if (eng::Button* b = ref.get()) {
            b->onClick.AddListener(eng::Delegate<void()>(this, &SwitchButton::OnClick));
        }
    }
    ShowState();
}

void SwitchButton::OnDestroy() {
    for (const auto& ref : Btns) {
        if (eng::Button* b = ref.get()) {
            // Built anew from the same object and method, so the removal relies on it comparing
            // equal to the delegate added in `Awake`.
            b->onClick.RemoveListener(eng::Delegate<void()>(this, &SwitchButton::OnClick));
        }
    }
}

void SwitchButton::SetCurState(int32_t value) {
    if (value == _state) {
        return;
    }
    _state = value;
    ShowState();
    if (StateChangeCallback) {
        StateChangeCallback(_state);
    }
}

void SwitchButton::ShowState() {
    for (size_t i = 0; i < Btns.size(); ++i) {
        if (eng::Button* b = Btns[i].get()) {
            // A state that is no button's index, such as -1, hides them all.
            b->GameObject().SetActive(static_cast<int64_t>(i) == _state);
        }
    }
}

void SwitchButton::OnClick() {
    if (Btns.empty()) {
        // Nothing to cycle through (the wrap would divide by zero).
        eng::Logger::Write(eng::LogType::Warning, "SwitchButton '" + GameObject().name() + "' has no buttons");
        return;
    }
    const auto n = static_cast<int64_t>(Btns.size());
    // With 3 buttons the states run 0, 1, 2, 0. The sum is taken in 64 bits because a state set
    // from outside may be the largest `int32_t`.
    SetCurState(static_cast<int32_t>((static_cast<int64_t>(_state) + 1) % n));
}

bool SwitchButton::CopyTo(eng::Component& copy, const eng::CloneMap& map) const {
    auto* c = dynamic_cast<SwitchButton*>(&copy);
    if (!c) {
        return false;
    }
    c->Btns = CopyRefs(Btns, map);
    return true;
}

}  // namespace wendle
