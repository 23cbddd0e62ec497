// Drop-downs.
#include "engine/ui/Dropdown.h"

#include <algorithm>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace eng {

// Keeps a chosen index into the options and mirrors that option's text and sprite in the caption.
// SetValue and SelectOption go through Set, which clamps the index and updates the caption before
// it notifies handlers. A left click toggles the open state, and SelectOption does nothing unless
// the list is open.
void Dropdown::SetCaptionText(Text* t) {
    caption_ = t;
    RefreshShownValue();
}

void Dropdown::SetCaptionImage(Image* i) {
    captionImage_ = i;
    RefreshShownValue();
}

void Dropdown::Set(int v, bool notify) {
    // An index past the options shows the last one; no options leave 0.
    v = options.empty() ? 0 : std::clamp(v, 0, static_cast<int>(options.size()) - 1);
    if (v == value_) {
        // The option behind an unchanged index may itself have been edited, so the caption is
        // refreshed, but handlers are not called.
        RefreshShownValue();
        return;
    }
    value_ = v;
    RefreshShownValue();
    if (notify) {
        onValueChanged.Invoke(value_);
    }
}

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
    for (const auto& t : texts) {
        options.push_back({t, nullptr});
    }
    RefreshShownValue();
}

void Dropdown::ClearOptions() {
    options.clear();
    // Written directly instead of through Set, so handlers are not told of the reset.
    value_ = 0;
    RefreshShownValue();
}

void Dropdown::RefreshShownValue() {
    const OptionData* o =
        value_ >= 0 && value_ < static_cast<int>(options.size()) ? &options[static_cast<size_t>(value_)] : nullptr;
    if (Text* t = caption_.get()) {
        t->SetText(o ? o->text : std::string());
    }
    if (Image* i = captionImage_.get()) {
        i->SetSprite(o ? o->image : nullptr);
        // An option without a sprite, or no option at all, turns the caption image off.
        i->SetEnabled(o && o->image);
    }
}

void Dropdown::Show() {
    if (IsActiveAndEnabled() && AcceptsInput()) {
        expanded_ = true;
    }
}

void Dropdown::SelectOption(int index) {
    if (!expanded_) {
        return;
    }
    // Closed before the value is set, so handlers of the change already see a closed list.
    expanded_ = false;
    SetValue(index);
}

void Dropdown::OnPointerClick(PointerEventData& e) {
    if (e.button == InputButton::Left) {
        expanded_ ? Hide() : Show();
    }
}

}  // namespace eng
