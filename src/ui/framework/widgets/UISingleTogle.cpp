// The exclusive group of the visible toggles below a widget.
#include "ui/framework/widgets/UISingleTogle.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiFields.h"
#include "ui/common/widgets/WidgetCopy.h"

namespace wendle {
namespace {

// Collects the toggles below a widget, joins them to one group and turns the first on.
// `SetGroupToggle` drives this and gets the group from `_toggleGroup`, which finds or creates it
// on first use and keeps it in `_group`. Call it again after toggles are added or shown, since
// nothing here watches for that.
void RegisterType(eng::UiTypeTable& table) {
    using namespace eng::fields;
    table.Register<UISingleTogle>("UISingleTogle",
                                  {ComponentRef<UISingleTogle, eng::ToggleGroup>(
                                      "_group", "ToggleGroup", [](const UISingleTogle& u) { return u._group.get(); },
                                      [](UISingleTogle& u, eng::ToggleGroup* g) { u._group = g; })});
}

[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterType);
    return true;
}();

}  // namespace

eng::ToggleGroup* UISingleTogle::_toggleGroup() {
    if (eng::ToggleGroup* g = _group.get()) {
        return g;
    }
    eng::ToggleGroup* g = GetComponent<eng::ToggleGroup>();
    if (!g) {
        g = GameObject().AddComponent<eng::ToggleGroup>();
    }
    _group = g;
    return g;
}

std::vector<eng::Toggle*> UISingleTogle::SetGroupToggle() {
    std::vector<eng::Toggle*> found;
    GameObject().GetComponentsInChildren<eng::Toggle>(found, false);
    std::vector<eng::Toggle*> grouped;
    // Resolved before the loop, so a group may be added to the object even when no toggle is
    // found.
    eng::ToggleGroup* group = _toggleGroup();
    for (eng::Toggle* t : found) {
        // A toggle switched off itself is passed over and keeps whatever group it had.
        if (!t->GameObject().ActiveSelf()) {
            continue;
        }
        t->SetGroup(group);
        grouped.push_back(t);
    }
    // Switched on after all have joined, so the group already knows the others; `front()` on an
    // empty vector would be undefined.
    if (!grouped.empty()) {
        grouped.front()->SetIsOn(true);
    }
    return grouped;
}

bool UISingleTogle::CopyTo(eng::Component& copy, const eng::CloneMap& map) const {
    auto* c = dynamic_cast<UISingleTogle*>(&copy);
    if (!c) {
        return false;
    }
    c->_group = CopyRef(_group, map);
    return true;
}

}  // namespace wendle
