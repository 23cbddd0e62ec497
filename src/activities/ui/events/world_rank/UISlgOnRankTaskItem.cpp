// One score task row of the world-map ranking: its layout fields, its fill and its claim.
#include "activities/ui/events/world_rank/UISlgOnRankTaskItem.h"

#include <utility>
#include <vector>

#include "config/tables/JCShop.gen.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "player/TaskItemData.h"
#include "player/TaskMgr.h"
#include "ui/shared/WidgetShow.h"

namespace wendle {
namespace {

using T = UISlgOnRankTaskItem;
using widget_show::SetShown;
using widget_show::SetText;

void RegisterFields(eng::UiTypeTable& table) {
    using namespace eng::fields;
    eng::UiField award = MemberObjectRef<&T::_goAwardItem>("_goAwardItem");
    // The member is a plain object reference, so the component type it stands for is named by
    // hand; this must come before the field is moved into the list below.
    award.refType = "UIBPAwardItem";
    table.Register<T>("UISlgOnRankTaskItem",
                      {MemberComponentRef<eng::Text, &T::_txtTaskName>("_txtTaskName", "Text"),
                       MemberComponentRef<eng::Text, &T::_txtProgress>("_txtProgress", "Text"),
                       MemberComponentRef<eng::Image, &T::_imgFill>("_imgFill", "Image"),
                       MemberObjectRef<&T::_goContent>("_goContent"), std::move(award),
                       MemberComponentRef<eng::Button, &T::_btnGet>("_btnGet", "Button"),
                       MemberComponentRef<eng::Button, &T::_btnUnFinish>("_btnUnFinish", "Button"),
                       MemberComponentRef<eng::Button, &T::_btnGot>("_btnGot", "Button")});
}

const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterFields);
    return true;
}();

// The states are kept as integers because `_curState` and `CurState` are compared as such.
constexpr int32_t kRunning = static_cast<int32_t>(ETaskState::QUEST_STAT_RUNNING);
constexpr int32_t kCompleted = static_cast<int32_t>(ETaskState::QUEST_STAT_COMPLETED);
constexpr int32_t kClaimed = static_cast<int32_t>(ETaskState::QUEST_STAT_COMPLETED_REWARD);

}  // namespace

bool T::Shipped() { return kShipped; }

// Out of line, so the class's layout fields come with every program that uses it.
T::~UISlgOnRankTaskItem() = default;

void T::Awake() {
    SetShown(_goAwardItem.get(), false);
    if (eng::Button* b = _btnGet.get()) {
        // Added once per row in `Awake`, not on each fill, so a reused row does not claim several
        // times per click.
        b->onClick.AddListener([this] { OnClickTake(); });
    }
}

void T::SetFillParam(const AnyRef& param, int32_t index) {
    std::shared_ptr<TaskGroupData> group = param.Shared<TaskGroupData>();
    if (!group) {
        return;
    }
    _idx = index;
    const TaskItemPtr shown = group->CurShowTask();
    // A row refilled with the same group in the same state is not redrawn. A task going from
    // completed to claimed differs in state and passes on to `Refresh`. The index is stored before
    // this check because an unchanged row can still move in the list.
    if (group == _task && shown && shown->CurState() == _curState) {
        return;
    }
    // Must come before `Refresh`, which reads the task from `_task`.
    _task = std::move(group);
    Refresh();
}

void T::Refresh() {
    const TaskItemPtr task = _task ? _task->CurShowTask() : nullptr;
    // Without a current task the widgets and `_curState` keep what was drawn last, and the draw is
    // not counted.
    if (!task) {
        return;
    }
    ++draws_;
    SetText(_txtTaskName.get(), task->Content());
    SetText(_txtProgress.get(), task->CurProgressTxt());
    if (eng::Image* fill = _imgFill.get()) {
        fill->SetFillAmount(task->CurProgress());
    }
    // Stored before the buttons, which are chosen from it, and compared again by the next
    // `SetFillParam`. The three states exclude each other, so at most one button shows, and none
    // in any other state.
    _curState = task->CurState();
    SetShown(_btnGet.get(), _curState == kCompleted);
    SetShown(_btnUnFinish.get(), _curState == kRunning);
    SetShown(_btnGot.get(), _curState == kClaimed);
    const std::shared_ptr<const JCQuestData>& cfg = task->CfgData();
    // A task without config fills the strip from an empty list, so a reused row does not keep the
    // rewards of its previous task.
    onrank::FillAwardStrip(_goAwardItem.get(), _goContent.get(), _awardList,
                           cfg ? cfg->awards : std::vector<JCItemData>{});
}

void T::OnClickTake() {
    // The task is looked up at the click, not remembered from the last draw, so the action goes to
    // the group's current one.
    const TaskItemPtr task = _task ? _task->CurShowTask() : nullptr;
    if (!task) {
        return;
    }
    // The row changes nothing on itself here: `UISlgOnRankTask` relists on a task update, and
    // `SetFillParam` then redraws the row if its state has changed.
    TaskMgr::Instance()->ActOn(*task, false);
}

}  // namespace wendle
