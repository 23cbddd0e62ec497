// One task row of the seven-day event: its layout fields, its refresh by state and its take action.
#include "activities/ui/seven/UISevenTaskItem.h"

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
#include "foundation/design/AnyRef.h"
#include "player/TaskItemData.h"
#include "player/TaskMgr.h"
#include "ui/common/localization/Localization.h"
#include "ui/framework/ImageRefHelperExt.h"
#include "ui/shared/UIPropItem.h"
#include "ui/shared/WidgetShow.h"

namespace wendle {
namespace {

using T = UISevenTaskItem;
using widget_show::SetShown;

/// A reference a layout may leave unset.
eng::UiField Optional(eng::UiField f) {
    f.optional = true;
    return f;
}

// Ties each layout name to the member it fills. Component references also name the component type,
// while `_goReward` takes the object itself. Of these references `_txtSale` alone is wrapped in
// Optional, so a layout may leave it out.
void RegisterFields(eng::UiTypeTable& table) {
    using namespace eng::fields;
    table.Register<T>("UISevenTaskItem", {MemberComponentRef<eng::Button, &T::_btnTask>("_btnTask", "Button"),
                                          MemberComponentRef<eng::Text, &T::_txtDesc>("_txtDesc", "Text"),
                                          MemberObjectRef<&T::_goReward>("_goReward"),
                                          MemberComponentRef<UIPropItem, &T::_rewardItem>("_rewardItem", "UIPropItem"),
                                          MemberComponentRef<eng::Text, &T::_txtButton>("_txtButton", "Text"),
                                          MemberComponentRef<eng::Text, &T::_txtCount>("_txtCount", "Text"),
                                          Optional(MemberComponentRef<eng::Text, &T::_txtSale>("_txtSale", "Text"))});
}

// Runs the lambda while this file's statics are initialised, which hands over the registrar
// without a call from elsewhere. The bool exists just to give that call an initialiser to run in.
[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterFields);
    return true;
}();

// Plain integers, because CurState() is compared with and stored in the int32_t `_curState`, and
// constexpr so that they can serve as case labels.
constexpr int32_t kRunning = static_cast<int32_t>(ETaskState::QUEST_STAT_RUNNING);
constexpr int32_t kCompleted = static_cast<int32_t>(ETaskState::QUEST_STAT_COMPLETED);
constexpr int32_t kRewarded = static_cast<int32_t>(ETaskState::QUEST_STAT_COMPLETED_REWARD);

void SetButtonSprite(const eng::Ref<eng::Button>& button, const char* name) {
    eng::Image* look = button ? button->GameObject().GetComponent<eng::Image>() : nullptr;
    ImageRefHelperExt::SetSpriteDynamic(look, name, UISevenTaskItem::kAtlasRoot);
}

}  // namespace

// Out of line, so the class's layout fields come with every program that uses it.
UISevenTaskItem::~UISevenTaskItem() = default;

// The click listener is added here and not in Refresh, since a recycled row is refreshed many
// times and would otherwise take one action per added listener.
void UISevenTaskItem::Awake() {
    if (eng::Button* b = _btnTask.get()) {
        b->onClick.AddListener(eng::Delegate<void()>(this, &UISevenTaskItem::OnClickTask));
    }
    SetShown(_txtSale.get(), false);
}

void UISevenTaskItem::SetFillParam(const AnyRef& p, int32_t idx) {
    std::shared_ptr<TaskGroupData> group = p.Shared<TaskGroupData>();
    if (!group) {
        return;
    }
    // Stored before the early return below, so a group that moves to another position without a
    // change of state still reports its new index.
    _idx = idx;
    const TaskItemPtr task = group->CurShowTask();
    // A first fill gets past this test because `_task` is still null. Later the same group is
    // redrawn when its shown task changes state, for example from running to completed.
    if (group == _task && task && task->CurState() == _curState) {
        return;
    }
    _task = std::move(group);
    Refresh();
}

void UISevenTaskItem::Refresh() {
    const TaskItemPtr task = _task ? _task->CurShowTask() : nullptr;
    if (!task) {
        return;
    }
    widget_show::SetText(_txtDesc, task->Content());
    widget_show::SetText(_txtCount, task->CurProgressTxt());
    // Remembered for the comparison in SetFillParam, which skips the redraw as long as this value
    // holds.
    _curState = task->CurState();
    eng::Button* button = _btnTask.get();
    switch (_curState) {
        case kRunning:
            widget_show::SetText(_txtButton, Localization::GetText("newbie_goal_go_0"));
            if (button) {
                // Enabled explicitly, as a reused row may last have shown a rewarded task, whose
                // case disables the button.
                button->SetInteractable(true);
            }
            SetButtonSprite(_btnTask, "btn_02");
            break;
        case kCompleted:
            widget_show::SetText(_txtButton, Localization::GetText("continue_purchase_get"));
            if (button) {
                button->SetInteractable(true);
            }
            SetButtonSprite(_btnTask, "btn_06");
            break;
        case kRewarded:
            if (button) {
                button->SetInteractable(false);
            }
            widget_show::SetText(_txtButton, Localization::GetText("levaward_awarded"));
            break;
        default:
            break;
    }
    // The config row can be null. The refill then still runs, with an empty award list.
    const std::shared_ptr<const JCQuestData>& row = task->CfgData();
    UIPropItem::RefillRewards(_rewardList, _rewardItem.get(), _goReward.get(),
                              row ? row->awards : std::vector<JCItemData>{});
}

void UISevenTaskItem::OnClickTask() {
    // Looks the task up at the time of the click instead of keeping the one Refresh drew, so the
    // action goes to the task the group shows now.
    const TaskItemPtr task = _task ? _task->CurShowTask() : nullptr;
    if (!task) {
        return;
    }
    TaskMgr::Instance()->ActOn(*task, false);
}

}  // namespace wendle
