// Toggles and toggle groups.
#include "engine/ui/Toggle.h"

#include <algorithm>

#include "engine/ui/Graphic.h"

namespace eng {

// Keeps a toggle's state, its check mark and its group in step. State changes go through Set,
// which asks the group to turn the other members off; the group does that by calling Set on each
// of them. A toggle keeps its group pointer while disabled but is registered with the group only
// while enabled, so group queries see enabled members.
void Toggle::SetGraphic(Graphic* g) {
    graphic_ = g;
    ShowGraphic();
}

void Toggle::ShowGraphic() {
    if (Graphic* g = graphic_.get()) {
        g->CrossFadeAlpha(isOn_ ? 1.0f : 0.0f, 0, true);
    }
}

void Toggle::SetGroup(ToggleGroup* g) {
    if (group_ == g) {
        return;
    }
    if (group_) {
        group_->Unregister(this);
    }
    group_ = g;
    // An inactive toggle only remembers the group; OnEnable registers it later.
    if (group_ && IsActiveAndEnabled()) {
        group_->Register(this);
        // Joining while on makes this toggle the one that stays on.
        if (isOn_) {
            group_->NotifyToggleOn(*this);
        }
    }
}

void Toggle::OnEnable() {
    if (group_) {
        group_->Register(this);
        if (isOn_) {
            group_->NotifyToggleOn(*this);
        }
    }
    ShowGraphic();
}

void Toggle::OnDisable() {
    Selectable::OnDisable();
    if (group_) {
        group_->Unregister(this);
    }
}

void Toggle::OnDestroy() {
    if (group_) {
        group_->Unregister(this);
        group_ = nullptr;
    }
}

void Toggle::Set(bool on, bool notify) {
    if (on == isOn_) {
        return;
    }
    // The state is stored before the group is told. When B turns on while A is on, A's own
    // Set(false) then finds B on and may go off; in the reverse order A would be turned back on.
    isOn_ = on;
    if (group_ && IsActiveAndEnabled()) {
        if (isOn_ || (!group_->AnyTogglesOn() && !group_->allowSwitchOff)) {
            isOn_ = true;  // the last one on in a group without switch-off stays on
            group_->NotifyToggleOn(*this, notify);
        }
    }
    ShowGraphic();
    // When the group put the state back, isOn_ differs from `on` and no change is reported.
    // Otherwise the callback runs after those of the members turned off.
    if (notify && isOn_ == on) {
        onValueChanged.Invoke(isOn_);
    }
}

void Toggle::OnPointerClick(PointerEventData& e) {
    if (e.button != InputButton::Left || !IsActiveAndEnabled() || !AcceptsInput()) {
        return;
    }
    SetIsOn(!isOn_);
}

void ToggleGroup::Register(Toggle* t) {
    // SetGroup and OnEnable can both register the same toggle, so duplicates are filtered here.
    if (std::find(toggles_.begin(), toggles_.end(), t) == toggles_.end()) {
        toggles_.push_back(t);
    }
}

void ToggleGroup::Unregister(Toggle* t) { std::erase(toggles_, t); }

void ToggleGroup::OnDestroy() {
    for (Toggle* t : toggles_) {
        t->group_ = nullptr;
    }
    toggles_.clear();
}

void ToggleGroup::NotifyToggleOn(Toggle& on, bool sendCallback) {
    // A copy: a member's callback may leave the group.
    const std::vector<Toggle*> members = toggles_;
    for (Toggle* t : members) {
        if (t == &on || !t->IsAlive()) {
            continue;
        }
        if (sendCallback) {
            t->SetIsOn(false);
        } else {
            t->SetIsOnWithoutNotify(false);
        }
    }
}

bool ToggleGroup::AnyTogglesOn() const {
    return std::any_of(toggles_.begin(), toggles_.end(), [](const Toggle* t) { return t->isOn(); });
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> out;
    for (Toggle* t : toggles_) {
        if (t->isOn()) {
            out.push_back(t);
        }
    }
    return out;
}

void ToggleGroup::SetAllTogglesOff(bool sendCallback) {
    const bool old = allowSwitchOff;
    // Switch-off is allowed for the duration of the loop, since otherwise the last member on would
    // turn itself back on. The old setting is restored afterwards.
    allowSwitchOff = true;
    const std::vector<Toggle*> members = toggles_;
    for (Toggle* t : members) {
        if (sendCallback) {
            t->SetIsOn(false);
        } else {
            t->SetIsOnWithoutNotify(false);
        }
    }
    allowSwitchOff = old;
}

void ToggleGroup::EnsureValidState() {
    if (!allowSwitchOff && !AnyTogglesOn() && !toggles_.empty()) {
        toggles_.front()->SetIsOn(true);
        NotifyToggleOn(*toggles_.front());
    }
    const auto on = ActiveToggles();
    // The first in joining order wins, and the others are turned off with their callbacks.
    if (on.size() > 1) {
        NotifyToggleOn(*on.front());
    }
}

}  // namespace eng
