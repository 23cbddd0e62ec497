// The returning player's event: timing from the buff activity, red counts from the sign-in, task and pass managers.
#include "player/ReturnMgr.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

#include "app/ports/FeatureGatePorts.h"
#include "config/tables/JCShop.gen.h"
#include "engine/app/LocalSettings.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "net/LoginFanOut.h"
#include "player/PlayerInfo.h"
#include "player/PlayerPorts.h"
#include "player/RedDotMgr.h"
#include "player/SelfPlayerInfo.h"
#include "player/TaskItemData.h"
#include "player/TaskMgr.h"
#include "util/log/DebugLogger.h"
#include "util/time/UtilityTime.h"

namespace wendle {
namespace {

// Works out the returning player's event on demand from the activity port, the task manager and
// server time, and pushes the resulting counts into RedDotMgr. An ActiveCenter notice leads to
// UpdateRedDot, which gathers the sign-in, task and pass counts through GetRedDot and stores their
// sum under "base". An unlock of kFuncID goes through CanShowPopUp instead, whose last show time
// in local settings is the one value kept between calls. The timing methods all start from the
// buff activity's configuration.
constexpr const char* kTabNames[] = {"BuffAdd", "DailySign", "DailyTask", "DiscountShop", "Pass"};

std::optional<ActivityMgrPort::ReturnTiming> Buff() {
    return ActivityMgrPort::Current()->GetReturnConfig(static_cast<int32_t>(EActivityReturningType::BuffAdd));
}

// Both the zeroed table and the task count build their keys here, so they match exactly: day 2,
// index 1 gives "Day_2_Index_1".
std::string DayIndexKey(int32_t day, int32_t index) {
    return "Day_" + std::to_string(day) + "_Index_" + std::to_string(index);
}

}  // namespace

void ReturnMgr::Initialize() {
    CEventManager::RegEventHandler<CEvent::LogoutEvent>(this, [](const EventSender&, const CEvent::LogoutEvent&) {});
    CEventManager::RegEventHandler<CEvent::ActiveCenter>(
        this, [this](const EventSender&, const CEvent::ActiveCenter&) { CheckRedDot(); });
    CEventManager::RegEventHandler<CEvent::FunctionUnlock>(
        this, [this](const EventSender&, const CEvent::FunctionUnlock& e) { OnFuncUnlock(e.funcID); });
}

// The handlers capture this, so they must be gone before the manager is; being registered under it
// as owner, one call drops them together.
void ReturnMgr::Uninitialize() { CEventManager::UnregEventHandler(this); }

int64_t ReturnMgr::ActivityStartTime() const {
    const auto buff = Buff();
    if (!buff) {
        DebugLogger::LogError("获取活动时间失败1,回流buff活动没有开启");
        return 0;
    }
    return buff->startTime;
}

int64_t ReturnMgr::ActivityEndTime() const {
    const auto buff = Buff();
    if (!buff) {
        DebugLogger::LogError("获取活动时间失败2,回流buff活动没有开启");
        return 0;
    }
    // The start is in seconds but both lengths are in minutes: a duration of 10080 and a delay of
    // 1440 end the event 691200 seconds after its start.
    return buff->startTime + (buff->durationTime + buff->delayEndTime) * 60;
}

int64_t ReturnMgr::ActivityRemainTime() const {
    return std::max<int64_t>(0, ActivityEndTime() - Utility::GetServerTime());
}

int64_t ReturnMgr::ActivityPassTime() const {
    return std::max<int64_t>(0, Utility::GetServerTime() - ActivityStartTime());
}

int32_t ReturnMgr::CurUnlockDay() const {
    // A begun day counts whole: 86400 seconds passed is still day 1, 90000 is day 2. The clamp
    // lifts 0 seconds to day 1 and holds later times at day 7.
    const float days = std::ceil(static_cast<float>(ActivityPassTime()) / 86400.0f);
    return static_cast<int32_t>(std::clamp(days, 1.0f, static_cast<float>(kLastDay)));
}

bool ReturnMgr::IsAllActivityOpen() const {
    // The tab number also indexes kTabNames, so a tab added up to Pass needs its name there. The
    // first closed tab ends the check.
    for (int32_t tab = 0; tab <= static_cast<int32_t>(EActivityReturningType::Pass); ++tab) {
        if (!ActivityMgrPort::Current()->GetReturnConfig(tab)) {
            DebugLogger::LogError(std::string("活动未开启：") + kTabNames[tab]);
            return false;
        }
    }
    return true;
}

int32_t ReturnMgr::GetRedDot(EActivityReturningType t) {
    switch (t) {
        case EActivityReturningType::Pass:
            return ActivityMgrPort::Current()->UpdateOldPassRedDot();
        case EActivityReturningType::DailySign:
            return DailySignRedDot();
        // Not a pure query: besides returning the sum, this case writes the day and type badges,
        // each write firing refresh events.
        case EActivityReturningType::DailyTask: {
            const int32_t day = CurUnlockDay();
            TypeCounts typeInfo;
            const DayCounts days = DailyTaskRedDot(typeInfo);
            RedDotMgr* dots = RedDotMgr::Instance();
            int64_t sum = 0;
            for (const auto& [d, count] : days) {
                // Days not yet unlocked are neither summed nor written, so their stored badges
                // stay as they were.
                if (d <= day) {
                    sum += count;
                    dots->UpdateRedDotInfo(kFuncID, "DayTab_" + std::to_string(d), count);
                }
            }
            for (const auto& [d, keys] : typeInfo) {
                if (d <= day) {
                    for (const auto& [key, count] : keys) {
                        dots->UpdateRedDotInfo(kFuncID, key, count);
                    }
                }
            }
            return static_cast<int32_t>(std::min<int64_t>(sum, INT32_MAX));
        }
        default:
            return 0;
    }
}

int32_t ReturnMgr::DailySignRedDot() const { return ActivityMgrPort::Current()->CountReturnSignable(); }

ReturnMgr::DayCounts ReturnMgr::DailyTaskRedDot(TypeCounts& typeRedInfo) {
    TaskMgr* tasks = TaskMgr::Instance();
    DayCounts days;
    for (int32_t d = 1; d <= tasks->GetReturnTabMaxDayCnt(); ++d) {
        // Starting every day at 0 lets a day with nothing left to claim be written as 0, which
        // clears its earlier badge.
        days[d] = 0;
    }
    typeRedInfo = GetDefaultTypeRedDotInfo();
    TaskGroupList* list = tasks->GetReturnStageTaskGroupList();
    if (!list) {
        return days;
    }
    for (const TaskGroupPtr& group : *list) {
        // A group adds at most one, through the task it currently shows, and only while that task
        // is in the completed state.
        const TaskItemPtr shown = group ? group->CurShowTask() : nullptr;
        if (!shown || shown->CurState() != static_cast<int32_t>(ETaskState::QUEST_STAT_COMPLETED) ||
            !shown->CfgData()) {
            continue;
        }
        const JCQuestData& cfg = *shown->CfgData();
        if (cfg.unlockArgs.size() < 2) {
            continue;  // a row without its day belongs to no tab
        }
        const int32_t day = cfg.unlockArgs[1];
        // A day outside 1 to the tab maximum has no entry and is dropped rather than added.
        if (auto it = days.find(day); it != days.end()) {
            ++it->second;
        }
        if (auto dayIt = typeRedInfo.find(day); dayIt != typeRedInfo.end()) {
            if (auto keyIt = dayIt->second.find(DayIndexKey(day, cfg.Index())); keyIt != dayIt->second.end()) {
                ++keyIt->second;
            }
        }
    }
    return days;
}

ReturnMgr::TypeCounts ReturnMgr::GetDefaultTypeRedDotInfo() const {
    TaskMgr* tasks = TaskMgr::Instance();
    TypeCounts info;
    for (int32_t d = 1; d <= tasks->GetReturnTabMaxDayCnt(); ++d) {
        auto& keys = info[d];
        // A day with two task types gets indexes 1 and 2, both at 0, so type badges are cleared
        // too.
        const int32_t types = static_cast<int32_t>(tasks->GetReturnTaskTypesByDay(d).size());
        for (int32_t i = 1; i <= types; ++i) {
            keys[DayIndexKey(d, i)] = 0;
        }
    }
    return info;
}

void ReturnMgr::UpdateRedDot() {
    int32_t total = 0;
    // While the function is locked, 0 is still written to "base", but the day and type keys are
    // left alone.
    if (FunctionMgrPort::Current()->IsFuncUnlock(kFuncID, false)) {
        // Widening the first operand makes both additions 64-bit, so large counts cannot overflow
        // before the cap.
        const int64_t sum = int64_t{GetRedDot(EActivityReturningType::DailySign)} +
                            GetRedDot(EActivityReturningType::DailyTask) + GetRedDot(EActivityReturningType::Pass);
        total = static_cast<int32_t>(std::min<int64_t>(sum, INT32_MAX));
    }
    RedDotMgr::Instance()->UpdateRedDotInfo(kFuncID, "base", total);
}

std::string ReturnMgr::_prefStr() const {
    // The player id keeps accounts on one device apart: id 42 uses "42_return_popup".
    return std::to_string(SelfPlayerInfo::Instance()->GetPlayerInfo().PlayerId()) + "_return_popup";
}

int64_t ReturnMgr::GetLastTime() const {
    const std::string text = eng::LocalSettings::Get().GetString(_prefStr());
    int64_t v = 0;
    const auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    // The whole text must be a number: "123x" reads as 0, which counts as never shown.
    return ec == std::errc() && p == text.data() + text.size() ? v : 0;
}

void ReturnMgr::SetLastTime() {
    eng::LocalSettings::Get().SetString(_prefStr(), std::to_string(Utility::GetServerTime()));
    eng::LocalSettings::Get().Save();
}

bool ReturnMgr::CanShowPopUp() {
    if (!FunctionMgrPort::Current()->IsFuncUnlock(kFuncID, false)) {
        return false;
    }
    // The gap must be exceeded: at exactly 2592000 seconds the answer is still no.
    if (Utility::GetServerTime() - GetLastTime() <= kPopUpGap) {
        return false;
    }
    // A yes uses up the gap at once, so a caller that gets true is expected to show the pop-up.
    SetLastTime();
    return true;
}

void ReturnMgr::OnFuncUnlock(int32_t funcID) {
    // The id is tested first because CanShowPopUp stores the time; swapped, another function's
    // unlock could use up the gap.
    if (funcID == kFuncID && CanShowPopUp()) {
        ReturningPopUpPort::Current()->ShowFace();
    }
}

eng::Subscription ReturnMgr::PlugInto(LoginFanOut& steps) {
    return steps.Plug("ReturnMgr.InitByLogin",
                      [](const std::shared_ptr<MsgRspLogin>& login) { ReturnMgr::Instance()->InitByLogin(login); });
}

}  // namespace wendle
