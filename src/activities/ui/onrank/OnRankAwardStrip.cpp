// The staged ranking activity's reward strip fill.
#include "activities/ui/onrank/OnRankAwardStrip.h"

#include <algorithm>

#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "ui/shared/UIBPAwardItem.h"

namespace wendle::onrank {

eng::WidgetRow AwardCellHint(const std::string& path) {
    eng::WidgetRow cell{path, eng::WidgetKind::Registered, "UIBPAwardItem", {"Button"}};
    cell.values = {{"_btnSelf", eng::LayoutValue::String(path)}};
    cell.inactive = true;
    return cell;
}

void FillAwardStrip(const eng::SceneObject* temp, eng::SceneObject* container, AwardCells& cells,
                    const std::vector<JCItemData>& items) {
    // The cells of the previous fill are set up again in order (a refill with as many rewards makes and destroys no
    // object); the ones beyond the new rewards go, last first.
    std::erase_if(cells, [container](const eng::Ref<UIBPAwardItem>& cell) {
        return !cell || !container || cell->GameObject().parent() != container;
    });
    while (cells.size() > items.size()) {
        if (UIBPAwardItem* cell = cells.back().get()) {
            eng::DestroyImmediate(&cell->GameObject());
        }
        cells.pop_back();
    }
    if (!container) {
        return;
    }
    std::vector<UIBPAwardItem*> found;
    container->GetComponentsInChildren<UIBPAwardItem>(found, true);
    for (UIBPAwardItem* cell : found) {
        // Leftovers placed in the layout go; the template may sit under its own container and is kept.
        const bool ours = std::any_of(cells.begin(), cells.end(),
                                      [cell](const eng::Ref<UIBPAwardItem>& c) { return c.get() == cell; });
        if (!ours && &cell->GameObject() != temp && &cell->GameObject() != container) {
            eng::DestroyImmediate(&cell->GameObject());
        }
    }
    for (size_t i = 0; i < items.size(); ++i) {
        UIBPAwardItem* cell = i < cells.size() ? cells[i].get() : nullptr;
        if (!cell) {
            eng::SceneObject* copy = temp ? eng::Instantiate(*temp, &container->transform()) : nullptr;
            cell = copy ? copy->GetComponent<UIBPAwardItem>() : nullptr;
            if (!cell) {
                break;
            }
            cells.emplace_back(cell);
        }
        cell->GameObject().SetActive(true);
        cell->InitItem(items[i]);
        cell->SetStatus(UIBPAwardItem::AwardStatus::Unsigned);
    }
}

}  // namespace wendle::onrank
