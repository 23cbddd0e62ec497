// The activity sign-in calendars: rows by group, day states from the group's variable, the
// re-sign with its price and confirmation, the sign request and its reply.
#include "activities/ActivitySignMgr.h"

#include <string>

#include "activities/SignHelpers.h"
#include "app/Global.h"
#include "app/ports/BagMgrPort.h"
#include "config/JCManager.h"
#include "config/tables/PassTables.h"
#include "engine/core/Log.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "net/CSTcpMsg.h"
#include "net/CSTcpMsgReq.h"
#include "net/CSTcpMsgRsp.h"
#include "net/GameConnector.h"
#include "net/messages/ActivityMessages.gen.h"
#include "net/records/PlayerRecords.gen.h"
#include "player/PlayerInfo.h"
#include "player/SelfPlayerInfo.h"
#include "ui/framework/UIPopupTips.h"
#include "util/log/DebugLogger.h"
#include "util/time/DateTimeFormat.h"
#include "util/time/UtilityTime.h"

namespace wendle {
namespace {

// Works out what a calendar day shows and sends the requests that sign it. Each state is computed
// afresh from the player variable "sign_{group}": values[1] holds the calendar start, values[0]
// the signed-day bits, while the returning player's calendar uses value and last_time instead. A
// re-sign runs from the price check through the confirmation to ReqDailySign, whose reply comes
// back to OnSignCallback. Nothing here writes progress, so a new state appears once the variable
// itself has changed. Dates are compared by calendar day through SameDate, which ignores the time
// of day.
bool SameDate(const DateTime& a, const DateTime& b) {
    return a.Year() == b.Year() && a.Month() == b.Month() && a.Day() == b.Day();
}

}  // namespace

void ActivitySignMgr::Initialize() {
    Singleton<ActivitySignMgr>::Initialize();
    InitConfig();
}

void ActivitySignMgr::Uninitialize() { Singleton<ActivitySignMgr>::Uninitialize(); }

// The row pointers handed out by GetDataFromGroup point into this table, so taking another table
// here can leave earlier pointers dangling.
void ActivitySignMgr::InitConfig() { _localConfig = JCManager::Instance()->GetConfig<JCNormalLogin>(); }

std::vector<const JCNormalLoginData*> ActivitySignMgr::GetDataFromGroup(int32_t group) const {
    return _localConfig ? NormalLoginDays(*_localConfig, group) : std::vector<const JCNormalLoginData*>{};
}

std::shared_ptr<CJsonVar> ActivitySignMgr::GetSignVar(int32_t group) {
    PlayerInfo& player = SelfPlayerInfo::Instance()->GetPlayerInfo();
    // Until player data exist there is no variable to look up; callers turn the null into Unknown
    // or the fallback date.
    if (!player.PlayerData) {
        return nullptr;
    }
    return player.GetVar("sign_" + std::to_string(group));
}

DateTime ActivitySignMgr::GetUtcDate(const JCNormalLoginData& row) {
    const std::shared_ptr<CJsonVar> var = GetSignVar(row.group);
    const int32_t* start = var && var->values ? var->values->Find(1) : nullptr;
    if (!start) {
        DebugLogger::LogError("GetUtcDate Error !!!");
        return Utility::GetServerDateTime(true);
    }
    // Day 1 is the start itself, hence the minus one: a start on 1 March puts day 3 on 3 March.
    return Utility::UtcToDateTime(*start, true).AddDays(static_cast<double>(row.day) - 1);
}

// Tests run from date to bit: a future day is NotYet whatever its bit says. With a start at 1
// March 00:00 and the bit of day 3 clear, the row is NotYet on 2 March, UnSign on 3 March and
// RepairSign from 4 March; once the bit is set it is Sign1. Missing data give Unknown, never a
// signable state.
ESignState ActivitySignMgr::GetSignState(const JCNormalLoginData& row) {
    const std::shared_ptr<CJsonVar> var = GetSignVar(row.group);
    if (!var || !var->values) {
        return ESignState::Unknown;
    }
    const DateTime now = Utility::GetServerDateTime(true);
    const DateTime date = GetUtcDate(row);
    if (now < date) {
        return ESignState::NotYet;
    }
    const int32_t* signs = var->values->Find(0);
    if (!signs) {
        return ESignState::Unknown;
    }
    // An empty result means the day has no bit to read, which differs from a clear bit and must
    // not be taken for a missed day.
    const std::optional<bool> bit = sign::DayBit(*signs, row.day);
    if (!bit) {
        return ESignState::Unknown;
    }
    if (*bit) {
        return ESignState::Sign1;
    }
    return SameDate(date, now) ? ESignState::UnSign : ESignState::RepairSign;
}

// Only the day right after the signed count can be open, and only if the last sign fell on another
// date. With value 3 and a last sign yesterday, day 3 is Sign1, day 4 UnSign and day 5 NotYet;
// after signing today value is 4, and day 5 stays NotYet until the date changes. The row supplies
// only its group.
ESignState ActivitySignMgr::GetReturnSignState(const JCNormalLoginData& row, int32_t dayCnt) {
    const std::shared_ptr<CJsonVar> var = GetSignVar(row.group);
    if (!var) {
        return ESignState::Unknown;
    }
    const DateTime last = Utility::UtcToDateTime(var->last_time, true);
    const DateTime now = Utility::GetServerDateTime(true);
    DebugLogger::Log("+++signNumber:" + std::to_string(var->value) + ", lastSignDate:" + FormatDateTime(last, "G") +
                     ",curServerDate:" + FormatDateTime(now, "G"));
    // Widened to 64 bits so that adding one cannot overflow. The last_time test also keeps the day
    // closed while the stamp lies ahead of the server clock, which the date comparison alone would
    // let through.
    if (int64_t{dayCnt} == int64_t{var->value} + 1 && var->last_time < Utility::GetServerTime() &&
        !SameDate(last, now)) {
        return ESignState::UnSign;
    }
    return var->value < dayCnt ? ESignState::NotYet : ESignState::Sign1;
}

// Since one day number at most equals the count plus one, the result is 0 or 1 as long as the
// group's rows have distinct days.
int32_t ActivitySignMgr::CountReturnSignable() const {
    int32_t count = 0;
    for (const JCNormalLoginData* row : GetDataFromGroup(kReturnGroup)) {
        count += GetReturnSignState(*row, row->day) == ESignState::UnSign ? 1 : 0;
    }
    return count;
}

void ActivitySignMgr::OnRepairSign(const JCNormalLoginData& row) {
    // The price is the row's first re-sign item; a row without one has nothing to charge, and
    // re-signing it for free is not what the calendar offers.
    if (row.relogin.empty()) {
        eng::Logger::Write(eng::LogType::Error,
                           "activity sign-in: row " + std::to_string(row.id) + " has no re-sign price; not re-signed");
        return;
    }
    const JCItemData& cost = row.relogin.front();
    if (!BagMgrPort::Current()->CheckResEnough(&cost)) {
        Global::ShowPayRec(&cost, false, nullptr);
        return;
    }
    // The confirmation can outlive the row reference, so the lambda takes a copy of the day. The
    // HasInstance test keeps a late click from creating the manager again through Instance.
    const int32_t day = row.day;
    sign::ConfirmCost("monthlogin_8", cost, [day] {
        if (ActivitySignMgr::HasInstance()) {
            ActivitySignMgr::Instance()->ReqDailySign(kNewYearGroup, day, kTypeRepair);
        }
    });
}

// Sends day 0 instead of row.day, so the row decides only the group.
void ActivitySignMgr::OnRepairSignWithoutCost(const JCNormalLoginData& row) { ReqDailySign(row.group, 0, kTypeRepair); }

void ActivitySignMgr::ReqDailySign(int32_t groupId, int32_t day, int32_t type) {
    auto req = CSTcpMsgReq::Create<MsgReqNormalLoginSign>();
    req->type = type;
    req->groupId = groupId;
    req->day = day;
    auto msg = std::make_shared<CSTcpMsg>();
    msg->Req = std::move(req);
    // The reply arrives later, possibly after the manager is gone, so the lambda holds no this
    // pointer and looks the instance up again.
    GameConnector::SendMsg(std::move(msg), [](const std::shared_ptr<CSTcpMsg>& reply) {
        if (ActivitySignMgr::HasInstance()) {
            ActivitySignMgr::Instance()->OnSignCallback(reply);
        }
    });
}

void ActivitySignMgr::OnSignCallback(const std::shared_ptr<CSTcpMsg>& msg) {
    DebugLogger::Log("OnSign Callback.");
    const auto rewards = sign::SignReplyRewards<MsgRspNormalLoginSign>(msg);
    // No rewards object means the reply was not a success, so listeners hear nothing.
    if (!rewards) {
        return;
    }
    CEventManager::FireEvent(EventSender(this), CEvent::ActivitySignSuccess(*rewards));
}

}  // namespace wendle
