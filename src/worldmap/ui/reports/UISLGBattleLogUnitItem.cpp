// The troops by type of one side or one participant: a map from troop type to [troop count, average level].
#include "worldmap/ui/reports/UISLGBattleLogUnitItem.h"

#include <cstddef>
#include <map>
#include <utility>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "ui/shared/WidgetShow.h"
#include "worldmap/ui/reports/UISLGBattleLogUnitTypeItem.h"

namespace wendle {
namespace {

// Ties a list of troop-type cells to the layout system and fills those cells from a map of counts
// and levels. The field built here lets the type table set the list from layout references, read
// it back as object names and carry it over to a clone. `Show` then walks the list in its stored
// order, so the layout's order decides which cell gets the lowest type. Cells that cannot be found
// stay in the list as null entries, and both the linking and the filling allow for them.
eng::UiField TypeItemsField() {
    using T = UISLGBattleLogUnitItem;
    eng::UiField f;
    f.name = "_allUnitTypeItems";
    f.kind = eng::UiFieldKind::List;
    f.set = [](eng::Component& c, const eng::LayoutValue& v, const std::vector<eng::UiRef>& refs) {
        auto* self = dynamic_cast<T*>(&c);
        // Null is taken like a list. A value of another kind is refused before the clear below, so
        // the cells already linked survive.
        if (!self || !(v.IsList() || v.IsNull())) {
            return false;
        }
        self->_allUnitTypeItems.clear();
        for (const eng::UiRef& r : refs) {
            // A missing object or component still takes a slot, which keeps the later cells at
            // their places.
            self->_allUnitTypeItems.emplace_back(r.object ? r.object->GetComponent<UISLGBattleLogUnitTypeItem>()
                                                          : nullptr);
        }
        return true;
    };
    f.get = [](const eng::Component& c) {
        std::vector<eng::LayoutValue> items;
        if (auto* self = dynamic_cast<const T*>(&c)) {
            for (const auto& cell : self->_allUnitTypeItems) {
                items.push_back(cell ? eng::LayoutValue::String(cell->GameObject().name()) : eng::LayoutValue{});
            }
        }
        return eng::LayoutValue::List(std::move(items));
    };
    f.copy = [](const eng::Component& from, eng::Component& to, const eng::CloneMap& map) {
        auto* a = dynamic_cast<const T*>(&from);
        auto* b = dynamic_cast<T*>(&to);
        if (a && b) {
            b->_allUnitTypeItems.clear();
            for (const auto& cell : a->_allUnitTypeItems) {
                // The clone must refer to its own cells; with the source's pointers, showing the
                // clone would overwrite the source's cells.
                b->_allUnitTypeItems.emplace_back(map.Map(cell.get()));
            }
        }
    };
    return f;
}

void RegisterTypes(eng::UiTypeTable& table) {
    table.Register<UISLGBattleLogUnitItem>("UISLGBattleLogUnitItem", {TypeItemsField()});
}

[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterTypes);
    return true;
}();

}  // namespace

void UISLGBattleLogUnitItem::Show(const std::map<ESlgUnitType, std::vector<float>>& showData) {
    // The size test comes first, so a short entry is never indexed. {120, 3.5} is shown; {120, 0}
    // and {120} are not.
    auto shown = [](const std::vector<float>& values) { return values.size() >= 2 && values[0] > 0 && values[1] > 0; };
    // Only the cells past the types shown end hidden: a cell shown again stays shown rather than being hidden and
    // shown at once, which would run its hide and show hooks for nothing.
    size_t count = 0;
    for (const auto& entry : showData) {
        count += shown(entry.second) ? 1 : 0;
    }
    // With three cells and two types to show, only cell 2 is hidden. With more types than cells
    // the loop does not run.
    for (size_t i = count; i < _allUnitTypeItems.size(); ++i) {
        widget_show::SetShown(_allUnitTypeItems[i].get(), false);
    }
    size_t next = 0;
    for (const auto& [type, values] : showData) {
        if (!shown(values)) {
            continue;
        }
        // Types beyond the last cell are dropped, the highest ones first to go because the map is
        // in ascending order.
        if (next >= _allUnitTypeItems.size()) {
            break;
        }
        // The index moves on even for a null cell, so positions stay in step with `count` above;
        // that cell's type is not drawn.
        UISLGBattleLogUnitTypeItem* cell = _allUnitTypeItems[next++].get();
        if (cell) {
            cell->GameObject().SetActive(true);
            cell->Show(type, values[0], values[1]);
        }
    }
}

}  // namespace wendle
