// One quest row of the quest dialog.
#include "player/ui/quest/UIQuestItem.h"

#include <utility>

#include "config/items/JCItemData.gen.h"
#include "config/tables/JCShop.gen.h"
#include "engine/scene/Instantiate.h"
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
#include "util/log/DebugLogger.h"

namespace wendle {
namespace {

using T = UIQuestItem;
using widget_show::SetText;

// Draws one quest row and passes its button's click to TaskMgr. The fields are registered by name
// with the UI type table, so that a copied template has its widgets in place. SetConfig stores the
// group and UpdateUI draws it; a later click reads the same stored group, asking it again for its
// current task. Reward icons are copies kept in _rewardList, and each redraw replaces them.
void RegisterFields(eng::UiTypeTable& table) {
    using namespace eng::fields;
    table.Register<T>(
        "UIQuestItem",
        {MemberComponentRef<eng::Image, &T::_imgBackground>("_imgBackground", "Image"),
         MemberComponentRef<eng::Text, &T::_txtDesc>("_txtDesc", "Text"), MemberObjectRef<&T::_goReward>("_goReward"),
         MemberComponentRef<UIPropItem, &T::_rewardItem>("_rewardItem", "UIPropItem"),
         MemberComponentRef<eng::Button, &T::_btnTask>("_btnTask", "Button"),
         MemberComponentRef<eng::Text, &T::_txtButton>("_txtButton", "Text"),
         MemberComponentRef<eng::Text, &T::_txtCount>("_txtCount", "Text"), MemberObjectRef<&T::_goUnlock>("_goUnlock"),
         MemberObjectRef<&T::_goLock>("_goLock")});
}

// The initialiser runs when the program's statics are set up and hands RegisterFields to the type
// table, so no code has to call it. The bool exists just to give that call a place to run.
[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterFields);
    return true;
}();

}  // namespace

// Each copied row connects its own button to itself. Here the listener is added by hand, as the
// row is a component and not a dialog with a bind table.
void UIQuestItem::Awake() {
    if (_btnTask) {
        _btnTask->onClick.AddListener(eng::Delegate<void()>(this, &UIQuestItem::OnClickTake));
    }
}

// The row shares ownership of the group, so it stays valid for a click after the dialog's list has
// changed. It is stored before the draw because UpdateUI reads _task.
void UIQuestItem::SetConfig(std::shared_ptr<TaskGroupData> task) {
    _task = std::move(task);
    UpdateUI();
}

void UIQuestItem::SetBackground(bool highlighted) {
    ImageRefHelperExt::SetSpriteDynamic(_imgBackground.get(),
                                        highlighted ? "ui_rw_zjbg_lashen01" : "ui_rw_zjbg_lashen00", kBackgroundRoot);
}

// The two objects are kept opposite, so a row never shows both states or neither when both are
// bound. SetConfig does not touch them: a row with a quest keeps the template's setting.
void UIQuestItem::SetLock(bool locked) {
    if (_goLock) {
        _goLock->SetActive(locked);
    }
    if (_goUnlock) {
        _goUnlock->SetActive(!locked);
    }
}

// Asks the group for its task on each draw and keeps no copy of it. With no group or no task it
// logs and leaves the row as it was.
void UIQuestItem::UpdateUI() {
    const TaskItemPtr task = _task ? _task->CurShowTask() : nullptr;
    if (!task) {
        DebugLogger::LogError("task is null");
        return;
    }
    SetText(_txtDesc.get(), task->Content());
    SetText(_txtCount.get(), "(" + task->CurProgressTxt() + ")");
    // The picture changed by state is the Image on the button's own object, not a separate field.
    eng::Image* sprite = _btnTask ? _btnTask->GetComponent<eng::Image>() : nullptr;
    switch (static_cast<ETaskState>(task->CurState())) {
        case ETaskState::QUEST_STAT_RUNNING:
            SetText(_txtButton.get(), Localization::GetText("newbie_goal_go_0"));
            if (_btnTask) {
                _btnTask->SetInteractable(true);
            }
            ImageRefHelperExt::SetSpriteDynamic(sprite, "btn_02", kButtonRoot);
            break;
        case ETaskState::QUEST_STAT_COMPLETED:
            SetText(_txtButton.get(), Localization::GetText("continue_purchase_get"));
            if (_btnTask) {
                _btnTask->SetInteractable(true);
            }
            ImageRefHelperExt::SetSpriteDynamic(sprite, "btn_06", kButtonRoot);
            break;
        // A claimed quest's button is switched off and gets a new text, but its picture is left
        // alone.
        case ETaskState::QUEST_STAT_COMPLETED_REWARD:
            if (_btnTask) {
                _btnTask->SetInteractable(false);
            }
            SetText(_txtButton.get(), Localization::GetText("levaward_awarded"));
            break;
        default:
            break;  // not started: the button stays as the template has it
    }
    // Comes before the config check, so icons of an earlier draw go away even when the task has no
    // config row.
    ClearList();
    const auto& row = task->CfgData();
    if (!row || !_rewardItem || !_goReward) {
        return;
    }
    for (const JCItemData& award : row->awards) {
        eng::SceneObject* copy = eng::Instantiate(_rewardItem->GameObject(), &_goReward->transform());
        auto* cell = copy ? copy->GetComponent<UIPropItem>() : nullptr;
        if (!cell) {
            return;
        }
        copy->SetActive(true);
        // The config row is const, so the cell is given a copy of the award.
        JCItemData item = award;
        cell->Show(item);
        cell->SetDescEnable(true);
        _rewardList.emplace_back(cell);
    }
}

// Removes the icons' scene objects and then the references, leaving the list ready for the next
// draw. _rewardItem, the template, is not in the list and survives.
void UIQuestItem::ClearList() {
    for (const eng::Ref<UIPropItem>& cell : _rewardList) {
        if (cell) {
            eng::Destroy(&cell->GameObject());
        }
    }
    _rewardList.clear();
}

// The task is looked up at the time of the click, so the action fits its state now and not at the
// last draw. A locked placeholder has no group and the click ends here.
void UIQuestItem::OnClickTake() {
    const TaskItemPtr task = _task ? _task->CurShowTask() : nullptr;
    if (!task) {
        return;
    }
    TaskMgr::Instance()->ActOn(*task, false);
}

}  // namespace wendle
