// The hospital's list of wounded soldier kinds.
#include "worldmap/ui/defense/UISlgInjuredList.h"

#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "worldmap/ui/defense/UISlgInjuredItem.h"
#include "worldmap/ui/defense/UISlgInjuredModel.h"

namespace wendle {

// Shows the model's rows through a pool of cloned items that is matched by position and only
// grows. The rows have to exist before the quick-select is fired, because they are the ones that
// answer it.
void UISlgInjuredList::Initialize() {
    RefreshList();
    if (_model && !_model->IsCuring()) {
        _model->QuickSelectInjuredSoldier();
    }
}

void UISlgInjuredList::RefreshList() {
    if (!_model) {
        return;
    }
    const bool curing = _model->IsCuring();
    const auto rows = _model->GetInjuredList();  // a copy: a row's report may not rebuild the list under us
    const size_t shown = kinds_.Take(rows.size());
    size_t n = 0;
    for (; n < shown; ++n) {
        UISlgInjuredItem* item = n < _soldierList.size() ? _soldierList[n].get() : nullptr;
        if (!item) {
            // Without a template or parent no row can be made; n stays at the rows filled so far,
            // and the loop below hides the rest.
            if (!_goSoldierItem || !_content) {
                break;
            }
            eng::SceneObject* row = eng::Instantiate(*_goSoldierItem, &_content->transform());
            item = row->GetComponent<UISlgInjuredItem>();
            if (!item) {
                item = row->AddComponent<UISlgInjuredItem>();
            }
            if (n < _soldierList.size()) {
                // An empty slot is refilled in place, so later rows keep their positions.
                _soldierList[n] = item;
            } else {
                _soldierList.emplace_back(item);
            }
        }
        item->GameObject().SetActive(true);
        item->SetContentData(rows[n], curing);
    }
    // With five pooled items and three rows, items 3 and 4 are hidden and kept for a longer list.
    for (size_t i = n; i < _soldierList.size(); ++i) {
        if (UISlgInjuredItem* item = _soldierList[i].get()) {
            item->GameObject().SetActive(false);
        }
    }
    if (_emptyTip) {
        _emptyTip->SetActive(!curing && rows.empty());
    }
}

}  // namespace wendle
