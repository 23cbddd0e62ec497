// The reward cells the hunting rows clone.
#include "worldmap/ui/hunting/HuntingRewardCells.h"

#include "config/items/JCItemData.gen.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "ui/shared/UIPropItem.h"

namespace wendle {

// Makes and removes the reward cells of a row, with the caller's list as the record of what was
// made. Fill appends one copied cell per reward and leaves earlier ones in place, so a row that is
// shown again needs Clear first. Clear skips empty references, destroys the cells' objects and
// empties the list.
void HuntingRewardCells::Clear(std::vector<eng::Ref<UIPropItem>>& cells) {
    for (const eng::Ref<UIPropItem>& cell : cells) {
        if (cell) {
            eng::Destroy(&cell->GameObject());
        }
    }
    cells.clear();
}

void HuntingRewardCells::Fill(std::vector<eng::Ref<UIPropItem>>& cells, UIPropItem* tmpl, eng::SceneObject* parent,
                              const std::vector<JCItemData>& rewards) {
    if (!tmpl || !parent) {
        return;
    }
    for (const JCItemData& reward : rewards) {
        eng::SceneObject* copy = eng::Instantiate(tmpl->GameObject(), &parent->transform());
        auto* cell = copy ? copy->GetComponent<UIPropItem>() : nullptr;
        if (!cell) {
            return;
        }
        // The copy is switched on here, so the template itself can stay hidden.
        copy->SetActive(true);
        JCItemData item = reward;
        cell->Show(item);
        cell->SetDescEnable(true);
        cells.emplace_back(cell);
    }
}

}  // namespace wendle
