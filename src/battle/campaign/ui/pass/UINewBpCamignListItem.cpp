// One level row of the campaign pass.
#include "battle/campaign/ui/pass/UINewBpCamignListItem.h"

#include <string>
#include <utility>

#include "battle/campaign/ui/pass/UINewBPCampaignMgr.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "events/catalog/ActivityEvents.gen.h"
#include "events/CEventManager.h"
#include "ui/common/localization/Localization.h"
#include "ui/shared/UINewBpCamignAwardItem.h"
#include "ui/shared/WidgetShow.h"

namespace wendle {
namespace {

using T = UINewBpCamignListItem;
using Status = UIBaseBattlePassData::AwardStatus;

void RegisterFields(eng::UiTypeTable& table) {
    using namespace eng::fields;
    table.Register<T>("UINewBpCamignListItem",
                      {MemberRefList<UINewBpCamignAwardItem, &T::awardItemList_>("_AwardItemList"),
                       MemberRefList<eng::Button, &T::_btnGetAwardList>("_btnGetAwardList"),
                       MemberComponentRef<eng::Text, &T::_txtLevel>("_txtLevel", "Text")});
}

// The initializer runs during static initialization and hands over the registering function, with
// no explicit call needed. The bool exists only to give the lambda a place to run.
[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterFields);
    return true;
}();

}  // namespace

// The body can be empty because a reference to this function is enough to make a linker pull this
// object file, and with it the initializer above, out of a static library.
void UINewBpCamignListItem::RegisterClass() {}

void UINewBpCamignListItem::OnEnable() {
    for (size_t i = 0; i < _btnGetAwardList.size(); ++i) {
        if (eng::Button* b = _btnGetAwardList[i].get()) {
            // The index is captured by value, so each listener keeps its own track number. Empty
            // slots are skipped without shifting the numbers of later buttons.
            b->onClick.AddListener([this, i] { OnBtnGetAward(static_cast<int32_t>(i)); });
        }
    }
}

void UINewBpCamignListItem::OnDisable() {
    for (const auto& button : _btnGetAwardList) {
        if (eng::Button* b = button.get()) {
            // Undoes OnEnable, so a row shown again does not claim twice per click. It also drops
            // listeners added to these buttons by other code.
            b->onClick.RemoveAllListeners();
        }
    }
}

void UINewBpCamignListItem::SetFillParam(const AnyRef& param, int32_t index) {
    (void)index;
    std::shared_ptr<UINewBpCampaignListItemData> data = param.Shared<UINewBpCampaignListItemData>();
    // Compares pointers, not contents: changed statuses show up here only when they arrive in a
    // new data object.
    if (!data || data == _listItemData) {
        return;
    }
    RefreshContent(data);
}

void UINewBpCamignListItem::RefreshContent(const std::shared_ptr<UINewBpCampaignListItemData>& data) {
    if (!data) {
        return;
    }
    widget_show::SetText(_txtLevel.get(), Localization::GetText("campaign_text_152", data->cfg.level));
    // Data and level are stored together, so a later claim takes its reward and its level from the
    // same row.
    _listItemData = data;
    _level = data->cfg.level;
    if (data->cfg.pay_award.size() < 3) {
        return;
    }
    // Bounded by the cells as well as the three tracks: with two cells wired in the layout, only
    // tracks 0 and 1 are drawn.
    for (size_t i = 0; i < 3 && i < awardItemList_.size(); ++i) {
        UINewBpCamignAwardItem* cell = awardItemList_[i].get();
        if (!cell) {
            continue;
        }
        if (!data->cfg.pay_award[i].empty()) {
            cell->InitItem(data->cfg.pay_award[i].front());
        }
        // The cast relies on both status enums using the same numeric values, so a change to one
        // must be made in the other.
        cell->SetStatus(static_cast<BPAwardCellView::AwardStatus>(data->status[i]));
    }
}

void UINewBpCamignListItem::OnBtnGetAward(int32_t index) {
    if (index < 0 || static_cast<size_t>(index) >= awardItemList_.size() || !_listItemData) {
        return;
    }
    const UINewBpCamignAwardItem* cell = awardItemList_[static_cast<size_t>(index)].get();
    // The status held by the cell decides, so a click on a reward in another state ends here and
    // leaves the shared list untouched.
    if (!cell || cell->Status() != BPAwardCellView::AwardStatus::Signed) {
        return;
    }
    const auto& awards = _listItemData->cfg.pay_award;
    std::vector<JCItemData>& items = UINewBPCampaignMgr::Instance()->JCItemDatasAward();
    // The list belongs to the manager and is shared by all rows, so the previous claim's item is
    // removed first. A track without a reward leaves it empty.
    items.clear();
    if (static_cast<size_t>(index) < awards.size() && !awards[static_cast<size_t>(index)].empty()) {
        items.push_back(awards[static_cast<size_t>(index)].front());
    }
    // Fired last, when the list is already filled for the handlers. The third button of a level 5
    // row sends index 2 and level 5.
    CEventManager::FireEvent(EventSender(this), CEvent::GetJuDianZhanPassAward(index, _level));
}

}  // namespace wendle
