// One row of a reward list.
#include "battle/campaign/ui/rewards/UIRewardDisplayItem.h"

#include <string>

#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "ui/shared/UIBPAwardItem.h"
#include "ui/shared/WidgetShow.h"
#include "util/log/DebugLogger.h"

namespace wendle {
namespace {

using T = UIRewardDisplayItem;

// Draws one reward band as a threshold text and a set of award icons. RefreshInfo writes the
// threshold, then UpdateList removes the old icons and makes a new copy of the template for each
// reward. The copies are tracked by raw pointer in _usingItems, so that list has to be emptied
// whenever they are destroyed.
void RegisterFields(eng::UiTypeTable& table) {
    using namespace eng::fields;
    table.Register<T>("UIRewardDisplayItem",
                      {MemberComponentRef<eng::Text, &T::_minValue>("_minValue", "Text"),
                       MemberObjectRef<&T::_awardItem>("_awardItem"), MemberObjectRef<&T::_awardList>("_awardList")});
}

[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterFields);
    return true;
}();

}  // namespace

void UIRewardDisplayItem::RegisterClass() {}

void UIRewardDisplayItem::RefreshInfo(const JCRankRewardData& row, int64_t score) {
    (void)score;
    // A band without numbers counts as 0. A first number of 10 reads "10%" in group kPercentGroup
    // and "10" in any other.
    const int32_t threshold = row.rank.empty() ? 0 : row.rank.front();
    widget_show::SetText(_minValue.get(),
                         std::to_string(threshold) + (row.groupId == kPercentGroup ? std::string("%") : std::string()));
    UpdateList(row.rewards);
}

void UIRewardDisplayItem::ClearItem() {
    for (eng::SceneObject* node : _usingItems) {
        eng::DestroyImmediate(node);
    }
    _usingItems.clear();
}

void UIRewardDisplayItem::ClearDisplayItem() {
    eng::SceneObject* list = _awardList.get();
    if (!list) {
        return;
    }
    // The children are collected first and destroyed afterwards, because removing one during the
    // walk would shift the indexes and skip its neighbour.
    std::vector<eng::SceneObject*> doomed;
    for (size_t i = 0; i < list->ChildCount(); ++i) {
        eng::SceneObject* child = list->GetChild(i);
        if (child != _awardItem.get() && child->GetComponent<UIBPAwardItem>()) {
            doomed.push_back(child);
        }
    }
    for (eng::SceneObject* node : doomed) {
        eng::DestroyImmediate(node);
    }
}

eng::SceneObject* UIRewardDisplayItem::GetNewItem() {
    if (!_awardItem || !_awardList) {
        return nullptr;
    }
    eng::SceneObject* made = eng::Instantiate(*_awardItem, &_awardList->transform());
    if (made) {
        _usingItems.push_back(made);
    }
    return made;
}

void UIRewardDisplayItem::UpdateList(const std::vector<JCItemData>& rewards) {
    // Tracked icons go first: the container sweep would otherwise destroy them too, leaving
    // ClearItem with pointers to dead objects. The sweep then catches icons this row did not make.
    ClearItem();
    ClearDisplayItem();
    for (const JCItemData& reward : rewards) {
        eng::SceneObject* node = GetNewItem();
        if (!node) {
            DebugLogger::LogError("Get rank item error.");
            continue;
        }
        // The copy is shown only after it has been filled; one without the award component gets
        // neither step.
        if (auto* cell = node->GetComponent<UIBPAwardItem>()) {
            cell->InitItem(reward);
            cell->SetStatus(BPAwardCellView::AwardStatus::Unsigned);
            widget_show::SetShown(node, true);
        }
    }
}

}  // namespace wendle
