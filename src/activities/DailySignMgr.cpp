// The monthly sign-in calendar: rows of the current month, day and cumulative states from the
// variable "sign", the priced re-sign and double purchase, the requests, replies and red dot.
#include "activities/DailySignMgr.h"

#include <algorithm>
#include <string>

#include "activities/ActivityMgr.h"
#include "activities/SignHelpers.h"
#include "app/Global.h"
#include "app/ports/BagMgrPort.h"
#include "app/ports/SessionMgrPorts.h"
#include "config/JCManager.h"
#include "config/tables/JCNormal.gen.h"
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
#include "player/RedDotMgr.h"
#include "player/SelfPlayerInfo.h"
#include "ui/framework/UIPopupTips.h"
#include "util/log/DebugLogger.h"
#include "util/time/UtilityTime.h"

namespace wendle {
namespace {

// The view of the manager from the online state and the hall's pop-up sequence.
class DailySignGate final : public DailySignMgrPort {
public:
    // The manager is looked up on each call rather than held, so the gate can be installed before
    // the manager exists.
    void UpdateRed() override { DailySignMgr::Instance()->UpdateRed(); }
    bool CanShowDailySignFace() override { return DailySignMgr::CanShowDailySignFace(); }
};

/// `values[key]` of the variable; null without the key.
const int32_t* Mask(const CJsonVar& var, int32_t key) { return var.values ? var.values->Find(key) : nullptr; }

/// The days 1..`today` whose bit of `values[0]` is `set`; 0 without the variable, values or key 0.
int32_t CountDays(bool set, int32_t today) {
    // A day without a bit equals neither true nor false, so it adds to neither count. With days 1
    // and 3 signed and `today` 4, the signed count is 2 and the unsigned count is 2 (days 2 and
    // 4). Without data both counts are 0, so 0 unsigned days does not prove that every day was
    // signed.
    const std::shared_ptr<CJsonVar> var = DailySignMgr::GetSignVar();
    const int32_t* signs = var ? Mask(*var, 0) : nullptr;
    if (!signs) {
        return 0;
    }
    int32_t count = 0;
    for (int32_t day = 1; day <= today; ++day) {
        count += sign::DayBit(*signs, day) == set ? 1 : 0;
    }
    return count;
}

}  // namespace

int32_t DailySignMgr::Today() { return Utility::GetServerDateTime(true).Day(); }

void DailySignMgr::InstallPort() { DailySignMgrPort::Install(std::make_shared<DailySignGate>()); }

void DailySignMgr::Initialize() {
    Singleton<DailySignMgr>::Initialize();
    InitConfig();
}

void DailySignMgr::Uninitialize() { Singleton<DailySignMgr>::Uninitialize(); }

// A missing "normal" row or an empty price list leaves that price unset, which OnRepairSign and
// OnBuyDouble treat as "not on offer". Only the first entry of each list is used.
void DailySignMgr::InitConfig() {
    _localConfig = JCManager::Instance()->GetConfig<JCMonthLogin>();
    const std::shared_ptr<JCNormal> normal = JCNormal::Instance();
    if (!normal) {
        return;
    }
    if (!normal->normal.monthlogincost.empty()) {
        _repairPrice = normal->normal.monthlogincost.front();
    }
    if (!normal->normal.monthcarddouble.empty()) {
        _doublePrice = normal->normal.monthcarddouble.front();
    }
}

std::shared_ptr<CJsonVar> DailySignMgr::GetSignVar() {
    PlayerInfo& player = SelfPlayerInfo::Instance()->GetPlayerInfo();
    // Player data is tested first, so before it is there the callers get null and report no data
    // instead of a state.
    return player.PlayerData ? player.GetVar("sign") : nullptr;
}

bool DailySignMgr::IsDouble() {
    const std::shared_ptr<CJsonVar> var = GetSignVar();
    // The purchase flag counts only together with the day masks: a variable without `values` reads
    // as not bought, even with `value` 1.
    return var && var->values && var->value == 1;
}

std::vector<const JCMonthLoginData*> DailySignMgr::GetMonthlyData() const {
    const DateTime now = Utility::GetServerDateTime(true);
    // The month is looked up before the rows are gathered, so an empty result with the log line
    // means that the table or the month is missing. The same `now` serves the check and the
    // selection, so both speak of the same month.
    if (!_localConfig || !_localConfig->month_login.Find(now.Month())) {
        DebugLogger::LogError("Can't find config !");
        return {};
    }
    std::vector<const JCMonthLoginData*> rows = MonthLoginDays(*_localConfig, now.Year(), now.Month());
    std::stable_sort(rows.begin(), rows.end(), [](const auto* a, const auto* b) { return a->day < b->day; });
    return rows;
}

const std::vector<const JCMonthLoginData*>& DailySignMgr::GetMonthlyPointData() {
    // The list is emptied before the look-up, so a missing month gives an empty list and not the
    // rows of an earlier call. Its pointers lead into the table held by `_localConfig`.
    _tmpPointList.clear();
    const auto* rows =
        _localConfig ? _localConfig->month_login.Find(Utility::GetServerDateTime(true).Month()) : nullptr;
    if (!rows) {
        DebugLogger::LogError("Can't find config !");
        return _tmpPointList;
    }
    for (const auto& [id, row] : *rows) {
        if (!row.extra_reward.empty()) {
            _tmpPointList.push_back(&row);
        }
    }
    // UpdateRed stops at the first reward that is not due yet, so it depends on this ascending
    // order by `day`.
    std::stable_sort(_tmpPointList.begin(), _tmpPointList.end(),
                     [](const auto* a, const auto* b) { return a->day < b->day; });
    return _tmpPointList;
}

int32_t DailySignMgr::GetSignCount(int32_t today) { return CountDays(true, today); }

float DailySignMgr::GetCurProgress(const JCMonthLoginData& row) {
    // The ratio has no upper bound: 3 signed days against a row of day 7 give about 0.43, and 14
    // against the same row give 2.0. The test for day 0 avoids a division by zero.
    return row.day == 0 ? 0.0f : static_cast<float>(GetSignCount()) / static_cast<float>(row.day);
}

int32_t DailySignMgr::GetRepairCount(int32_t today) { return CountDays(false, today); }

// The order of the tests decides the state: no data, then future days, then doubled, then signed,
// and only then open or missed. With `today` 10, an unsigned day 10 is UnSign, an unsigned day 9
// is RepairSign and day 11 is NotYet whatever the masks hold.
ESignState DailySignMgr::GetSignState(int32_t day, int32_t today) {
    const std::shared_ptr<CJsonVar> var = GetSignVar();
    if (!var || !var->values) {
        return ESignState::Unknown;
    }
    if (day > today) {
        return ESignState::NotYet;
    }
    // The doubled mask must be present even for a day that was never doubled; without key 1 the
    // day reads Unknown and the signed mask is not consulted.
    const int32_t* doubled = Mask(*var, 1);
    const std::optional<bool> doubledBit = doubled ? sign::DayBit(*doubled, day) : std::nullopt;
    if (!doubledBit) {
        return ESignState::Unknown;
    }
    if (*doubledBit) {
        return ESignState::Sign2;
    }
    const int32_t* signs = Mask(*var, 0);
    if (!signs) {
        return ESignState::Unknown;
    }
    // The dereference relies on the check above: the same day has already yielded a bit from the
    // doubled mask.
    if (*sign::DayBit(*signs, day)) {
        return ESignState::Sign1;
    }
    return day == today ? ESignState::UnSign : ESignState::RepairSign;
}

// Here `day` is a threshold of signed days, not a date. The taken masks are read first, so a
// claimed reward keeps its state whatever the count says.
ESignState DailySignMgr::GetPointState(int32_t day, int32_t today) {
    const std::shared_ptr<CJsonVar> var = GetSignVar();
    const int32_t* doubled = var ? Mask(*var, 3) : nullptr;
    const std::optional<bool> doubledBit = doubled ? sign::DayBit(*doubled, day) : std::nullopt;
    if (!doubledBit) {
        return ESignState::Unknown;
    }
    if (*doubledBit) {
        return ESignState::Sign2;
    }
    const int32_t* taken = Mask(*var, 2);
    if (!taken) {
        return ESignState::Unknown;
    }
    if (*sign::DayBit(*taken, day)) {
        return ESignState::Sign1;
    }
    // For a row of day 7, 6 signed days give NotYet and 7 give UnSign, meaning the reward can be
    // claimed. The signed days need not be consecutive.
    return GetSignCount(today) < day ? ESignState::NotYet : ESignState::UnSign;
}

void DailySignMgr::OnRepairSign(int32_t day, int32_t count) {
    // Without a configured price there is nothing to charge, and a free re-sign is not offered.
    if (!_repairPrice) {
        eng::Logger::Write(eng::LogType::Error, "monthly sign-in: no re-sign price is set; not re-signed");
        return;
    }
    // The configured price is copied because the multiplication writes into it; a price of 50 for
    // 3 days becomes 150 here while `_repairPrice` stays 50.
    JCItemData cost = *_repairPrice;
    // A total past 64 bits names no price the player could pay.
    if (__builtin_mul_overflow(cost.number, int64_t{count}, &cost.number)) {
        eng::Logger::Write(eng::LogType::Error, "monthly sign-in: the re-sign price of " + std::to_string(count) +
                                                    " days is out of range; not re-signed");
        return;
    }
    if (!BagMgrPort::Current()->CheckResEnough(&cost)) {
        Global::ShowPayRec(&cost, false, nullptr);
        return;
    }
    // Only `day` travels to the request; `count` serves the price shown and checked here. The
    // button may be pressed after the manager is gone, hence the HasInstance test, which also
    // avoids creating a new one.
    sign::ConfirmCost("monthlogin_8", cost, [day] {
        if (DailySignMgr::HasInstance()) {
            DailySignMgr::Instance()->ReqDailySign(day, kTypeRepair);
        }
    });
}

void DailySignMgr::OnBuyDouble() {
    // Without a configured price there is nothing to buy the double with.
    if (!_doublePrice) {
        eng::Logger::Write(eng::LogType::Error, "monthly sign-in: no double price is set; not bought");
        return;
    }
    const JCItemData price = *_doublePrice;
    // The price is captured by value because the button runs after this method has returned. The
    // balance is checked at the press, so it reflects what the player owns then and not when the
    // dialog opened.
    sign::ConfirmCost("monthlogin_7", price, [price] {
        if (!BagMgrPort::Current()->CheckResEnough(&price)) {
            Global::ShowPayRec(&price, false, nullptr);
            return;
        }
        if (DailySignMgr::HasInstance()) {
            DailySignMgr::Instance()->ReqBuyDouble();
        }
    });
}

bool DailySignMgr::CanShowDailySignFace() {
    return ActivityMgr::Instance()->IsActivityTypeOpen(kDailySignKind) &&
           !SelfPlayerInfo::Instance()->IsTodayDone(EDayOnceTimesType::DailySign);
}

void DailySignMgr::ReqDailySign(int32_t day, int32_t type) {
    auto req = CSTcpMsgReq::Create<MsgReqMonthLoginSign>();
    req->day = day;
    req->type = type;
    auto msg = std::make_shared<CSTcpMsg>();
    msg->Req = std::move(req);
    // The reply handler captures no `this` and asks HasInstance first, so a late reply neither
    // touches a destroyed manager nor creates a new one.
    GameConnector::SendMsg(std::move(msg), [](const std::shared_ptr<CSTcpMsg>& reply) {
        if (DailySignMgr::HasInstance()) {
            DailySignMgr::Instance()->OnSignCallback(reply);
        }
    });
}

void DailySignMgr::ReqBuyDouble() {
    auto msg = std::make_shared<CSTcpMsg>();
    msg->Req = CSTcpMsgReq::Create<MsgReqBuyMonthLoginDouble>();
    GameConnector::SendMsg(std::move(msg), [](const std::shared_ptr<CSTcpMsg>& reply) {
        if (DailySignMgr::HasInstance()) {
            DailySignMgr::Instance()->OnBuyDoubleCallback(reply);
        }
    });
}

void DailySignMgr::OnSignCallback(const std::shared_ptr<CSTcpMsg>& msg) {
    DebugLogger::Log("OnSign Callback.");
    const auto rewards = sign::SignReplyRewards<MsgRspMonthLoginSign>(msg);
    // An empty result ends the handling here: no success event is fired and the red dot stays as
    // it was.
    if (!rewards) {
        return;
    }
    CEventManager::FireEvent(EventSender(this), CEvent::DailySignSuccess(*rewards));
    UpdateRed();
}

void DailySignMgr::OnBuyDoubleCallback(const std::shared_ptr<CSTcpMsg>& msg) {
    DebugLogger::Log("OnBuyDouble Callback.");
    if (!msg || !msg->Rsp) {
        return;
    }
    // A refused purchase shows its error code and fires nothing; the success event also needs a
    // reply that carries `data`.
    if (msg->Rsp->code != 0) {
        UIPopupTips::ShowNetErrorCode(msg->Rsp->code);
        return;
    }
    const auto rsp = msg->RspAs<MsgRspBuyMonthLoginDouble>();
    if (rsp && rsp->data) {
        CEventManager::FireEvent(EventSender(this), CEvent::BuyDoubleSuccess());
    }
}

void DailySignMgr::UpdateRed() {
    const int32_t day = Today();
    const ESignState today = GetSignState(day, day);
    // A signed day still counts when the double was bought, because its second reward can be
    // taken; once that is done the state is Sign2 and the day adds nothing.
    int32_t count = today == ESignState::UnSign || (today == ESignState::Sign1 && IsDouble()) ? 1 : 0;
    for (const JCMonthLoginData* row : GetMonthlyPointData()) {
        const ESignState state = GetPointState(row->day, day);
        // Rows are in ascending `day`, so when one needs more signed days than there are, the
        // later ones do too and the search can end.
        if (state == ESignState::NotYet) {
            break;
        }
        if (state == ESignState::UnSign) {
            // One claimable reward is enough, and further ones do not raise the figure. An open
            // day plus a reward gives 2, a reward alone gives 1.
            count = count == 1 ? 2 : 1;
            break;
        }
    }
    RedDotMgr::Instance()->UpdateRedDotInfo(kRedDot, "", count);
}

}  // namespace wendle
