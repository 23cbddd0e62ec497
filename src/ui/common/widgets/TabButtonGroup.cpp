// The tab bar: collecting its tabs, their click listeners and the selection rules.
#include "ui/common/widgets/TabButtonGroup.h"

#include <cstdint>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "ui/common/widgets/WidgetCopy.h"

namespace wendle {
namespace {

// Depth first, parents before children, inactive objects too.
void Gather(const eng::SceneObject& o, std::vector<eng::Ref<TabButton>>& out) {
    for (size_t i = 0; i < o.ComponentCount(); ++i) {
        if (auto* tab = dynamic_cast<TabButton*>(o.ComponentAt(i)); tab && tab->IsAlive()) {
            out.emplace_back(tab);
        }
    }
    for (size_t i = 0; i < o.ChildCount(); ++i) {
        if (const eng::SceneObject* child = o.GetChild(i); child && child->IsAlive()) {
            Gather(*child, out);
        }
    }
}

// The layout fields, so a dialog's layout can hold a tab bar (its tabs are its children).
void RegisterType(eng::UiTypeTable& table) {
    using namespace eng::fields;
    table.Register<TabButtonGroup>("TabButtonGroup",
                                   {Number<TabButtonGroup>(
                                       "DefaultIndex", [](const TabButtonGroup& g) { return g.DefaultIndex; },
                                       [](TabButtonGroup& g, double v) { g.DefaultIndex = static_cast<int32_t>(v); })});
}

[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterType);
    return true;
}();

}  // namespace

void TabButtonGroup::Awake() { Collect(); }

void TabButtonGroup::OnDestroy() {
    // Tabs may outlive the group (they can sit anywhere below it): their clicks must not reach it.
    if (!_btns) {
        return;
    }
    for (size_t i = 0; i < _btns->size(); ++i) {
        if (TabButton* tab = (*_btns)[i].get()) {
            if (auto* button = tab->GetComponent<eng::Button>()) {
                button->onClick.RemoveListener(ClickListener(i));
            }
        }
    }
}

eng::Delegate<void()> TabButtonGroup::ClickListener(size_t index) {
    // The index is held as a pointer-sized number so the capture has no padding and equal
    // listeners compare equal.
    return [this, idx = static_cast<intptr_t>(index)] { TabClickEvent.Invoke(static_cast<int32_t>(idx)); };
}

void TabButtonGroup::Collect() {
    if (_btns) {
        return;
    }
    std::vector<eng::Ref<TabButton>> tabs;
    Gather(GameObject(), tabs);
    for (size_t i = 0; i < tabs.size(); ++i) {
        auto* button = tabs[i]->GetComponent<eng::Button>();
        if (!button) {
            continue;
        }
        // Run-time listeners go, so collecting again never doubles them; the layout's stay.
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener(ClickListener(i));
    }
    _btns = std::move(tabs);
    if (_curTabIdx < 0) {
        _curTabIdx = DefaultIndex;
    }
    RefreshTab();
}

void TabButtonGroup::SetCurIndex(int32_t value) {
    if (value == _curTabIdx) {
        return;
    }
    _curTabIdx = value;
    RefreshTab();
}

void TabButtonGroup::RefreshTab() {
    if (!_btns) {
        return;
    }
    for (size_t i = 0; i < _btns->size(); ++i) {
        if (TabButton* tab = (*_btns)[i].get()) {
            tab->SetActive(static_cast<int32_t>(i) == _curTabIdx);
        }
    }
}

const std::vector<eng::Ref<TabButton>>& TabButtonGroup::Btns() {
    Collect();
    return *_btns;
}

void TabButtonGroup::ReInit() {
    _btns.reset();
    Collect();
}

void TabButtonGroup::Show(int32_t idx) {
    Collect();
    if (TabButton* tab = GetTabButton(idx)) {
        tab->GameObject().SetActive(true);
    }
}

void TabButtonGroup::Hide(int32_t idx) {
    Collect();
    if (idx < 0 || idx >= TabCount()) {
        return;
    }
    if (TabButton* tab = GetTabButton(idx)) {
        tab->GameObject().SetActive(false);
    }
    if (idx == _curTabIdx) {
        if (idx + 1 < TabCount()) {
            _curTabIdx = idx + 1;
        } else if (idx >= 1) {
            _curTabIdx = idx - 1;
        }
        RefreshTab();
    }
}

void TabButtonGroup::HideAll() {
    if (!_btns) {
        return;
    }
    for (const auto& ref : *_btns) {
        if (TabButton* tab = ref.get()) {
            tab->GameObject().SetActive(false);
        }
    }
}

TabButton* TabButtonGroup::GetTabButton(int32_t idx) const {
    if (!_btns || idx < 0 || idx >= TabCount()) {
        return nullptr;
    }
    return (*_btns)[static_cast<size_t>(idx)].get();
}

bool TabButtonGroup::CopyTo(eng::Component& copy, const eng::CloneMap& map) const {
    (void)map;
    auto* c = dynamic_cast<TabButtonGroup*>(&copy);
    if (!c) {
        return false;
    }
    c->DefaultIndex = DefaultIndex;
    return true;
}

}  // namespace wendle
