// One score task row of the ranking activity's stage panel.
#include "activities/ui/onrank/UIStageTaskItem.h"

#include "config/tables/JCShop.gen.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "player/TaskItemData.h"
#include "player/TaskMgr.h"
#include "ui/common/localization/Localization.h"
#include "ui/shared/WidgetShow.h"
#include "util/log/DebugLogger.h"

namespace wendle {
namespace {

using T = UIStageTaskItem;

// Draws the current task of a task group as one list row. SetFillParam stores the group and calls
// UpdateContent, which writes the target, progress, state and awards of the group's shown task.
// The claim button is hooked up once in Awake and asks the task manager for the reward of
// whichever task the group shows at that moment.
void RegisterFields(eng::UiTypeTable& table) {
    using namespace eng::fields;
    table.Register<T>(
        "UIStageTaskItem",
        {MemberComponentRef<eng::Text, &T::_txtScoreNum>("_txtScoreNum", "Text"),
         MemberComponentRef<eng::Text, &T::_txtProgress>("_txtProgress", "Text"),
         MemberObjectRef<&T::_goAwardItem>("_goAwardItem"), MemberObjectRef<&T::_goContent>("_goContent"),
         MemberObjectRef<&T::_txtUnfinish>("_txtUnfinish"), MemberObjectRef<&T::_txtUnStart>("_txtUnStart"),
         MemberComponentRef<eng::Button, &T::_btnGet>("_btnGet", "Button"), MemberObjectRef<&T::_txtGot>("_txtGot")});
}

[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterFields);
    return true;
}();

using widget_show::SetShown;

}  // namespace

void UIStageTaskItem::Awake() {
    if (eng::Button* b = _btnGet.get()) {
        b->onClick.AddListener(eng::Delegate<void()>(this, &UIStageTaskItem::OnClickGet));
    }
}

void UIStageTaskItem::SetFillParam(const AnyRef& p, int32_t idx) {
    std::shared_ptr<TaskGroupData> data = p.Shared<TaskGroupData>();
    // A parameter of another type leaves the row as it was, index included.
    if (!data) {
        return;
    }
    _index = idx;
    // The group is kept rather than the task: each draw and each click asks it again, so the row
    // follows the group to its next task.
    _data = std::move(data);
    UpdateContent();
}

void UIStageTaskItem::UpdateContent() {
    TaskItemPtr task = _data ? _data->CurShowTask() : nullptr;
    // With no task to show, the widgets keep what they last displayed.
    if (!task) {
        return;
    }
    // A task without a config row shows a target of 0 and gets an empty award list.
    const auto& row = task->CfgData();
    if (eng::Text* t = _txtScoreNum.get()) {
        t->SetText(Localization::GetText("onRankTip_14", row ? row->progress : 0));
    }
    if (eng::Text* t = _txtProgress.get()) {
        t->SetText(task->CurProgressTxt());
    }
    SetStatus(task->CurState());
    onrank::FillAwardStrip(_goAwardItem.get(), _goContent.get(), _awardList,
                           row ? row->awards : std::vector<JCItemData>{});
}

void UIStageTaskItem::SetStatus(int32_t status) {
    // Checked first, because a value outside the range would fail all four comparisons below and
    // hide every state widget.
    if (status < static_cast<int32_t>(ETaskState::QUEST_STAT_NOT_START) ||
        status > static_cast<int32_t>(ETaskState::QUEST_STAT_COMPLETED_REWARD)) {
        return;
    }
    SetShown(_txtUnStart.get(), status == static_cast<int32_t>(ETaskState::QUEST_STAT_NOT_START));
    SetShown(_txtUnfinish.get(), status == static_cast<int32_t>(ETaskState::QUEST_STAT_RUNNING));
    // This reference is to the button component, so its object is taken for showing; the other
    // three are objects already.
    SetShown(_btnGet ? &_btnGet->GameObject() : nullptr,
             status == static_cast<int32_t>(ETaskState::QUEST_STAT_COMPLETED));
    SetShown(_txtGot.get(), status == static_cast<int32_t>(ETaskState::QUEST_STAT_COMPLETED_REWARD));
}

void UIStageTaskItem::OnClickGet() {
    DebugLogger::Log("OnGetClick.");
    TaskItemPtr task = _data ? _data->CurShowTask() : nullptr;
    if (task) {
        // Nothing on the row changes here; the new state appears with the next UpdateContent.
        TaskMgr::Instance()->ReqReceiveQuestReward(task->id, nullptr, false);
    }
}

}  // namespace wendle
