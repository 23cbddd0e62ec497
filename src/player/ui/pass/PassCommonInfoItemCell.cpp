// One track of a common pass level row.
#include "player/ui/pass/PassCommonInfoItemCell.h"

#include <algorithm>

#include "activities/BasePassMgr.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "events/catalog/ActivityEvents.gen.h"
#include "events/CEventManager.h"
#include "player/ui/pass/PassRowNames.h"
#include "ui/shared/UINewBpCamignAwardItem.h"
#include "ui/shared/WidgetShow.h"

namespace wendle {
namespace {

using T = PassCommonInfoItemCell;

// Shows one track's rewards in reusable cells and, on a click, reports them as a claim. `Show`
// stores the items and level that `OnClickGetAward` later hands on, so a claim always covers what
// was last shown. Both `SetGetAward` and `Show` bind first, which lets a row fill the cell before
// its `Awake` has run.
void RegisterFields(eng::UiTypeTable& table) {
    using namespace eng::fields;
    table.Register<T>("PassCommonInfoItemCell",
                      {Int32<T>(
                          "index", [](const T& t) { return t.index; }, [](T& t, int32_t v) { t.index = v; })});
}

[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterFields);
    return true;
}();

}  // namespace

void PassCommonInfoItemCell::Awake() { Bind(); }

void PassCommonInfoItemCell::Bind() {
    // Binding happens once per cell; a second pass would add a second listener and every click
    // would claim twice.
    if (_bound) {
        return;
    }
    _bound = true;
    _goGrid = pass_rows::Named(GameObject(), "goGrid");
    eng::SceneObject* button = pass_rows::Named(GameObject(), "btnGetAward");
    _btnGetAward = button ? button->GetComponent<eng::Button>() : nullptr;
    if (eng::Button* b = _btnGetAward.get()) {
        b->onClick.AddListener([this] { OnClickGetAward(); });
    }
}

void PassCommonInfoItemCell::SetGetAward(bool isGetAward) {
    Bind();
    widget_show::SetShown(_btnGetAward.get(), isGetAward);
}

void PassCommonInfoItemCell::Show(const std::vector<JCItemData>& items, const UINewBpCamignAwardItem* templ,
                                  AwardStatus awardStatus, int32_t level) {
    // Leaves before anything is stored, so the earlier items and level stay in place for a click.
    if (!templ) {
        return;
    }
    Bind();
    _items = items;
    _level = level;
    // Covers new items and old cells alike: 2 items over 4 cells fill cells 0 and 1 and hide 2 and
    // 3; 4 items over 2 cells ask `RowAt` for two more.
    const size_t count = std::max(items.size(), itemCellList.size());
    for (size_t i = 0; i < count; ++i) {
        if (i >= items.size()) {
            widget_show::SetShown(i < itemCellList.size() ? itemCellList[i].get() : nullptr, false);
            continue;
        }
        eng::Transform* grid = _goGrid ? &_goGrid->transform() : &GameObject().transform();
        UINewBpCamignAwardItem* cell = widget_show::RowAt(itemCellList, i, *templ, grid);
        if (!cell) {
            continue;
        }
        widget_show::SetShown(cell, true);
        cell->InitItem(items[i]);
        // Every reward of a track shares the track's state.
        cell->SetStatus(static_cast<BPAwardCellView::AwardStatus>(awardStatus));
    }
}

void PassCommonInfoItemCell::OnClickGetAward() {
    std::vector<JCItemData>& claimed = BasePassMgr::Instance()->JCItemDatasAward;
    // Replaces whatever an earlier claim left, and does so before the event, so its handlers read
    // this track's rewards.
    claimed = _items;
    CEventManager::FireEvent(EventSender(this), CEvent::GetJuDianZhanPassAward(index, _level));
}

}  // namespace wendle
