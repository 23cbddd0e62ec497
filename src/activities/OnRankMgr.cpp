// The staged ranking activity's manager: form detection, the whole event's countdown and the stage tasks' badge.
#include "activities/OnRankMgr.h"

#include <array>
#include <memory>

#include "activities/ActivityMgr.h"
#include "app/ports/FeatureGatePorts.h"
#include "config/tables/JCActivity.gen.h"
#include "engine/core/GlobalState.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "events/EventSender.h"
#include "foundation/design/Action.h"
#include "foundation/schedule/Scheduler.h"
#include "net/LoginFanOut.h"
#include "player/RedDotMgr.h"
#include "player/TaskItemData.h"
#include "player/TaskMgr.h"
#include "util/log/DebugLogger.h"
#include "util/time/UtilityTime.h"

namespace wendle {
namespace {

// Works out which of two sets of stage activities is running and counts down to the end of the
// current stage. The ActiveCenter event drives it: OnActivityDataGet picks the set, finds the
// running or final stage, sets the remaining seconds, starts or stops the one-second loop and then
// fires ActivityDataReady. The chosen set is kept in process-wide state, so the static stage
// queries read it without an instance. CheckRedDot is independent of this and derives its badge
// from the task groups alone.
constexpr float kTickSeconds = 1;
constexpr int32_t kNewFormFirstGroup = 20015;
constexpr int32_t kNewFormLastGroup = 20018;
/// The walk order of the badge count: the new form's groups, then the old form's.
constexpr int32_t kTaskGroups[] = {20015, 20016, 20017, 20018, 20028, 20029, 20030, 20031};

struct FormState {
    bool inNewServer = true;  ///< survives logins, not a process reset
};

FormState& Form() { return eng::Global<FormState>(); }

// The position in these arrays is the stage index, so their order matters. The last entry, index
// 4, is the final stage, which RunningStageOf leaves out and FinalStageOpenOf tests.
constexpr std::array<int32_t, 5> kNewIds = {3202, 3203, 3204, 3205, 3206};
constexpr std::array<int32_t, 5> kOldIds = {3207, 3208, 3209, 3210, 3211};

class OnRankGate final : public OnRankGatePort {
public:
    int64_t RemainTime() override { return OnRankMgr::Instance()->RemainTime(); }
    void CheckRedDot() override { OnRankMgr::Instance()->CheckRedDot(); }
};

}  // namespace

// Returns a reference to the shared state, so OnActivityDataGet can assign through it.
bool& OnRankMgr::InNewServer() { return Form().inNewServer; }
std::span<const int32_t> OnRankMgr::NewStageActivityID() { return kNewIds; }
std::span<const int32_t> OnRankMgr::OldStageActivityID() { return kOldIds; }
std::span<const int32_t> OnRankMgr::StageActivityID() {
    return InNewServer() ? std::span<const int32_t>(kNewIds) : std::span<const int32_t>(kOldIds);
}

OnRankMgr::OnRankMgr() = default;

OnRankMgr::~OnRankMgr() {
    // The loop task holds a pointer to this object and would tick on a destroyed manager if it
    // stayed scheduled.
    StopCountdown();
    CEventManager::UnregEventHandler(this);
}

void OnRankMgr::Initialize() {
    CEventManager::RegEventHandler<CEvent::ActiveCenter>(
        this, [this](const EventSender&, const CEvent::ActiveCenter&) { OnActivityDataGet(); });
}

void OnRankMgr::Uninitialize() {
    CEventManager::UnregEventHandler(this);
    StopCountdown();
}

void OnRankMgr::Init() {
    DebugLogger::Log("OnRandMgr Init.");
    // A countdown still running isn't stopped here but ends at its next tick: 0 - 1 = -1 is not
    // above zero, so UpdateRemainTime sets 0 and stops it.
    _remainTime = 0;
    _updated = false;
}

eng::Subscription OnRankMgr::PlugInto(LoginFanOut& steps) {
    return steps.Plug("OnRankMgr.Init", [](const std::shared_ptr<MsgRspLogin>&) { OnRankMgr::Instance()->Init(); });
}

void OnRankMgr::InstallPort() { OnRankGatePort::Install(std::make_shared<OnRankGate>()); }

// The new ids are tried first and win if both sets have a row. A false result has two meanings,
// the old form or no row at all, and `errorHappen` tells them apart.
bool OnRankMgr::IsNewServer(bool& errorHappen) {
    errorHappen = false;
    ActivityMgr* activities = ActivityMgr::Instance();
    for (int32_t id : kNewIds) {
        if (activities->GetConfigFromId(id)) {
            return true;
        }
    }
    for (int32_t id : kOldIds) {
        if (activities->GetConfigFromId(id)) {
            return false;
        }
    }
    errorHappen = true;
    return false;
}

const JCActivityData* OnRankMgr::GetCurOpenStageActivity(int32_t& stageIndex) {
    return RunningStageOf(StageActivityID(), stageIndex);
}

bool OnRankMgr::LastStageOpen() { return FinalStageOpenOf(StageActivityID()); }

int64_t OnRankMgr::GetTotalEndTimeByCurStageIndex(int32_t stageIndex) {
    const int64_t end = StageEndOf(StageActivityID(), stageIndex);
    // 0 stands for a stage without an end, that is, a bad index or no row. For a stage whose end
    // has passed, the difference is negative.
    return end == 0 ? 0 : end - Utility::GetServerTime();
}

const JCActivityData* OnRankMgr::RunningStageOf(std::span<const int32_t> ids, int32_t& stageIndex) {
    ActivityMgr* activities = ActivityMgr::Instance();
    // The final stage is never the running one: it only shows the total.
    for (size_t i = 0; i + 1 < ids.size(); ++i) {
        if (activities->IsActivityOpen(int64_t{ids[i]}) && !activities->IsShowTime(ids[i])) {
            stageIndex = static_cast<int32_t>(i);
            return activities->GetConfigFromId(ids[i]);
        }
    }
    stageIndex = -1;
    return nullptr;
}

bool OnRankMgr::FinalStageOpenOf(std::span<const int32_t> ids) {
    return !ids.empty() && ActivityMgr::Instance()->IsActivityOpen(int64_t{ids.back()});
}

int64_t OnRankMgr::StageEndOf(std::span<const int32_t> ids, int32_t stageIndex) {
    if (stageIndex < 0 || static_cast<size_t>(stageIndex) >= ids.size()) {
        return 0;
    }
    const JCActivityData* row = ActivityMgr::Instance()->GetConfigFromId(ids[static_cast<size_t>(stageIndex)]);
    if (!row) {
        return 0;
    }
    // The start is in seconds, the two lengths in minutes. A start of 1000, a duration of 60 and a
    // delay of 10 give 1000 + 3600 + 600 = 5200. Widening before the multiplication keeps long
    // durations from overflowing 32 bits.
    return row->startTime + int64_t{row->durationTime} * 60 + int64_t{row->delayEndTime} * 60;
}

void OnRankMgr::OnActivityDataGet() {
    _updated = true;
    bool errorHappen = false;
    // Has to come before the stage lookups below, because StageActivityID chooses its id set from
    // this flag.
    InNewServer() = IsNewServer(errorHappen);
    int32_t stageIndex = -1;
    if (errorHappen) {
        _remainTime = 0;
        StopCountdown();
    } else if (GetCurOpenStageActivity(stageIndex)) {
        _remainTime = GetTotalEndTimeByCurStageIndex(stageIndex);
        StartCountdown();
    } else if (LastStageOpen()) {
        _remainTime = GetTotalEndTimeByCurStageIndex(static_cast<int32_t>(StageActivityID().size()) - 1);
        StartCountdown();
    } else {
        _remainTime = 0;
        StopCountdown();
    }
    // Fired last, so listeners see the new form and remaining time, and fired in every branch,
    // including the one with no stage at all.
    CEventManager::FireEvent(EventSender(this), CEvent::ActivityDataReady{});
}

void OnRankMgr::UpdateRemainTime() {
    // Counts ticks instead of asking for the server time, so the value is brought back in line
    // only when OnActivityDataGet runs again.
    _remainTime -= 1;
    if (_remainTime > 0) {
        return;
    }
    _remainTime = 0;
    StopCountdown();
}

void OnRankMgr::CheckRedDot() {
    TaskMgr* tasks = TaskMgr::Instance();
    int32_t count = 0;
    bool lastWasNewForm = false;
    for (int32_t group : kTaskGroups) {
        TaskGroupList* list = tasks->GetTaskListGroupData(group);
        if (!list || list->empty()) {
            continue;
        }
        // Ends up describing the last non-empty group. The old form's groups are walked last, so
        // if 20016 and 20029 both have tasks, the badge goes to the old function; with no tasks at
        // all it goes there too, with a count of 0.
        lastWasNewForm = group >= kNewFormFirstGroup && group <= kNewFormLastGroup;
        for (const TaskGroupPtr& data : *list) {
            // Only the task a group currently shows is examined, so a group adds at most 1 however
            // many of its tasks are completed.
            TaskItemPtr shown = data ? data->CurShowTask() : nullptr;
            if (shown && shown->CurState() == static_cast<int32_t>(ETaskState::QUEST_STAT_COMPLETED)) {
                ++count;
            }
        }
    }
    RedDotMgr::Instance()->UpdateRedDotInfo(lastWasNewForm ? kNewFunction : kOldFunction, kRedDotKey, count);
}

void OnRankMgr::StartCountdown() {
    // Keeps a single loop task: without this, a second ActiveCenter event would add another one
    // and the time would drop by 2 each second.
    StopCountdown();
    if (Scheduler* scheduler = Scheduler::Instance()) {
        counting_ = true;
        scheduler->AddLoopTask(Action(this, &OnRankMgr::UpdateRemainTime), 0, kTickSeconds, 0);
    }
}

void OnRankMgr::StopCountdown() {
    if (!counting_) {
        return;
    }
    counting_ = false;
    if (Scheduler::HasInstance()) {
        // The task is found by an Action built from the same object and method as in
        // StartCountdown, so the two must stay identical.
        Scheduler::Instance()->RemoveTask(Action(this, &OnRankMgr::UpdateRemainTime));
    }
}

}  // namespace wendle
