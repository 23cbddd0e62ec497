// One treasure-hunt quest row.
#include "activities/ui/events/treasure_hunt/UIShovelTaskItem.h"

#include <string>

#include "config/items/JCItemData.gen.h"
#include "config/tables/JCShop.gen.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "foundation/design/AnyRef.h"
#include "player/TaskItemData.h"
#include "player/TaskMgr.h"
#include "ui/common/localization/Localization.h"
#include "ui/framework/ImageRefHelperExt.h"
#include "ui/shared/UIPropItem.h"

namespace wendle {
namespace {

using T = UIShovelTaskItem;

void RegisterFields(eng::UiTypeTable& table) {
    using namespace eng::fields;
    table.Register<T>("UIShovelTaskItem", {MemberComponentRef<eng::Text, &T::_txtDesc>("_txtDesc", "Text"),
                                           MemberObjectRef<&T::_goReward>("_goReward"),
                                           MemberComponentRef<UIPropItem, &T::_rewardItem>("_rewardItem", "UIPropItem"),
                                           MemberComponentRef<eng::Button, &T::_btnTask>("_btnTask", "Button"),
                                           MemberComponentRef<eng::Text, &T::_txtButton>("_txtButton", "Text"),
                                           MemberComponentRef<eng::Text, &T::_txtCount>("_txtCount", "Text")});
}

// The lambda runs when this constant is initialised and passes RegisterFields to the type table,
// through which the layout's field names are tied to the members.
[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterFields);
    return true;
}();

void Label(const eng::Ref<eng::Text>& t, const std::string& s) {
    if (eng::Text* p = t.get()) {
        p->SetText(s);
    }
}

}  // namespace

// The reward template is hidden and only its copies are shown. The click listener is added once
// here, since RefreshContent runs many times on the same row.
void UIShovelTaskItem::Awake() {
    if (UIPropItem* tmpl = _rewardItem.get()) {
        tmpl->GameObject().SetActive(false);
    }
    if (eng::Button* b = _btnTask.get()) {
        b->onClick.AddListener([this] { OnClickTake(); });
    }
}

// Entry point for the list, which may give the row a different group at any time. A parameter that
// holds no TaskGroupData leaves the row, its index included, as it was.
void UIShovelTaskItem::SetFillParam(const AnyRef& p, int32_t idx) {
    std::shared_ptr<TaskGroupData> group = p.Shared<TaskGroupData>();
    if (!group) {
        return;
    }
    _idx = idx;
    const TaskItemPtr task = group->CurShowTask();
    // All of these must match for the redraw to be skipped. If the text goes from, say, 2/5 to 3/5
    // while the state stays the same, the row is still redrawn. Without a _txtCount widget there
    // is nothing to compare, so it is redrawn each time.
    if (group == _task && task && task->CurState() == _curState && _txtCount &&
        _txtCount->text() == task->CurProgressTxt()) {
        return;
    }
    _task = std::move(group);
    RefreshContent();
}

// Draws the group's current task whether or not anything changed. With no group or no current task
// it returns before touching a widget, so the earlier content stays.
void UIShovelTaskItem::RefreshContent() {
    const TaskItemPtr task = _task ? _task->CurShowTask() : nullptr;
    if (!task) {
        return;
    }
    Label(_txtDesc, task->Content());
    Label(_txtCount, task->CurProgressTxt());
    // Remembered for the comparison in SetFillParam, so it has to be the state that this draw
    // shows.
    _curState = task->CurState();
    eng::Button* button = _btnTask.get();
    eng::Image* look = button ? button->GameObject().GetComponent<eng::Image>() : nullptr;
    switch (static_cast<ETaskState>(_curState)) {
        case ETaskState::QUEST_STAT_RUNNING:
            Label(_txtButton, Localization::GetText("continue_purchase_get"));
            ImageRefHelperExt::SetSpriteDynamic(look, "btn_03", kAtlasRoot, false, 1);
            if (button) {
                button->SetInteractable(false);
            }
            break;
        // The only state with a clickable button; it matches the check in OnClickTake. A running
        // task has the same label but another sprite and a disabled button.
        case ETaskState::QUEST_STAT_COMPLETED:
            Label(_txtButton, Localization::GetText("continue_purchase_get"));
            ImageRefHelperExt::SetSpriteDynamic(look, "btn_06", kAtlasRoot, false, 1);
            if (button) {
                button->SetInteractable(true);
            }
            break;
        case ETaskState::QUEST_STAT_COMPLETED_REWARD:
            Label(_txtButton, Localization::GetText("levaward_awarded"));
            if (button) {
                button->SetInteractable(false);
            }
            break;
        default:
            break;
    }
    // Clearing comes before the early return below, so a task without config ends up with no icons
    // instead of those of the previous task.
    ClearList();
    const std::shared_ptr<const JCQuestData> cfg = task->CfgData();
    UIPropItem* tmpl = _rewardItem.get();
    eng::SceneObject* parent = _goReward.get();
    if (!cfg || !tmpl || !parent) {
        return;
    }
    // Each award is a copy, so the shared config, which is const, stays untouched.
    for (JCItemData award : cfg->awards) {
        eng::SceneObject* copy = eng::Instantiate(tmpl->GameObject(), &parent->transform());
        auto* icon = copy ? copy->GetComponent<UIPropItem>() : nullptr;
        if (!icon) {
            continue;
        }
        // The template was hidden in Awake and a copy starts out in the same state, so it has to
        // be activated.
        copy->SetActive(true);
        icon->Show(award);
        icon->SetDescEnable(true);
        _rewardList.emplace_back(icon);
    }
}

// Destroys the copies made by RefreshContent, not the template. An icon that is already gone gives
// null and is skipped; clearing the vector then drops the stale references, so a second call does
// nothing.
void UIShovelTaskItem::ClearList() {
    for (const eng::Ref<UIPropItem>& icon : _rewardList) {
        if (UIPropItem* i = icon.get()) {
            eng::Destroy(&i->GameObject());
        }
    }
    _rewardList.clear();
}

// The task and its state are read again at the click instead of relying on _curState, which dates
// from the last draw. The row does not change itself here; it is redrawn through SetFillParam or
// RefreshContent.
void UIShovelTaskItem::OnClickTake() {
    const TaskItemPtr task = _task ? _task->CurShowTask() : nullptr;
    if (task && task->CurState() == static_cast<int32_t>(ETaskState::QUEST_STAT_COMPLETED)) {
        TaskMgr::Instance()->ReqReceiveQuestReward(task->id, nullptr, false);
    }
}

}  // namespace wendle
