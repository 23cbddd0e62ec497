// The badge store's checks: the badges it counts itself from the tasks, the passes, the military rank and the
// defence logs.
#include <ctime>
#include <memory>
#include <optional>
#include <string>

#include "app/ports/BattleMgrPort.h"
#include "app/ports/FeatureGatePorts.h"
#include "app/ports/VipMgrPort.h"
#include "net/CSTcpMsgRsp.h"
#include "net/messages/BattleMessages.gen.h"
#include "net/records/BattleLogRecords.gen.h"
#include "net/records/PlayerRecords.gen.h"
#include "player/PlayerPorts.h"
#include "player/RedDotMgr.h"
#include "player/SelfPlayerInfo.h"
#include "player/TaskMgr.h"
#include "util/time/OperateCD.h"
#include "util/time/UtilityTime.h"

namespace wendle {

namespace {

// Recounts badges from the state of other managers and writes them into the badge store, or
// returns the number to the caller for the two pass checks. Most task badges count groups whose
// shown task is completed, through the two helpers below. The defence-log badge is the exception
// in timing: it is written when a server reply arrives, not during the call.
constexpr int32_t kSevenFunc = 20000;
constexpr int32_t kSevenActivityType = 3200;
constexpr int32_t kChristmasFunc = 10043;
constexpr int32_t kMilitaryRankFunc = 10048;
constexpr int32_t kLaborDayFunc = 10076;
constexpr int32_t kWorldBattleFunc = 10100;

// Looks only at the task the group shows now, so a group adds at most 1 to a badge however many
// tasks it has.
bool ShownCompleted(TaskGroupData& group) {
    TaskItemPtr shown = group.CurShowTask();
    return shown && shown->CurState() == static_cast<int32_t>(ETaskState::QUEST_STAT_COMPLETED);
}

// A missing list counts as 0, so callers that write this number also clear an old badge.
int32_t CompletedIn(int32_t list) {
    TaskGroupList* groups = TaskMgr::Instance()->GetTaskListGroupData(list);
    if (!groups) {
        return 0;
    }
    int32_t count = 0;
    for (const TaskGroupPtr& group : *groups) {
        count += group && ShownCompleted(*group) ? 1 : 0;
    }
    return count;
}

}  // namespace

// Tells whether the group's day of the seven-day activity has begun. Without a start time nothing
// is unlocked; a task with no unlock day, or a group showing no task, passes.
bool RedDotMgr::CheckUnlockDay(TaskGroupData& task) {
    std::optional<int64_t> start = ActivityMgrPort::Current()->GetStartTimeFromType(kSevenActivityType);
    if (!start) {
        return false;
    }
    TaskItemPtr shown = task.CurShowTask();
    const int32_t day = shown ? shown->Unlock() : 0;
    if (day < 1) {
        return true;
    }
    const auto startTime = static_cast<std::time_t>(*start);
    std::tm local{};
    if (!localtime_r(&startTime, &local)) {
        return false;
    }
    // Going back to local midnight makes days change at midnight, not at the hour the activity
    // started. With a start on the 10th at 15:00 and unlock day 3, the day begins on the 12th at
    // 00:00; day 1 is the start day itself.
    local.tm_hour = 0;
    local.tm_min = 0;
    local.tm_sec = 0;
    local.tm_mday += day - 1;  // mktime carries the days over months and years
    // Lets mktime work out daylight saving for the target day; the start day's flag could shift
    // midnight by an hour across a clock change.
    local.tm_isdst = -1;
    const std::time_t dayBegins = std::mktime(&local);
    // mktime reports failure as -1, which would otherwise lie before any server time and unlock
    // the task.
    return dayBegins != static_cast<std::time_t>(-1) && Utility::GetServerTime() > dayBegins;
}

void RedDotMgr::CheckSevenDot() {
    TaskGroupList* groups = TaskMgr::Instance()->GetTaskListGroupData(static_cast<int32_t>(EGroupIDType::Seven));
    if (!groups) {
        // Leaves the badge as it was when the list is missing, unlike the checks that write 0.
        return;
    }
    int32_t count = 0;
    for (const TaskGroupPtr& group : *groups) {
        count += group && CheckUnlockDay(*group) && ShownCompleted(*group) ? 1 : 0;
    }
    SetCountFromType(kSevenFunc, count);
}

// Writes two levels: a 0 or 1 for each shown task under its list, with a key such as "task_501",
// and the sum over the three lists under the empty key. Two ready tasks in one list and one in
// another give a total of 3.
void RedDotMgr::CheckChristmasDot() {
    int32_t count = 0;
    for (EGroupIDType type : {EGroupIDType::XmasDailyTask, EGroupIDType::XmasOtherTask, EGroupIDType::XmasDrawTask}) {
        const auto list = static_cast<int32_t>(type);
        TaskGroupList* groups = TaskMgr::Instance()->GetTaskListGroupData(list);
        if (!groups) {
            continue;
        }
        for (const TaskGroupPtr& group : *groups) {
            TaskItemPtr shown = group ? group->CurShowTask() : nullptr;
            if (!shown) {
                continue;
            }
            const bool ready = ShownCompleted(*group);
            UpdateRedDotInfo(list, "task_" + std::to_string(shown->id), ready ? 1 : 0);
            count += ready ? 1 : 0;
        }
    }
    UpdateRedDotInfo(kChristmasFunc, std::string(), count);
}

// Each tab has its own key, so finishing tasks of one leaves the numbers of the others alone.
void RedDotMgr::CheckLaborDayDot() {
    UpdateRedDotInfo(kLaborDayFunc, "labor_day_tab_1", CompletedIn(static_cast<int32_t>(EGroupIDType::LaborDayDaily)));
    UpdateRedDotInfo(kLaborDayFunc, "labor_day_tab_2", CompletedIn(static_cast<int32_t>(EGroupIDType::LaborDayRound)));
    UpdateRedDotInfo(kLaborDayFunc, "labor_day_tab_4", CompletedIn(static_cast<int32_t>(EGroupIDType::LaborDayBomb)));
}

void RedDotMgr::CheckDefenseLog() {
    // At most one request in 2 s of real time: the hall asks on every entry.
    if (!OperateCD::IsOperate("__Battle__Log__Handler", 2000)) {
        return;
    }
    BattleMgrPort::Current()->RequseGetBattleLogHandler(1, 0, [](const std::shared_ptr<CSTcpMsg>& msg) {
        auto rsp = msg ? msg->RspAs<MsgRspGetBattleLogHandler>() : nullptr;
        // The reply comes later, when the store may be gone, so the instance is tested and fetched
        // again instead of being captured. A failed reply leaves the badge unchanged.
        if (!rsp || rsp->code != 0 || !rsp->data || !HasInstance()) {
            return;
        }
        RedDotMgr& self = *Instance();
        const int64_t clicked = self.GetLastTimeFromType(kDefenseLogFunc);
        int32_t count = 0;
        for (const auto& log : rsp->data->battle_logs) {
            // Only logs strictly newer than the last click count: for a click at 1000, logs at
            // 900, 1000 and 1200 give 1.
            if (log && log->created_at > clicked) {
                ++count;
            }
        }
        self.SetCountFromType(kDefenseLogFunc, count);
    });
}

// The count runs from 0 to 2: one while today's login entry is not done, and one more if any
// progress entry equals 1. The loop stops at the first such entry, so further ones add nothing.
void RedDotMgr::UpdateLoginBPRed() {
    SelfPlayerInfo& self = *SelfPlayerInfo::Instance();
    int32_t count = self.IsTodayDone(EDayOnceTimesType::LoginBP) ? 0 : 1;
    if (auto var = self.GetPlayerInfo().GetVar("pass_progress"); var && var->values) {
        for (const auto& entry : *var->values) {
            if (entry.second == 1) {
                ++count;
                break;
            }
        }
    }
    UpdateRedDotInfo(kLoginBPFunc, "", count);
}

int32_t RedDotMgr::CheckBPCampaignRedDot() {
    auto var = SelfPlayerInfo::Instance()->PlayerInfoCache().GetVar("pass_1");
    if (!var) {
        return 0;
    }
    // A pass variable without its group entry reads as group 0 rather than failing the badge.
    const int32_t* found = var->values ? var->values->Find(1) : nullptr;
    const int32_t group = found ? *found : 0;
    // The group picks the top level, and that level is handed on as the limit for the award check.
    PassGatePort& passes = *PassGatePort::Current();
    return passes.HaveCanGetAward(1, passes.MaxLevel(group));
}

// Without the player's "pass_2" variable the gate is not asked at all.
int32_t RedDotMgr::CheckOperationPassRedDot() {
    if (!SelfPlayerInfo::Instance()->PlayerInfoCache().GetVar("pass_2")) {
        return 0;
    }
    return PassGatePort::Current()->OperationPassHaveCanGetAward() ? 1 : 0;
}

void RedDotMgr::CheckVIPDot() {
    VipMgrPort& vip = *VipMgrPort::Current();
    // The two answers read differently: the experience one is a yes or no, while the award one
    // counts when it equals 0. Both ready gives 2.
    UpdateRedDotInfo(kMilitaryRankFunc, "base", (vip.CanGetDailyExp() ? 1 : 0) + (vip.CanGetDailyAward() == 0 ? 1 : 0));
}

// The first key carries the full number of completed groups, the second just 0 or 1: with three
// completed in each list they show 3 and 1.
void RedDotMgr::CheckSLGWorldBattleDot() {
    UpdateRedDotInfo(kWorldBattleFunc, "SLG_World_Battle_30003",
                     CompletedIn(static_cast<int32_t>(EGroupIDType::SLGWorldBattle)));
    UpdateRedDotInfo(kWorldBattleFunc, "SLG_World_Battle_30005",
                     CompletedIn(static_cast<int32_t>(EGroupIDType::SlgActGift)) > 0 ? 1 : 0);
}

}  // namespace wendle
