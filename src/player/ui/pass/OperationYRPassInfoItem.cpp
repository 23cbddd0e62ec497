// One level row of the operation pass.
#include "player/ui/pass/OperationYRPassInfoItem.h"

#include <string>

#include "activities/OperationYRPassMgr.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "events/catalog/ActivityEvents.gen.h"
#include "events/CEventManager.h"
#include "ui/shared/UINewBpCamignAwardItem.h"
#include "ui/shared/WidgetShow.h"

namespace wendle {
namespace {

using T = OperationYRPassInfoItem;
using Status = OperationYRPassDataItemInfo::AwardStatus;

// Paints one list row from a shared level line and turns a click on a claim button into an event.
// The list hands the line in through `SetFillParam`; `RefreshContent` keeps it and updates
// buttons, level, markers and cells; `OnBtnGetAward` later reads the kept line to build the claim.
// A click is judged by the status last painted on the cell, so a row has to be refreshed before it
// can claim. Buttons, cells, statuses and reward lists run in parallel, indexed by track.
void RegisterFields(eng::UiTypeTable& table) {
    using namespace eng::fields;
    eng::UiField reached = MemberComponentRef<eng::Image, &T::_imgAtive>("_imgAtive", "Image");
    // A layout may leave the marker out; `RefreshContent` then skips the progress segment too,
    // since both depend on this one reference.
    reached.optional = true;
    table.Register<T>("OperationYRPassInfoItem",
                      {MemberRefList<UINewBpCamignAwardItem, &T::awardItemList_>("_AwardItemList"),
                       MemberRefList<eng::Button, &T::_btnGetAwardList>("_btnGetAwardList"),
                       MemberComponentRef<eng::Text, &T::_txtItemLV>("_txtItemLV", "Text"), std::move(reached),
                       MemberComponentRef<eng::Image, &T::_imgProgress>("_imgProgress", "Image")});
}

[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterFields);
    return true;
}();

}  // namespace

int32_t OperationYRPassInfoItem::_level() const {
    return _itemData && _itemData->jCCampaignBattlePassData ? _itemData->jCCampaignBattlePassData->level : 0;
}

void OperationYRPassInfoItem::OnEnable() {
    for (size_t i = 0; i < _btnGetAwardList.size(); ++i) {
        if (eng::Button* b = _btnGetAwardList[i].get()) {
            // Captures `i` by value, so each button reports its own track. `OnDisable` has to
            // clear these again, or showing the row twice would send a claim twice per click.
            b->onClick.AddListener([this, i] { OnBtnGetAward(static_cast<int32_t>(i)); });
        }
    }
}

void OperationYRPassInfoItem::OnDisable() {
    for (const auto& button : _btnGetAwardList) {
        if (eng::Button* b = button.get()) {
            b->onClick.RemoveAllListeners();
        }
    }
}

void OperationYRPassInfoItem::SetFillParam(const AnyRef& param, int32_t index) {
    auto data = param.Shared<OperationYRPassDataItemInfo>();
    // A param without a level line leaves the row's content and index as they were.
    if (!data) {
        return;
    }
    _idx = index;
    RefreshContent(data);
}

void OperationYRPassInfoItem::RefreshContent(const std::shared_ptr<const OperationYRPassDataItemInfo>& itemData) {
    if (!itemData) {
        return;
    }
    _itemData = itemData;
    // Buttons are updated before the config row is checked: a line without one still sets them,
    // while level and cells keep their last look.
    for (size_t i = 0; i < itemData->statusList.size() && i < _btnGetAwardList.size(); ++i) {
        widget_show::SetShown(_btnGetAwardList[i].get(), itemData->statusList[i] == Status::Signed);
    }
    const JCCampaignBattlePassData* row = itemData->jCCampaignBattlePassData.get();
    if (!row) {
        return;
    }
    widget_show::SetText(_txtItemLV.get(), std::to_string(row->level));
    if (_imgAtive) {
        // Reaching the level counts: at pass level 5 the rows 1 to 5 are marked and row 6 is not.
        const bool reached = OperationYRPassMgr::Instance()->curLV() >= row->level;
        widget_show::SetShown(_imgAtive.get(), reached);
        widget_show::SetShown(_imgProgress.get(), reached);
    }
    for (size_t i = 0; i < row->pay_award.size() && i < awardItemList_.size() && i < itemData->statusList.size(); ++i) {
        UINewBpCamignAwardItem* cell = awardItemList_[i].get();
        if (!cell) {
            continue;
        }
        // A track without rewards keeps its cell's previous item; its state still follows.
        if (!row->pay_award[i].empty()) {
            cell->InitItem(row->pay_award[i].front());
        }
        // The cast carries the number over unchanged, so both `AwardStatus` enums must keep the
        // same values in the same order.
        cell->SetStatus(static_cast<BPAwardCellView::AwardStatus>(itemData->statusList[i]));
    }
}

void OperationYRPassInfoItem::OnBtnGetAward(int32_t index) {
    if (index < 0 || static_cast<size_t>(index) >= awardItemList_.size() || !_itemData) {
        return;
    }
    const UINewBpCamignAwardItem* cell = awardItemList_[static_cast<size_t>(index)].get();
    if (!cell || cell->Status() != BPAwardCellView::AwardStatus::Signed) {
        return;
    }
    // A reference to the manager's own list: it is emptied first, so it holds this claim alone,
    // and filled before the event fires, so handlers find it ready.
    std::vector<JCItemData>& claimed = OperationYRPassMgr::Instance()->JCItemDatasAward;
    claimed.clear();
    const JCCampaignBattlePassData* row = _itemData->jCCampaignBattlePassData.get();
    if (row && static_cast<size_t>(index) < row->pay_award.size() &&
        !row->pay_award[static_cast<size_t>(index)].empty()) {
        claimed.push_back(row->pay_award[static_cast<size_t>(index)].front());
    }
    CEventManager::FireEvent(EventSender(this), CEvent::GetJuDianZhanPassAward(index, _level()));
}

}  // namespace wendle
