// The newbie defend-target operation's dialog: its widgets, the situation table, the countdown, the task rows, the
// final rewards, the claim and the hand-over from the raid.
#include "activities/ui/events/newbie_operation/UIOperationDefendTarget.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "activities/ui/events/newbie_operation/OperationTime.h"
#include "activities/ui/events/newbie_operation/UIOperationDefendTargetAni.h"
#include "app/ports/DialogsPort.h"
#include "config/tables/JCShop.gen.h"
#include "engine/core/GlobalState.h"
#include "engine/math/Color.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "events/catalog/ActivityEvents.gen.h"
#include "events/CEventManager.h"
#include "foundation/schedule/Scheduler.h"
#include "net/records/PlayerRecords.gen.h"
#include "player/PlayerInfo.h"
#include "player/SelfPlayerInfo.h"
#include "player/TaskItemData.h"
#include "player/TaskMgr.h"
#include "ui/common/localization/Localization.h"
#include "ui/common/widgets/UIUtils.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/LayoutHints.h"
#include "ui/framework/WidgetBinding.h"
#include "ui/shared/UIBPAwardItem.h"
#include "ui/shared/WidgetShow.h"
#include "util/time/UtilityCountdown.h"
#include "util/time/UtilityTime.h"

namespace wendle {
namespace {

// Shows the operation either as a raid animation followed by the main panel or as the main panel
// at once, depending on the tab index it was opened with. OnUIEnable picks the face and then calls
// RefreshUI, which loads the variable, the duration and the sorted tasks before the state, the
// task rows and the rewards are drawn from them. RefreshStateInfo sets `_isTimeOver` and
// `_isCanGetAward`, which later decide what closing means and what a claim reports. The countdown
// is a scheduler task that ends at the deadline, on disabling or on destruction.
constexpr const char* kAwardCell = "goAwardItem";  ///< the award cell template
constexpr const char* kRaid = "goAnimation";       ///< the raid panel

using widget_show::SetShown;
using widget_show::SetText;

// Filled in Awake and emptied in OnDestroy; read it through Instance(), which also turns away a
// dialog already disposed.
struct UIOperationDefendTargetSlot {
    eng::Ref<UIOperationDefendTarget> _instance;  ///< the dialog while it exists
};

constexpr const char* kName = "UIOperationDefendTarget";

// Maps channels of 0..255 to 0..1 and leaves the colour opaque unless told otherwise: an alpha of
// 140 becomes about 0.55, and 255 becomes 1.
constexpr eng::Color Rgb(int r, int g, int b, int a = 255) {
    return {static_cast<float>(r) / 255.0F, static_cast<float>(g) / 255.0F, static_cast<float>(b) / 255.0F,
            static_cast<float>(a) / 255.0F};
}
constexpr eng::Color kRunningText = Rgb(255, 227, 187);  ///< a task still to do
constexpr eng::Color kDoneText = Rgb(139, 132, 132);     ///< a task done
constexpr eng::Color kMaskDuringRaid = Rgb(0, 0, 0, 0);  ///< the raid shows the screen behind
constexpr eng::Color kMaskAfterRaid = Rgb(0, 0, 0, 140);

/// The child `name` of `row` as a `C`, or null.
template <class C>
C* Child(eng::SceneObject* row, const char* name) {
    eng::SceneObject* o = row ? row->FindChild(name) : nullptr;
    return o ? o->GetComponent<C>() : nullptr;
}

void ShowChild(eng::SceneObject* row, const char* name, bool on) { SetShown(row ? row->FindChild(name) : nullptr, on); }

// The main panel and its task list, which the rows stand in.
constexpr const char* kMainPanel = "goMainUI";
constexpr const char* kTaskListName = "goTaskList";
// The task row template and the children each row made from it looks up.
constexpr const char* kTaskRow = "goTaskItem";
// LayoutHints declares the row's children under these names and RefreshTaskList finds them by the
// same names, so both sides must go on sharing the constants.
constexpr const char* kRowDesc = "txtDesc";
constexpr const char* kRowGo = "btnGo";
constexpr const char* kRowDone = "imgComplete";
constexpr const char* kRowBgRunning = "imgBgUncomplete";
constexpr const char* kRowBgDone = "imgBgComplete";

}  // namespace

// The dialog's widgets, each named once: the main panel with its countdown, buttons, tip, task list and reward list,
// the hidden row and cell templates, and the raid panel with its planes and bombs.
const BindTable<UIOperationDefendTarget>& UIOperationDefendTarget::Bindings() {
    // Built once, on the first call, and kept for the rest of the program, so the returned
    // reference stays valid.
    static const BindTable<UIOperationDefendTarget> table = [] {
        using U = UIOperationDefendTarget;
        using K = eng::WidgetKind;
        // A std::string, so that `+` joins the paths: `tip + "/txtTip"` gives
        // "goMainUI/goTip/txtTip".
        const std::string main = kMainPanel;
        const std::string title = main + "/goTitle";
        const std::string tip = main + "/goTip";
        const std::string awards = main + "/goAwardList";
        // The row template, the award cell and the raid panel are bound outside the path of
        // goMainUI, so hiding the main panel during the raid does not take the raid with it.
        return BindTable<U>{
            Bind::Image("imgMask", &U::_imgMask),
            Bind::Image("imgBg", &U::_imgBg),
            Bind::OnClick("btnClose", &U::OnClickClose),
            Bind::Object(main, &U::_goMainUI),
            Bind::Object(title, &U::_goTitle),
            Bind::Text(title + "/txtRemainTime", &U::_txtRemainTime),
            Bind::Button(main + "/btnUnComplete", &U::_btnIncomplete),
            Bind::Button(main + "/btnReward", &U::_btnReward),
            Bind::Button(main + "/btnContinue", &U::_btnContinue),
            Bind::Object(tip, &U::_goTip),
            Bind::Text(tip + "/txtTip", &U::_txtTip),
            Bind::Object(main + "/" + kTaskListName, &U::_goTaskList),
            Bind::Object(awards, &U::_goAwardList),
            Bind::Object(awards + "/goContent", &U::_goContent),
            Bind::Object(kTaskRow, &U::_goTaskItem),
            Bind::Widget(eng::WidgetRow{kAwardCell, K::Registered, "UIBPAwardItem"}, &U::_goAwardItem),
            Bind::Widget(eng::WidgetRow{kRaid, K::Registered, "UIOperationDefendTargetAni"}, &U::_goAnimation),
        };
    }();
    return table;
}

// How the widgets are laid out: the task row template saved hidden with the children each row looks up by name, the
// award cell saved hidden, and the raid panel: four planes and three bombs, its own group for the fade.
const LayoutHintTable& UIOperationDefendTarget::LayoutHints() {
    static const LayoutHintTable hints = [] {
        using K = eng::WidgetKind;
        using V = eng::LayoutValue;
        // The task rows stand one below the other in the task list, each copy placed by the list's group: copied
        // from a template laid out on its own, they kept the template's place and stood off the screen.
        eng::WidgetRow row = HiddenHint(kTaskRow);
        LayoutHintTable t{HintWithParts(std::string(kMainPanel) + "/" + kTaskListName, {"VerticalLayoutGroup"}),
                          std::move(row)};
        // Adds the children under the template, so each copy carries the parts that
        // RefreshTaskList looks up.
        Append(t, eng::WidgetTable(kTaskRow, {kRowDesc, kRowGo, kRowDone, kRowBgRunning, kRowBgDone}));
        eng::WidgetRow cell = HiddenHint(kAwardCell);
        t.push_back(std::move(cell));
        const std::string raidPath = kRaid;
        eng::WidgetRow raid = HintWithParts(raidPath, {"CanvasGroup"});
        // The raid's `_canvasGroup` field points back to the raid panel's own path, the object
        // that is given the CanvasGroup part just above.
        raid.values = {{"_canvasGroup", V::String(raidPath)}};
        std::vector<std::string> planes;
        std::vector<std::string> bombs;
        // Gives the paths goAnimation/imgAirplane0 to goAnimation/imgAirplane3; the next loop does
        // the same for imgBomb0 to imgBomb2.
        for (int i = 0; i < 4; ++i) {
            planes.push_back(raidPath + "/imgAirplane" + std::to_string(i));
        }
        for (int i = 0; i < 3; ++i) {
            bombs.push_back(raidPath + "/imgBomb" + std::to_string(i));
        }
        // The lists are copied here, not moved, because the loop below still walks both to add an
        // image row for each of the seven paths.
        raid.refLists = {{"_airPlaneList", planes}, {"_imgBombAnimation", bombs}};
        t.push_back(std::move(raid));
        for (const std::vector<std::string>* list : {&planes, &bombs}) {
            for (const std::string& path : *list) {
                t.push_back(eng::WidgetRow{path, K::Img, {}});
            }
        }
        return t;
    }();
    return hints;
}

void UIOperationDefendTarget::RegisterClass() {
    RegisterBoundWithHints<UIOperationDefendTarget, CGameUI>(kResKey, true, Bindings(), LayoutHints());
}

// A dialog that is disposed but still in the slot counts as absent, so callers never get one that
// is on its way out.
UIOperationDefendTarget* UIOperationDefendTarget::Instance() {
    UIOperationDefendTarget* ui = eng::Global<UIOperationDefendTargetSlot>()._instance.get();
    return ui && !ui->disposed() ? ui : nullptr;
}

// Opens the dialog with tab index 0, so the main panel comes up without a raid, and holds the
// awaiting routine until the dialog exists or the opening has ended without one. The lambda holds
// its own shared pointer to the port for the length of the wait.
eng::Routine UIOperationDefendTarget::ShowFace() {
    std::shared_ptr<DialogsPort> dialogs = DialogsPort::Current();
    DialogContext context;
    context.tabIndex = 0;
    dialogs->OpenUI(kName, &context, true);
    // An open that fails (or a dialog that goes at once) ends the wait too, so the caller is never held for good.
    eng::Until made{
        [dialogs] { return Instance() != nullptr || (!dialogs->IsUIOpen(kName) && !dialogs->IsLoading(kName)); }};
    co_await std::move(made);
    // The instance is already set in Awake, so one more frame passes before the caller goes on.
    co_await eng::NextFrame{};
}

void UIOperationDefendTarget::Awake() {
    CGameUI::Awake();
    eng::Global<UIOperationDefendTargetSlot>()._instance = this;
    // The templates stay hidden and serve only as sources for Instantiate; each copy is switched
    // on by itself in RefreshTaskList and RefreshRewardList.
    SetShown(_goTaskItem.get(), false);
    SetShown(_goAwardItem.get(), false);
}

void UIOperationDefendTarget::OnDestroy() {
    StopCountdown();
    CGameUI::OnDestroy();
    // The slot is emptied only while it still names this dialog. If a newer one has already
    // entered itself in its Awake, destroying the old one must not wipe that entry.
    if (eng::Global<UIOperationDefendTargetSlot>()._instance.get() == this) {
        eng::Global<UIOperationDefendTargetSlot>()._instance = nullptr;
    }
}

void UIOperationDefendTarget::OnUIEnable() {
    // Registered before the raid is started, so its end is noticed even if the event comes at
    // once.
    RegEventHandler<CEvent::OperationDefendTargetAniDone>(
        [this](const EventSender&, const CEvent::OperationDefendTargetAniDone&) { OnAnimationDone(); });
    // No context counts as 0, the plain main panel. The hall button passes 1 when the tasks before
    // the final one are done and 2 when one of them is still running.
    _tabIndex = uicontext ? uicontext->tabIndex : 0;
    if (_tabIndex != 0) {
        SetShown(_goMainUI.get(), false);
        SetShown(_goAnimation.get(), true);
        if (eng::Image* mask = _imgMask.get()) {
            mask->SetColor(kMaskDuringRaid);
        }
        eng::SceneObject* panel = _goAnimation.get();
        if (auto* raid = panel ? panel->GetComponent<UIOperationDefendTargetAni>() : nullptr) {
            raid->PlayAnimation(_tabIndex == 1);
        } else {
            OnAnimationDone();  // a panel without its raid goes straight to the result
        }
    } else {
        SetShown(_goMainUI.get(), true);
        SetShown(_goAnimation.get(), false);
    }
    // Runs during the raid as well, so the main panel is already filled when OnAnimationDone shows
    // it.
    RefreshUI();
}

// Removes the handler that captures `this` and ends the countdown; the next OnUIEnable registers
// again, and its RefreshUI restarts the countdown if time is left.
void UIOperationDefendTarget::OnUIDisable() {
    CEventManager::UnregEventHandler(this);
    StopCountdown();
}

void UIOperationDefendTarget::RefreshUI() {
    PlayerInfo& player = SelfPlayerInfo::Instance()->GetPlayerInfo();
    if (player.PlayerData) {
        _cJsonVar = player.GetVar(_taskRefreshCntKey);
    }
    _lastTime = OperationDuration(0);
    TaskMgr* tasks = TaskMgr::Instance();
    TaskGroupList* groups = tasks->GetTaskListGroupData(kTaskList);
    // Without groups nothing below runs, so the flags, rows and cells stay as they were.
    if (!groups || groups->empty()) {
        return;
    }
    _tasks.clear();
    for (const TaskGroupPtr& group : *groups) {
        for (const TaskItemPtr& task : group ? group->tasks : std::vector<TaskItemPtr>{}) {
            if (task) {
                _tasks.push_back(task);
            }
        }
    }
    // Ascending ids matter because RefreshStateInfo looks for the final task only at the back, so
    // its id must be the highest in the list. Ids 12, 10, 11 become 10, 11, 12, and tasks with
    // equal ids keep their order.
    std::stable_sort(_tasks.begin(), _tasks.end(), [](const auto& a, const auto& b) { return a->id < b->id; });
    RefreshStateInfo();
    RefreshTaskList();
    // The rewards come from the final task's config and not from `_tasks`. The raw pointer is good
    // for this call only: what the lookup returns lives until the end of the statement.
    RefreshRewardList(tasks->GetTaskConfigData(UltimateTaskID).get());
}

// Uses the same formula and inputs as the hall button, so the two agree on when the operation
// ends; without the variable the start counts as 0.
int64_t UIOperationDefendTarget::RemainSeconds() const {
    return OperationRemainSeconds(_cJsonVar ? _cJsonVar->last_time : 0, _lastTime, Utility::GetServerTime());
}

bool UIOperationDefendTarget::IsTimeOver() const { return RemainSeconds() < 1; }

// Sorts the operation into three cases: time left, over with the final reward claimable, and over
// without it. A reward that is claimable while time is left still shows no claim button, as the
// first case returns early.
void UIOperationDefendTarget::RefreshStateInfo() {
    eng::SceneObject* bg = _imgBg ? &_imgBg->GameObject() : nullptr;
    // Taken back on every refresh, since only the lost case at the end sets the background gray
    // again.
    UIUtils::SetUIGray(bg, false);
    // Worked out before the early return, because closing the dialog after the countdown has run
    // out reads it without another refresh.
    _isCanGetAward = !_tasks.empty() && _tasks.back()->id == UltimateTaskID &&
                     _tasks.back()->CurState() == static_cast<int32_t>(ETaskState::QUEST_STAT_COMPLETED);
    _isTimeOver = IsTimeOver();
    SetShown(_goTitle.get(), !_isTimeOver);
    SetShown(_goTip.get(), true);
    if (!_isTimeOver) {
        StartCountdown();
        SetShown(_btnReward.get(), false);
        SetShown(_btnContinue.get(), false);
        SetText(_txtTip.get(), Localization::GetText("target_task_text_8"));
        SetShown(_goAwardList.get(), true);
        return;
    }
    // Stopped before the text is cleared, so no later tick writes a time into it again.
    StopCountdown();
    SetText(_txtRemainTime.get(), "");
    SetShown(_btnIncomplete.get(), false);
    if (_isCanGetAward) {
        SetShown(_btnReward.get(), true);
        BindClaim(_btnReward.get());
        SetShown(_btnContinue.get(), false);
        SetText(_txtTip.get(), Localization::GetText("target_task_text_12"));
        SetShown(_goAwardList.get(), true);
    } else {
        // The lost case: the continue button is bound to the same claim as the reward button, and
        // `_isCanGetAward`, being false, makes OnRewardClick report the loss.
        SetShown(_btnReward.get(), false);
        SetShown(_btnContinue.get(), true);
        BindClaim(_btnContinue.get());
        SetText(_txtTip.get(), Localization::GetText("target_task_text_13"));
        SetShown(_goAwardList.get(), false);
        UIUtils::SetUIGray(bg, true);
    }
}

void UIOperationDefendTarget::BindClaim(eng::Button* button) {
    if (!button) {
        return;
    }
    // Each refresh binds again, so the old listeners go first; otherwise one click would send the
    // claim once for every refresh so far.
    button->onClick.RemoveAllListeners();
    // The button is part of the dialog, so it never outlives it.
    button->onClick.AddListener([this] { OnRewardClick(UltimateTaskID); });
}

void UIOperationDefendTarget::StartCountdown() {
    Scheduler* scheduler = Scheduler::Instance();
    if (!scheduler) {
        return;
    }
    const Action tick(this, &UIOperationDefendTarget::OnUpdateEndTime);
    // Removing the same tick before adding it leaves one loop however often the state is
    // refreshed.
    scheduler->RemoveTask(tick);
    scheduler->AddLoopTask(tick, 0, 1, 0);
    // Set only after a task was handed over; without a scheduler the method has already returned
    // and StopCountdown has nothing new to remove.
    countdown_ = true;
}

// The flag makes repeated calls cheap, as OnUIDisable and OnDestroy may both come here.
// HasInstance keeps a late teardown from reaching for a scheduler that is gone.
void UIOperationDefendTarget::StopCountdown() {
    if (!countdown_) {
        return;
    }
    countdown_ = false;
    if (Scheduler::HasInstance()) {
        Scheduler::Instance()->RemoveTask(Action(this, &UIOperationDefendTarget::OnUpdateEndTime));
    }
}

void UIOperationDefendTarget::OnUpdateEndTime() {
    const int64_t remain = RemainSeconds();
    if (remain > 0) {
        const int32_t shown = OperationShownSeconds(remain);
        SetText(_txtRemainTime.get(), Utility::ToSymbolTime(shown));
        return;
    }
    SetText(_txtRemainTime.get(), "");
    // From here on the close button follows the rules for an operation that is over: without a
    // claimable reward it gives the operation up instead of just closing.
    _isTimeOver = true;
    StopCountdown();
}

void UIOperationDefendTarget::RefreshTaskList() {
    // A row may already be gone along with its parent, so each reference is checked before the
    // object is destroyed.
    for (const eng::Ref<eng::SceneObject>& row : _uiTaskItemList) {
        if (eng::SceneObject* o = row.get()) {
            eng::Destroy(o);
        }
    }
    _uiTaskItemList.clear();
    eng::SceneObject* tmpl = _goTaskItem.get();
    eng::SceneObject* parent = _goTaskList.get();
    if (!tmpl || !parent) {
        return;
    }
    for (size_t index = 0; index < _tasks.size(); ++index) {
        const std::shared_ptr<TaskItemData>& task = _tasks[index];
        // The final task gets no row; its rewards are shown in the award list instead.
        if (task->id == UltimateTaskID) {
            continue;
        }
        eng::SceneObject* row = eng::Instantiate(*tmpl, &parent->transform());
        if (!row) {
            continue;
        }
        // The copy comes from a template hidden in Awake, so it has to be switched on.
        row->SetActive(true);
        _uiTaskItemList.emplace_back(row);
        eng::Text* desc = Child<eng::Text>(row, kRowDesc);
        // A content of "Train troops" with a progress text of "2/5" would read "Train
        // troops(2/5)".
        SetText(desc, task->Content() + "(" + task->CurProgressTxt() + ")");
        // Every state other than running gets the done look, a task not started yet included,
        // which is the same rule the hall button uses in PreTaskFinished.
        const bool running = task->CurState() == static_cast<int32_t>(ETaskState::QUEST_STAT_RUNNING);
        ShowChild(row, kRowGo, running);
        ShowChild(row, kRowDone, !running);
        ShowChild(row, kRowBgRunning, running);
        ShowChild(row, kRowBgDone, !running);
        if (desc) {
            desc->SetColor(running ? kRunningText : kDoneText);
        }
        if (auto* go = Child<eng::Button>(row, kRowGo)) {
            go->onClick.RemoveAllListeners();
            // By index: the rows are made anew whenever the task list is.
            go->onClick.AddListener([this, index] {
                // The index counts places in `_tasks`, not rows, so the skipped final task shifts
                // nothing: with tasks A, final, B the row of B holds 2. The bound is checked again
                // at the click, when the list may have become shorter.
                if (index < _tasks.size()) {
                    OnBtnGoClick(*_tasks[index]);
                }
            });
        }
    }
}

void UIOperationDefendTarget::ClearList() {
    for (const eng::Ref<eng::SceneObject>& cell : _uiAwardItemList) {
        if (eng::SceneObject* o = cell.get()) {
            eng::Destroy(o);
        }
    }
    _uiAwardItemList.clear();
}

void UIOperationDefendTarget::RefreshRewardList(const JCQuestData* taskCfg) {
    // The old cells go before the checks, so a missing config leaves an empty list instead of
    // outdated rewards.
    ClearList();
    eng::SceneObject* tmpl = _goAwardItem.get();
    eng::SceneObject* parent = _goContent.get();
    if (!taskCfg || !tmpl || !parent) {
        return;
    }
    for (const JCItemData& award : taskCfg->awards) {
        eng::SceneObject* cell = eng::Instantiate(*tmpl, &parent->transform());
        if (!cell) {
            continue;
        }
        cell->SetActive(true);
        _uiAwardItemList.emplace_back(cell);
        if (auto* item = cell->GetComponent<UIBPAwardItem>()) {
            item->InitItem(award);
            item->SetStatus(UIBPAwardItem::AwardStatus::Unsigned);
        }
    }
}

void UIOperationDefendTarget::OnClickClose() {
    // While time is left, or while a reward is waiting, closing only puts the dialog away and
    // nothing is claimed or given up.
    if (!_isTimeOver || _isCanGetAward) {
        Dispose();
        return;
    }
    // A lost operation cannot just be put away: closing it is giving it up, as the continue button does.
    OnRewardClick(UltimateTaskID);
}

// Serves both the claim and the giving up: the same request goes out, and only the flag passed to
// DefendTargetFinish tells them apart. The event comes first and makes the hall button hide
// itself, and Dispose comes last because the steps before it still use this dialog.
void UIOperationDefendTarget::OnRewardClick(int32_t taskId) {
    FireEvent(CEvent::OperationDefendTargetDone());
    TaskMgr* tasks = TaskMgr::Instance();
    tasks->DefendTargetFinish(_isCanGetAward);
    tasks->ReqReceiveQuestReward(taskId, nullptr, false);
    Dispose();
}

void UIOperationDefendTarget::OnBtnGoClick(TaskItemData& task) { TaskMgr::Instance()->GotoFunction(task.GotoFunc()); }

// Reached through the raid's event, or straight from OnUIEnable when the panel has no raid
// component. The mask changes from fully transparent to a dark veil as the main panel takes over.
void UIOperationDefendTarget::OnAnimationDone() {
    SetShown(_goAnimation.get(), false);
    SetShown(_goMainUI.get(), true);
    if (eng::Image* mask = _imgMask.get()) {
        mask->SetColor(kMaskAfterRaid);
    }
}

}  // namespace wendle
