// The battle passes' claim and purchase requests and the pop-ups of their replies.
#include "activities/PassRequests.h"

#include <string>
#include <utility>

#include "net/CSTcpMsg.h"
#include "net/CSTcpMsgReq.h"
#include "net/CSTcpMsgRsp.h"
#include "net/GameConnector.h"
#include "net/messages/ActivityMessages.gen.h"
#include "ui/common/localization/Localization.h"
#include "ui/framework/EMessageTipsStyle.h"
#include "ui/framework/UIPopupMessage.h"
#include "ui/framework/UIScreenLock.h"
#include "ui/shared/UIPopupReward.h"
#include "util/log/DebugLogger.h"

namespace wendle {

// Only adds the screen lock; removing it is the job of OnPurchaseReply, so the callback given as
// reply has to lead there.
void PassRequests::SendPurchase(int32_t id, std::function<void(const std::shared_ptr<CSTcpMsg>&)> reply) {
    auto req = CSTcpMsgReq::Create<MsgReqPurchaseBattlePass>();
    req->id = id;
    auto msg = std::make_shared<CSTcpMsg>();
    msg->Req = std::move(req);
    GameConnector::SendMsg(std::move(msg), std::move(reply), false, true, false);
    UIScreenLock::Add(kPurchase, kLockSeconds);
}

// Works like SendPurchase but under its own lock key, so the reply to a purchase does not release
// the lock of a claim, and the callback has to reach OnClaimReply.
void PassRequests::SendClaim(int32_t Passtype, int32_t PassLevel, int32_t RewardLevel,
                             std::function<void(const std::shared_ptr<CSTcpMsg>&)> reply) {
    auto req = CSTcpMsgReq::Create<MsgReqRecieveBattlePassRewards>();
    req->passType = Passtype;
    req->passLevel = PassLevel;
    req->rewardLevel = RewardLevel;
    auto msg = std::make_shared<CSTcpMsg>();
    msg->Req = std::move(req);
    GameConnector::SendMsg(std::move(msg), std::move(reply), false, true, false);
    UIScreenLock::Add(kClaim, kLockSeconds);
}

void PassRequests::OnPurchaseReply(const std::shared_ptr<CSTcpMsg>& msg) {
    // The lock goes first, before the message is examined, so that a null or failed reply also
    // frees the screen.
    UIScreenLock::Remove(kPurchase);
    if (msg && msg->Rsp && msg->Rsp->code == 0) {
        UIPopupMessage::Show(Localization::GetText("continue_purchase_buy_success"), EMessageTipsStyle::NORMAL);
    }
}

void PassRequests::OnClaimReply(const std::shared_ptr<CSTcpMsg>& msg, const std::vector<JCItemData>& awards) {
    UIScreenLock::Remove(kClaim);
    if (!msg || !msg->Rsp) {
        return;
    }
    // A failed claim ends here, before the reward pop-up, because the awards are only what the
    // caller expected and nothing was granted.
    if (msg->Rsp->code != 0) {
        DebugLogger::LogError("领取失败:" + std::to_string(msg->Rsp->code));
        return;
    }
    // The items come from the caller, not from the reply, so they must be collected from the rows
    // beforehand. An empty list skips the pop-up but not the message below.
    if (!awards.empty()) {
        UIPopupReward::Show(awards, EUIPopupRewardBgType::Blue, EUIPopupRewardType::None, nullptr, nullptr, 0, nullptr);
    }
    UIPopupMessage::Show(Localization::GetText("jihuoma_succeed"), EMessageTipsStyle::ERROR);
}

}  // namespace wendle
