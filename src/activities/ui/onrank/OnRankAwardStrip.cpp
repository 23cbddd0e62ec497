// The staged ranking activity's reward strip fill.
#include "activities/ui/onrank/OnRankAwardStrip.h"

#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "ui/shared/UIBPAwardItem.h"

namespace wendle::onrank {

void FillAwardStrip(const eng::SceneObject* temp, eng::SceneObject* container, AwardCells& cells,
                    const std::vector<JCItemData>& items) {
    for (auto it = cells.rbegin(); it != cells.rend(); ++it) {
        if (UIBPAwardItem* cell = it->get()) {
            eng::DestroyImmediate(&cell->GameObject());
        }
    }
    cells.clear();
    if (!container) {
        return;
    }
    std::vector<UIBPAwardItem*> leftovers;
    container->GetComponentsInChildren<UIBPAwardItem>(leftovers, true);
    for (UIBPAwardItem* cell : leftovers) {
        // The template may sit under its own container; it is kept.
        if (&cell->GameObject() != temp && &cell->GameObject() != container) {
            eng::DestroyImmediate(&cell->GameObject());
        }
    }
    if (!temp) {
        return;
    }
    for (const JCItemData& item : items) {
        eng::SceneObject* copy = eng::Instantiate(*temp, &container->transform());
        UIBPAwardItem* cell = copy ? copy->GetComponent<UIBPAwardItem>() : nullptr;
        if (!cell) {
            continue;
        }
        copy->SetActive(true);
        cell->InitItem(item);
        cells.emplace_back(cell);
        cell->SetStatus(UIBPAwardItem::AwardStatus::Unsigned);
    }
}

}  // namespace wendle::onrank
