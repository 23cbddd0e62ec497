// One hunting quest row.
#include "worldmap/ui/hunting/UISlgHuntingQuestItem.h"

#include <utility>

#include "config/items/JCItemData.gen.h"
#include "config/tables/JCShop.gen.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "player/TaskItemData.h"
#include "player/TaskMgr.h"
#include "ui/common/localization/Localization.h"
#include "ui/framework/ImageRefHelperExt.h"
#include "ui/shared/UIPropItem.h"
#include "ui/shared/WidgetShow.h"
#include "worldmap/ui/hunting/HuntingRewardCells.h"

namespace wendle {
namespace {

using T = UISlgHuntingQuestItem;
using widget_show::SetText;

// Draws the current quest of a task group and sends the claim for it. SetFillParam compares the
// group, state and progress text with what the row last drew and calls Refresh only on a
// difference, while the list's owner may call Refresh directly. The row stores the group, not the
// quest, and asks it for its shown quest on each fill, draw and click, so a group that moves on to
// its next quest is followed without a new fill.
void RegisterFields(eng::UiTypeTable& table) {
    using namespace eng::fields;
    table.Register<T>(
        "UISlgHuntingQuestItem",
        {MemberComponentRef<eng::Text, &T::_txtDesc>("_txtDesc", "Text"), MemberObjectRef<&T::_goReward>("_goReward"),
         MemberComponentRef<UIPropItem, &T::_rewardItem>("_rewardItem", "UIPropItem"),
         MemberComponentRef<eng::Button, &T::_btnTask>("_btnTask", "Button"),
         MemberComponentRef<eng::Text, &T::_txtButton>("_txtButton", "Text"),
         MemberComponentRef<eng::Text, &T::_txtCount>("_txtCount", "Text")});
}

// Evaluated during static initialization to hand over the field registration; the value is unused.
[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterFields);
    return true;
}();

}  // namespace

void UISlgHuntingQuestItem::Awake() {
    if (_btnTask) {
        _btnTask->onClick.AddListener(eng::Delegate<void()>(this, &UISlgHuntingQuestItem::OnClickTake));
    }
}

void UISlgHuntingQuestItem::SetFillParam(const AnyRef& param, int32_t index) {
    // An empty parameter gives no group, and the row then keeps its index and contents.
    auto group = param ? param.Shared<TaskGroupData>() : nullptr;
    if (!group) {
        return;
    }
    _idx = index;
    const TaskItemPtr shown = group->CurShowTask();
    // The progress is compared with the text on the widget, so no second copy is kept. Any failed
    // test leads to a redraw, including a first fill, a group without a shown quest, or a row
    // without a count widget.
    if (_drawn && group == _task && shown && shown->CurState() == _curState && _txtCount &&
        _txtCount->text() == shown->CurProgressTxt()) {
        return;
    }
    _task = std::move(group);
    Refresh();
}

void UISlgHuntingQuestItem::Refresh() {
    // Without a shown quest the row keeps its last drawing, and _drawn and _curState keep their
    // values.
    const TaskItemPtr task = _task ? _task->CurShowTask() : nullptr;
    if (!task) {
        return;
    }
    _drawn = true;
    SetText(_txtDesc.get(), task->Content());
    SetText(_txtCount.get(), task->CurProgressTxt());
    _curState = task->CurState();
    eng::Image* sprite = _btnTask ? _btnTask->GetComponent<eng::Image>() : nullptr;
    switch (static_cast<ETaskState>(_curState)) {
        case ETaskState::QUEST_STAT_RUNNING:
        case ETaskState::QUEST_STAT_COMPLETED: {
            // Running and completed quests share one label; only a completed one enables the
            // button and takes "btn_06".
            const bool done = _curState == static_cast<int32_t>(ETaskState::QUEST_STAT_COMPLETED);
            SetText(_txtButton.get(), Localization::GetText("continue_purchase_get"));
            if (_btnTask) {
                _btnTask->SetInteractable(done);
            }
            ImageRefHelperExt::SetSpriteDynamic(sprite, done ? "btn_06" : "btn_03", kButtonRoot);
            break;
        }
        case ETaskState::QUEST_STAT_COMPLETED_REWARD:
            SetText(_txtButton.get(), Localization::GetText("levaward_awarded"));
            if (_btnTask) {
                _btnTask->SetInteractable(false);
            }
            break;
        default:
            break;
    }
    // The cell list outlives a single draw, so it is cleared before filling. Clearing outside the
    // check also removes old cells when the quest has no configuration row.
    HuntingRewardCells::Clear(_rewardList);
    if (const auto& row = task->CfgData()) {
        HuntingRewardCells::Fill(_rewardList, _rewardItem.get(), _goReward.get(), row->awards);
    }
}

void UISlgHuntingQuestItem::OnClickTake() {
    const TaskItemPtr task = _task ? _task->CurShowTask() : nullptr;
    // The state is read afresh at the click instead of from _curState, which only tells what was
    // last drawn. The row itself changes on a later redraw, not here.
    if (task && task->CurState() == static_cast<int32_t>(ETaskState::QUEST_STAT_COMPLETED)) {
        TaskMgr::Instance()->ReqReceiveQuestReward(task->id, nullptr, false);
    }
}

}  // namespace wendle
