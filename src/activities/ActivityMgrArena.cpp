// The activity manager's arena attempts and cool-down purchases, its single activity requests, and
// the daily promotion pop-up check.
#include <any>
#include <memory>
#include <string>
#include <utility>

#include "activities/ActivityMgr.h"
#include "activities/OresWarMgr.h"
#include "app/Global.h"
#include "app/platform/PlatformBridge.h"
#include "app/ports/DialogsPort.h"
#include "battle/session/BattleMgr.h"
#include "battle/world/BattleTypes.h"
#include "config/items/JCItemData.gen.h"
#include "net/CSTcpMsg.h"
#include "net/CSTcpMsgReq.h"
#include "net/CSTcpMsgRsp.h"
#include "net/GameConnector.h"
#include "net/messages/ActivityMessages.gen.h"
#include "net/messages/BattleMessages.gen.h"
#include "net/records/PlayerRecords.gen.h"
#include "player/PlayerInfo.h"
#include "player/SelfPlayerInfo.h"
#include "ui/common/localization/Localization.h"
#include "ui/shared/UIBuySomething.h"
#include "util/time/UtilityTime.h"

namespace wendle {
namespace {

/// `to - from` in the server's 32-bit arithmetic: the difference wraps to 32 bits as the server's
/// does. Taken in 64 bits first and narrowed through the unsigned type, so a far-off or hostile
/// `expire_time` wraps instead of overflowing a signed int (undefined behaviour).
int32_t Left32(int64_t to, int64_t from) {
    const uint64_t diff = static_cast<uint64_t>(to) - static_cast<uint64_t>(from);
    // Narrowing keeps the low 32 bits and reads them as signed, so a moment already past comes out
    // negative: to 100 and from 160 give -60, to 190 and from 160 give 30. Callers can therefore
    // test the result against 1 or a number of seconds directly.
    return static_cast<int32_t>(static_cast<uint32_t>(diff));
}

// Looks the variable up in the player's own record at each call, so the callers see its present
// state. They must test the pointer, as a missing variable is an ordinary case here.
std::shared_ptr<CJsonVar> Var(const std::string& name) {
    return SelfPlayerInfo::Instance()->GetPlayerInfo().GetVar(name);
}

// Hands both the request and the callback over by move. Every request built in this file leaves
// through here; only the battle itself goes through BattleMgr.
void Send(std::shared_ptr<CSTcpMsgReq> req, ActivityMgr::Callback callback) {
    auto msg = std::make_shared<CSTcpMsg>();
    msg->Req = std::move(req);
    GameConnector::SendMsg(std::move(msg), std::move(callback), false, true, false);
}

// Without a dialogs port nothing opens and `confirm` is dropped, so no purchase request can
// follow. The dialog data wants a callback taking a std::any, which the wrapping lambda accepts
// and ignores.
void OpenBuySomething(std::string desc, int64_t cost, int64_t timer, std::function<void()> confirm) {
    const auto dialogs = DialogsPort::Current();
    if (!dialogs) {
        return;
    }
    DialogContext context;
    context.customContex = std::make_shared<BuySomethingData>(
        std::string(), std::move(desc), cost, [confirm = std::move(confirm)](std::any) { confirm(); }, timer);
    dialogs->OpenUI("UIBuySomething", &context, false);
}

}  // namespace

// The mode number is part of the variable's name: battle type 20002 reads "arena_times_20002".
std::shared_ptr<CJsonVar> ActivityMgr::GetChallengeCount(int32_t battleType) const {
    return Var("arena_times_" + std::to_string(battleType));
}

std::shared_ptr<CJsonVar> ActivityMgr::GetArenaCD(int32_t battleType) const {
    return Var("arena_cd_" + std::to_string(battleType));
}

// Checks run in a fixed order: attempts, then cool-down, then the battle. Since the retry starts
// again from the top, a player with no attempts and a running cool-down is offered the attempt
// first and, once that is bought, the end of the cool-down.
void ActivityMgr::OnArenaBattle(int32_t battleType, int32_t activityType, int64_t playerId) {
    // Tries again after a purchase the server accepted; a refusal or a lost reply stops here.
    Callback retry = [battleType, activityType, playerId](const std::shared_ptr<CSTcpMsg>& reply) {
        if (reply && reply->Rsp && reply->Rsp->code == 0 && ActivityMgr::HasInstance()) {
            ActivityMgr::Instance()->OnArenaBattle(battleType, activityType, playerId);
        }
    };
    const std::shared_ptr<CJsonVar> attempts = GetChallengeCount(battleType);
    // Only a variable that exists and is below 1 blocks; a mode without an attempts variable goes
    // on to the cool-down check.
    if (attempts && attempts->value < 1) {
        OnBuyChallenge(battleType, activityType, std::move(retry));
        return;
    }
    const std::shared_ptr<CJsonVar> cooldown = GetArenaCD(battleType);
    // The test for an expiry above 0 must come first, because Left32 wraps: with expiry 0 and a
    // server time of 2200000000 the difference would read as 2094967296 seconds left. A cool-down
    // with exactly 0 seconds left no longer blocks.
    if (cooldown && cooldown->expire_time > 0 && Left32(cooldown->expire_time, Utility::GetServerTime()) >= 1) {
        OnBuyArenaCD(battleType, std::move(retry), 0);
        return;
    }
    const auto mode = static_cast<EBattleGroupType>(battleType);
    BattleMgr::Instance()->ReqEnterBattle(playerId, mode, false, "", 0, 0);
    PlatformBridge::Instance()->SetEvent(
        "arenaBattle", std::vector<std::pair<std::string, std::string>>{{"bType", std::string(ToString(mode))}});
}

// The two numbers have separate uses: `activityType` finds the config holding the price,
// `battleType` is what the request carries. When the config is missing or credits are short, the
// method ends without calling `callback`.
void ActivityMgr::OnBuyChallenge(int32_t battleType, int32_t activityType, Callback callback) {
    const JCActivityData* config = GetConfigFromType(activityType);
    if (!config) {
        return;
    }
    const int32_t price = config->ChallengePrice();
    if (!Global::EnoughCredit(EType::TYPE_CREDIT, price)) {
        return;  // the check has told the player that credits are missing
    }
    // The price is used for the credit check and the dialog only; ReqBuyArenaTimes is given no
    // amount. The callback is kept inside the confirm action because the player answers after this
    // method has returned.
    OpenBuySomething(Localization::GetText("pk_t27", price), price, 0, [battleType, callback = std::move(callback)] {
        if (ActivityMgr::HasInstance()) {
            ActivityMgr::Instance()->ReqBuyArenaTimes(battleType, callback);
        }
    });
}

void ActivityMgr::OnBuyArenaCD(int32_t battleType, Callback callback, int32_t inputCost) {
    const std::shared_ptr<CJsonVar> cooldown = GetArenaCD(battleType);
    if (!cooldown) {
        return;
    }
    const int32_t left = Left32(cooldown->expire_time, Utility::GetServerTime());
    const int32_t freeTime = SelfPlayerInfo::Instance()->GetPlayerInfo().GetVipFreeTime();
    // A wait within the VIP free time is priced as 0 seconds, a longer one in full rather than by
    // its excess. With 300 free seconds, 300 left is priced as 0 and 301 left as 301.
    int64_t cost = Global::TimeToCredits(freeTime < left ? left : 0);
    std::string desc;
    int64_t timer = 0;
    // This mode ignores the time-based price and takes the number from the item row instead, 0
    // when there is no row. It is also the one branch that hands the dialog an expiry time; the
    // others leave the timer at 0.
    if (battleType == OresWarMgr::kStraddleMiningWarfare) {
        const JCItemData* price = OresWarMgr::Instance()->OccupyCDCost();
        cost = price ? price->number : 0;
        desc = Localization::GetText("mine_cooldown");
        timer = cooldown->expire_time;
    } else {
        // The caller's price has to replace the computed one before the text is built, since
        // "pk_t26" shows the cost.
        if (battleType == 53) {
            cost = inputCost;
        }
        desc = Localization::GetText("pk_t26", cost);
    }
    // Tested on the final cost, after both mode overrides, so the sum checked is the sum the
    // dialog shows.
    if (!Global::EnoughCredit(EType::TYPE_CREDIT, cost)) {
        return;
    }
    OpenBuySomething(std::move(desc), cost, timer, [battleType, callback = std::move(callback)] {
        if (ActivityMgr::HasInstance()) {
            ActivityMgr::Instance()->ReqBuyArenaTime(battleType, callback);
        }
    });
}

// Easily confused with ReqBuyArenaTime below, one letter shorter: this one buys an attempt and
// serves OnBuyChallenge, the other ends the cool-down and serves OnBuyArenaCD.
void ActivityMgr::ReqBuyArenaTimes(int32_t battleType, Callback callback) {
    auto req = CSTcpMsgReq::Create<MsgReqBuyArenaTimes>();
    req->battleType = battleType;
    Send(std::move(req), std::move(callback));
}

void ActivityMgr::ReqBuyArenaTime(int32_t battleType, Callback callback) {
    auto req = CSTcpMsgReq::Create<MsgReqBuyArenaTime>();
    req->battleType = battleType;
    Send(std::move(req), std::move(callback));
}

void ActivityMgr::ReqReceiveOnlineGift(Callback callback) {
    Send(CSTcpMsgReq::Create<MsgReqReceiveOnlineGift>(), std::move(callback));
}

void ActivityMgr::ReqCDKExchange(const std::string& code, Callback callback) {
    auto req = CSTcpMsgReq::Create<MsgReqCDKExchange>();
    req->code = code;
    Send(std::move(req), std::move(callback));
}

void ActivityMgr::ReqOccupyStronghold(int32_t id, int32_t type, Callback callback) {
    auto req = CSTcpMsgReq::Create<MsgReqOccupyStronghold>();
    req->id = id;
    req->type = type;
    Send(std::move(req), std::move(callback));
}

void ActivityMgr::ReqGetTargetStrongholdRewards(int32_t id, Callback callback) {
    auto req = CSTcpMsgReq::Create<MsgReqGetTargetStrongholdRewards>();
    req->id = id;
    Send(std::move(req), std::move(callback));
}

bool ActivityMgr::CanShowQuibFace() {
    // Only the presence of the variable and of local row 3360 counts; neither one's content is
    // read. The day mark is merely tested here, so asking repeatedly does not use up the day's
    // showing.
    return Var("face_graph_20501") && GetLocalData(3360) &&
           !SelfPlayerInfo::Instance()->IsTodayDone(EDayOnceTimesType::Quib);
}

}  // namespace wendle
