// One level row of the common passes.
#include "player/ui/pass/PassCommonInfoItem.h"

#include <string>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTypeTable.h"
#include "player/ui/pass/PassCommonInfoItemCell.h"
#include "player/ui/pass/PassRowNames.h"
#include "ui/common/localization/Localization.h"
#include "ui/shared/UINewBpCamignAwardItem.h"
#include "ui/shared/WidgetShow.h"

namespace wendle {
namespace {

// Binds a level row's widgets by name and passes each level line on to its track cells. `Awake`
// collects the cells, or `RefreshContent` does so when a fill comes first. Each refresh then sets
// the claim buttons, the level label and the rewards, in that order. The cells copy their reward
// widgets from the row's one template, so it must be bound before they can show anything.
[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship([](eng::UiTypeTable& table) { table.Register<PassCommonInfoItem>("PassCommonInfoItem"); });
    return true;
}();

}  // namespace

void PassCommonInfoItem::Awake() {
    BindWidgets();
    // A refresh that ran before `Awake` has already appended the cells; a second round would
    // double the list.
    if (_cells.empty()) {
        AddCells();
    }
}

void PassCommonInfoItem::BindWidgets() {
    eng::SceneObject* label = pass_rows::Named(GameObject(), "txtItemLV");
    _txtItemLV = label ? label->GetComponent<eng::Text>() : nullptr;
    eng::SceneObject* templ = pass_rows::Named(GameObject(), "goAwardItem");
    _goAwardItem = templ ? templ->GetComponent<UINewBpCamignAwardItem>() : nullptr;
}

void PassCommonInfoItem::AddCells() {
    BindWidgets();
    for (int32_t i = 1; i <= kTracks; ++i) {
        eng::SceneObject* o = pass_rows::Named(GameObject(), "goPassCommonInfoItemCell" + std::to_string(i));
        // A cell that is not found still takes its slot as a null reference, so index `i` stays
        // track `i`: cell "1" is entry 0, cell "3" entry 2.
        _cells.emplace_back(o ? o->GetComponent<PassCommonInfoItemCell>() : nullptr);
    }
}

void PassCommonInfoItem::SetFillParam(const AnyRef& param, int32_t index) {
    (void)index;
    if (auto data = param.Shared<OperationYRPassDataItemInfo>()) {
        RefreshContent(data);
    }
}

void PassCommonInfoItem::RefreshContent(const std::shared_ptr<const OperationYRPassDataItemInfo>& itemData) {
    if (!itemData) {
        return;
    }
    if (!_txtItemLV) {
        AddCells();
    }
    _itemData = itemData;
    // Done ahead of the config row check, so the claim buttons follow the statuses even for a line
    // without a row.
    for (size_t i = 0; i < itemData->statusList.size() && i < _cells.size(); ++i) {
        if (PassCommonInfoItemCell* cell = _cells[i].get()) {
            cell->SetGetAward(itemData->statusList[i] == OperationYRPassDataItemInfo::AwardStatus::Signed);
        }
    }
    const JCCampaignBattlePassData* row = itemData->jCCampaignBattlePassData.get();
    if (!row) {
        return;
    }
    widget_show::SetText(_txtItemLV.get(), Localization::GetText("campaign_text_152", row->level));
    // A level with more reward lists than cells or statuses shows the tracks it has room for.
    for (size_t i = 0; i < row->pay_award.size() && i < _cells.size() && i < itemData->statusList.size(); ++i) {
        if (PassCommonInfoItemCell* cell = _cells[i].get()) {
            cell->Show(row->pay_award[i], _goAwardItem.get(), itemData->statusList[i], row->level);
        }
    }
}

}  // namespace wendle
