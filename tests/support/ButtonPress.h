// A screen's button pressed, or a drop-down's option chosen, as a player would, given the widget a test holds (a
// reference or a pointer) rather than its path.
#pragma once

#include "engine/ui/Dropdown.h"
#include "support/ListRows.h"
#include "support/UiDriver.h"
#include "ui/common/widgets/TabButton.h"
#include "ui/common/widgets/TabButtonGroup.h"

namespace wendle::test {

/// Presses `button` through the presser at its centre, its list first dragged when it lies on a row outside the
/// list's viewport. False (a test failure naming the refusal) when there is no button or the press is refused.
template <class Button>
bool Press(eng::test::UiDriver& ui, const Button& button) {
    if (!button) {
        ADD_FAILURE() << "no button to press";
        return false;
    }
    return PressShown(ui, button->GameObject());
}

/// Presses tab `index` of the tab group `tabs` (in the group's order) through the presser. False (a test failure)
/// when there is no such tab or the press is refused.
inline bool PressTab(eng::test::UiDriver& ui, TabButtonGroup* tabs, int32_t index) {
    TabButton* tab = tabs ? tabs->GetTabButton(index) : nullptr;
    if (!tab) {
        ADD_FAILURE() << "no tab " << index;
        return false;
    }
    return PressShown(ui, tab->GameObject());
}

/// Chooses option `index` of the drop-down `dd` as a player does: a press through the presser opens its list, then
/// the option is tapped (the headless list draws no item widgets; `SelectOption` stands for that tap). False (a test
/// failure) when there is no drop-down, the press is refused or the list did not open.
inline bool ChooseOption(eng::test::UiDriver& ui, eng::Dropdown* dd, int index) {
    if (!dd) {
        ADD_FAILURE() << "no drop-down";
        return false;
    }
    if (!PressShown(ui, dd->GameObject())) {
        return false;
    }
    if (!dd->IsExpanded()) {
        ADD_FAILURE() << "the drop-down's list did not open";
        return false;
    }
    dd->SelectOption(index);
    return true;
}

}  // namespace wendle::test
