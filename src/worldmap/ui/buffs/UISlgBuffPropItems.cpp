// The item panel of a city buff row.
#include "worldmap/ui/buffs/UISlgBuffPropItems.h"

#include <utility>

#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "worldmap/buffs/SlgCityBuffGroupData.h"
#include "worldmap/ui/buffs/UISlgBuffPropItem.h"

namespace wendle {

namespace {

// Lays out one cell for each item of a buff group, cloned from a template that Awake hides.
// SetData redraws the cells when the group changes and refreshes their counts and buttons on every
// call. Cells are kept for reuse, so a smaller group hides the surplus.
[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship([](eng::UiTypeTable& table) {
        using T = UISlgBuffPropItems;
        table.Register<T>("UISlgBuffPropItems", {eng::fields::MemberComponentRef<UISlgBuffPropItem, &T::propItem>(
                                                    "propItem", "UISlgBuffPropItem")});
    });
    return true;
}();

}  // namespace

void UISlgBuffPropItems::Awake() {
    if (UISlgBuffPropItem* tmpl = propItem.get()) {
        tmpl->GameObject().SetActive(false);
    }
}

void UISlgBuffPropItems::SetData(std::shared_ptr<SlgCityBuffGroupData> group) {
    // Compares pointers: passing the same group object again skips Redraw and only refreshes the
    // cells' states.
    if (group != _data) {
        _data = std::move(group);
        Redraw();
    }
    for (const auto& cell : _items) {
        if (UISlgBuffPropItem* c = cell.get()) {
            c->RefreshState();
        }
    }
}

void UISlgBuffPropItems::Redraw() {
    const auto props = _data ? _data->GetProps() : nullptr;
    const size_t count = props ? props->size() : 0;
    UISlgBuffPropItem* tmpl = propItem.get();
    // Copies become siblings of the template. With 1 cell and 3 items, two are added; a null group
    // counts as 0 items and adds none.
    while (tmpl && _items.size() < count) {
        eng::SceneObject& t = tmpl->GameObject();
        eng::SceneObject* copy = eng::Instantiate(t, t.parent() ? &t.parent()->transform() : nullptr);
        auto* cell = copy ? copy->GetComponent<UISlgBuffPropItem>() : nullptr;
        if (!cell) {
            break;
        }
        _items.emplace_back(cell);
    }
    for (size_t i = 0; i < _items.size(); ++i) {
        UISlgBuffPropItem* cell = _items[i].get();
        if (!cell) {
            continue;
        }
        // Has to come before SetData, whose RefreshState ignores an inactive cell.
        cell->GameObject().SetActive(i < count);
        if (i < count) {
            cell->SetData((*props)[i], _data);
        }
    }
}

}  // namespace wendle
