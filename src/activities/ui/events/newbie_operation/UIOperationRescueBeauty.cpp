// The newbie rescue operation's dialog: its countdown, its four goals, the way to the current task and the claim.
#include "activities/ui/events/newbie_operation/UIOperationRescueBeauty.h"

#include <algorithm>
#include <array>
#include <limits>
#include <string>

#include "activities/ui/events/newbie_operation/OperationTime.h"
#include "app/ports/BattleMgrPort.h"
#include "config/tables/JCNormal.gen.h"
#include "config/tables/JCShop.gen.h"
#include "engine/core/GlobalState.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "events/catalog/ActivityEvents.gen.h"
#include "events/CEventManager.h"
#include "foundation/design/Action.h"
#include "foundation/schedule/Scheduler.h"
#include "net/records/PlayerRecords.gen.h"
#include "player/PlayerInfo.h"
#include "player/SelfPlayerInfo.h"
#include "player/TaskMgr.h"
#include "ui/common/localization/Localization.h"
#include "ui/common/widgets/UILink.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/LayoutHints.h"
#include "ui/framework/WidgetBinding.h"
#include "ui/shared/WidgetShow.h"
#include "util/time/UtilityCountdown.h"
#include "util/time/UtilityTime.h"

namespace wendle {
namespace {

using widget_show::SetShown;

using widget_show::SetText;

/// Whether the missing duration was logged, so the hall's every showing does not log it again.
struct RescueDurationLog {
    bool logged = false;
};

constexpr const char* kNum = "txtNum";  ///< a goal cell's count

/// The goal cell `i` (from 0).
std::string GoalCell(size_t i) { return "goCell" + std::to_string(i + 1); }

// The enum values are cast once here because the code below compares `CurState()` as an `int32_t`.
constexpr int32_t kRunning = static_cast<int32_t>(ETaskState::QUEST_STAT_RUNNING);
constexpr int32_t kCompleted = static_cast<int32_t>(ETaskState::QUEST_STAT_COMPLETED);

}  // namespace

// The dialog's widgets, each named once: the way out, the countdown block with its three texts, the task line, the
// done text, the two action buttons and the goal cells.
const BindTable<UIOperationRescueBeauty>& UIOperationRescueBeauty::Bindings() {
    // Built on the first call and kept for the life of the program, so the returned reference
    // stays valid for later callers.
    static const BindTable<UIOperationRescueBeauty> table = [] {
        using U = UIOperationRescueBeauty;
        using K = eng::WidgetKind;
        const std::string time = "goTiimeNode";
        BindTable<U> t{
            Bind::OnClick("btnClose", &U::OnClickClose),
            Bind::Object(time, &U::_goTiimeNode),
            Bind::Text(time + "/txtTimeH", &U::_txtTimeH),
            Bind::Text(time + "/txtTimeM", &U::_txtTimeM),
            Bind::Text(time + "/txtTimeS", &U::_txtTimeS),
            Bind::Text("txtTaskDes", &U::_txtTaskDes),
            Bind::Text("txtTimeDone", &U::_txtTimeDone),
            Bind::Button("btnBattle", &U::_btnBattle, &U::OnClickBattle),
            Bind::Button("btnRescue", &U::_btnRescue, &U::OnClickRescue),
        };
        // The goal cells fill the slots of one array, so each row binds its own slot.
        for (size_t i = 0; i < kGoalCells; ++i) {
            // The row's function outlives this loop, so it captures `i` and `cell` by value. For
            // `i` = 2 it looks up "goCell3" and fills slot 2 of `_objList`.
            const std::string cell = GoalCell(i);
            t.emplace_back(eng::WidgetRow{cell, K::Go, {}},
                           [i, cell](U& u, UILink& link) { u._objList[i] = link.Get(cell); });
        }
        return t;
    }();
    return table;
}

// Each goal cell shows its count under it.
const LayoutHintTable& UIOperationRescueBeauty::LayoutHints() {
    static const LayoutHintTable hints = [] {
        LayoutHintTable t;
        for (size_t i = 0; i < kGoalCells; ++i) {
            // Two rows per goal: the cell itself and its count below it, such as "goCell1" and
            // "goCell1/txtNum". `SetInfo` later finds the count by the same `kNum` name, so both
            // must change together.
            Append(t, {HintFor(GoalCell(i)), eng::WidgetRow{GoalCell(i) + "/" + kNum, eng::WidgetKind::Txt, {}}});
        }
        return t;
    }();
    return hints;
}

void UIOperationRescueBeauty::RegisterClass() {
    RegisterBoundWithHints<UIOperationRescueBeauty, CGameUI>(kResKey, true, Bindings(), LayoutHints());
}

std::string UIOperationRescueBeauty::VarKey() { return "qg_" + std::to_string(kTaskList); }

std::shared_ptr<CJsonVar> UIOperationRescueBeauty::ReadVar() {
    PlayerInfo& player = SelfPlayerInfo::Instance()->GetPlayerInfo();
    // `GetVar` is asked only once the player data exists; before that the operation counts as not
    // there.
    return player.PlayerData ? player.GetVar(VarKey()) : nullptr;
}

int32_t UIOperationRescueBeauty::ReadDuration() {
    const std::shared_ptr<JCNormal> normal = JCNormal::Instance();
    // The checks run from the outside in: the table, then row 1, then its third element. Each
    // index is used only after the size before it has been tested, so the order matters.
    if (!normal || normal->normal.newbieplayertarget.size() < 2 || normal->normal.newbieplayertarget[1].size() < 3) {
        // The flag lives in global state because this method is static and is called without a
        // dialog too.
        bool& logged = eng::Global<RescueDurationLog>().logged;
        if (!logged) {
            logged = true;
            eng::Logger::Write(eng::LogType::Warning, "rescue operation: no duration in newbieplayertarget row 1");
        }
        return 0;
    }
    return OperationDuration(1);
}

int64_t UIOperationRescueBeauty::Remaining(int64_t startTime, int32_t duration) {
    // Measured against the server's time, so the device's own clock has no say in how much is
    // left.
    return OperationRemainSeconds(startTime, duration, Utility::GetServerTime());
}

void UIOperationRescueBeauty::OnUIEnable() { SetInfo(); }

void UIOperationRescueBeauty::OnUIDisable() {
    CEventManager::UnregEventHandler(this);
    // Removes the scheduled step, so that it does not go on calling `OnTimer` on a disabled
    // dialog. `OnUIEnable` starts it again through `SetInfo`.
    StopCountdown();
}

void UIOperationRescueBeauty::SetInfo() {
    _cJsonVar = ReadVar();
    TaskGroupList* groups = TaskMgr::Instance()->GetTaskListGroupData(kTaskList);
    // Without the variable or any task group there is nothing to draw or count down, so the dialog
    // goes before a widget is touched.
    if (!_cJsonVar || !groups || groups->empty()) {
        Dispose();
        return;
    }
    // Must be read before `StartCountdown` below, whose first step already computes the time left
    // from it.
    lastTime = ReadDuration();
    // Rebuilt from empty on every showing, so a dialog shown again lists each task once.
    tasks.clear();
    for (const TaskGroupPtr& group : *groups) {
        if (!group) {
            continue;
        }
        for (const TaskItemPtr& task : group->tasks) {
            if (task) {
                tasks.push_back(task);
            }
        }
    }
    // The group order is not relied on: the goal cells, the running task and the final reward are
    // all found by position, so the list must be in ascending id order. Tasks with ids 3, 1, 2
    // become 1, 2, 3, and the one with id 3 is then the final task.
    std::stable_sort(tasks.begin(), tasks.end(),
                     [](const TaskItemPtr& a, const TaskItemPtr& b) { return a->id < b->id; });
    // Only logged, not refused: the loops below check against the list's size too, so a short list
    // leaves the extra cells without a count.
    if (tasks.size() < kGoalCells && !loggedFewTasks_) {
        loggedFewTasks_ = true;
        eng::Logger::Write(eng::LogType::Warning, "rescue operation: list " + std::to_string(kTaskList) + " holds " +
                                                      std::to_string(tasks.size()) + " tasks, fewer than its " +
                                                      std::to_string(kGoalCells) + " goals");
    }
    // The first running task in id order is the one the battle button jumps to, hence the break.
    for (size_t i = 0; i < tasks.size(); ++i) {
        if (tasks[i]->CurState() == kRunning) {
            index = static_cast<int32_t>(i);
            break;
        }
    }
    // Only the last task decides this, and only while it is completed with its reward unclaimed.
    // `back()` needs a list that is not empty, so that is tested first.
    isCanGetAward = !tasks.empty() && tasks.back()->CurState() == kCompleted;
    SetShown(_txtTimeDone, isCanGetAward);
    if (_btnRescue) {
        _btnRescue->GameObject().SetActive(isCanGetAward);
    }
    // The opposite of the rescue button, so just one of the two is offered at a time.
    if (_btnBattle) {
        _btnBattle->GameObject().SetActive(!isCanGetAward);
    }
    // The goals' targets as {0} to {3}; a missing task gives an empty argument.
    std::array<std::string, kGoalCells> targets{};
    // Both limits are needed: the text has four arguments however many tasks there are. With two
    // tasks, slots 0 and 1 get numbers and slots 2 and 3 stay empty strings.
    for (size_t i = 0; i < kGoalCells && i < tasks.size(); ++i) {
        // The configured target comes first; the task's own `progress` stands in when it has no
        // configuration row.
        const auto& row = tasks[i]->CfgData();
        targets[i] = std::to_string(row ? row->progress : tasks[i]->progress);
    }
    SetText(_txtTaskDes, Localization::GetText("target_task_text_1", targets[0], targets[1], targets[2], targets[3]));
    for (size_t i = 0; i < kGoalCells; ++i) {
        eng::SceneObject* cell = _objList[i].get();
        eng::SceneObject* num = cell ? cell->FindChild(kNum) : nullptr;
        if (num) {
            // A count appears once its task is no longer running. If the first two of four tasks
            // are done and the others run, the first two cells show theirs and the last two hide
            // it.
            num->SetActive(i < tasks.size() && tasks[i]->CurState() != kRunning);
        }
    }
    // A claimable reward has no deadline here: with the countdown stopped, `OnTimer` cannot
    // dispose the dialog before the player claims.
    if (isCanGetAward) {
        StopCountdown();
        ShowTime("00", "00", "00");
    } else {
        StartCountdown();
    }
}

void UIOperationRescueBeauty::StartCountdown() {
    // Drops a step left from an earlier call, so calling `SetInfo` again does not register a
    // second one.
    StopCountdown();
    // Set before the first step, because `OnTimer` clears it through `StopCountdown` when no time
    // is left.
    counting_ = true;
    OnTimer();  // the first step at once
    // If that first step found the time already over, the dialog is disposed and must not be
    // registered with the scheduler.
    if (counting_ && !disposed()) {
        Scheduler::Instance()->AddLoopTask(Action(this, &UIOperationRescueBeauty::OnTimer), -1, 1, 1);
    }
}

void UIOperationRescueBeauty::StopCountdown() {
    // The scheduler is reached only if it still exists, so stopping late does not bring up a new
    // one.
    if (counting_ && Scheduler::HasInstance()) {
        // Built from the same object and method as the action given to `AddLoopTask`, which is how
        // the task is identified.
        Scheduler::Instance()->RemoveTask(Action(this, &UIOperationRescueBeauty::OnTimer));
    }
    counting_ = false;
}

void UIOperationRescueBeauty::ShowTime(const std::string& h, const std::string& m, const std::string& s) {
    SetText(_txtTimeH, h);
    SetText(_txtTimeM, m);
    SetText(_txtTimeS, s);
}

void UIOperationRescueBeauty::OnTimer() {
    // Computed afresh from the start time at each step instead of counting down, so a late or
    // skipped step causes no drift.
    const int64_t remaining = _cJsonVar ? Remaining(_cJsonVar->last_time, lastTime) : 0;
    if (remaining > 0) {
        const std::vector<std::string> hms = Utility::ToHMS(OperationShownSeconds(remaining));
        // A part missing from the split time reads "00" instead of being indexed out of range.
        ShowTime(hms.size() > 0 ? hms[0] : "00", hms.size() > 1 ? hms[1] : "00", hms.size() > 2 ? hms[2] : "00");
        return;
    }
    ShowTime("00", "00", "00");
    StopCountdown();
    Dispose();
}

void UIOperationRescueBeauty::OnClickBattle() {
    if (isCanGetAward) {
        return;
    }
    BattleMgrPort::Current()->ExitBattle();
    // `index` stays at 0 when no task was found running, so the size check is what covers an empty
    // list. The dialog closes below whether or not there was a jump.
    if (index >= 0 && static_cast<size_t>(index) < tasks.size()) {
        TaskMgr::Instance()->GotoFunction(tasks[static_cast<size_t>(index)]->GotoFunc());
    }
    Dispose();
}

void UIOperationRescueBeauty::OnClickRescue() {
    if (!isCanGetAward || tasks.empty()) {
        return;
    }
    // The reply may come after the dialog has been destroyed. The callback therefore holds a `Ref`
    // and checks it, not a bare `this`.
    eng::Ref<UIOperationRescueBeauty> self(this);
    TaskMgr::Instance()->ReqReceiveQuestReward(
        tasks.back()->id,
        [self](const std::shared_ptr<CSTcpMsg>& result) {
            if (UIOperationRescueBeauty* dialog = self.get()) {
                dialog->OnGetAward(result);
            }
        },
        false);
}

void UIOperationRescueBeauty::OnGetAward(const std::shared_ptr<CSTcpMsg>& result) {
    if (!result || !result->Rsp || result->Rsp->code != 0) {
        return;
    }
    // Announced before `Dispose`, while the dialog is still there to send it.
    FireEvent(CEvent::OperationRescueBeautyDone());
    Dispose();
}

}  // namespace wendle
