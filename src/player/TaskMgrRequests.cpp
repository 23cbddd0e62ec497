// The task manager's requests to the server (quality refresh, reward claims), their replies, and its port.
#include <memory>
#include <utility>

#include "app/Global.h"
#include "app/ports/SessionMgrPorts.h"
#include "events/catalog/CEvent.h"
#include "events/catalog/CMessageEvent.h"
#include "events/CEventManager.h"
#include "net/CSTcpMsgReq.h"
#include "net/CSTcpMsgRsp.h"
#include "net/GameConnector.h"
#include "net/messages/SocialMessages.gen.h"
#include "player/PlayerInfo.h"
#include "player/SelfPlayerInfo.h"
#include "player/TaskMgr.h"
#include "ui/common/localization/Localization.h"
#include "ui/common/Util.h"
#include "ui/framework/EMessageTipsStyle.h"
#include "ui/framework/UIPopupMessage.h"
#include "ui/framework/UIPopupTips.h"

namespace wendle {
namespace {

// Sent as the group of the quality refresh only; a group claim gets its group from the caller.
constexpr int32_t kDailyGroup = 2;

/// The game flow's view of the manager: the hall builds and recounts, the logout clears.
class TaskService final : public TaskMgrPort {
public:
    // Each call looks the manager up afresh, so the installed port keeps no pointer to it and has
    // no state of its own.
    void Clear() override { TaskMgr::Instance()->Clear(); }
    void InitConfig() override { TaskMgr::Instance()->InitConfig(); }
    void UpdateFestivalRedDot() override { TaskMgr::Instance()->UpdateFestivalRedDot(); }
    bool CanShowDefendTargetFace() override { return TaskMgr::Instance()->CanShowDefendTargetFace(); }
};

}  // namespace

void TaskMgr::InstallPort() { TaskMgrPort::Install(std::make_shared<TaskService>()); }

// Replies arrive as events and not through the request's callback, so a request sent before this
// has run gets no handling here. The handlers capture this and are registered under it as owner,
// so they must be unregistered before the manager goes away.
void TaskMgr::SubscribeReplies() {
    CEventManager::RegEventHandler<CMessageEvent::MsgEventUpgradeTaskQua>(
        this, [this](const EventSender&, const CMessageEvent::MsgEventUpgradeTaskQua& e) { _OnUpgradeTaskQua(e.msg); });
    CEventManager::RegEventHandler<CMessageEvent::MsgEventReceiveQuestReward>(
        this, [this](const EventSender&, const CMessageEvent::MsgEventReceiveQuestReward& e) {
            _OnReceiveQuestReward(e.msg);
        });
    CEventManager::RegEventHandler<CMessageEvent::MsgEventReceiveQuestsReward>(
        this, [this](const EventSender&, const CMessageEvent::MsgEventReceiveQuestsReward& e) {
            _OnReceiveQuestsReward(e.msg);
        });
}

// No repeat while one waits, the time-out on, no automatic error handling: the replies below handle the codes.
void TaskMgr::SendRequest(std::shared_ptr<CSTcpMsgReq> req, CSTcpMsg::Callback call) {
    auto msg = std::make_shared<CSTcpMsg>();
    msg->Req = std::move(req);
    // A set sender_ takes the message in place of the connector and returns at once. It receives
    // only the message and the callback, not the three flags passed below.
    if (sender_) {
        sender_(std::move(msg), std::move(call));
        return;
    }
    GameConnector::SendMsg(std::move(msg), std::move(call), false, true, false);
}

// Checks the balance locally before anything is sent. With a price of 50 and a count of 3 a single
// refresh needs 150: a balance of 149 opens the credit dialog and sends nothing, while exactly 150
// goes through. No credits are deducted here.
void TaskMgr::ReqUpgradeTaskQua(bool bAll) {
    const int64_t credits = SelfPlayerInfo::Instance()->GetPlayerInfo().TotalCredits();
    // One refresh checks the whole product, not the fee capped for display.
    const int64_t need = bAll ? GetRefreshTaskFee(true) : static_cast<int64_t>(UpgradeDailyQuest) * _onceRefreshCnt;
    if (credits < need) {
        Global::ShowNotEnoughCredit(nullptr);  // its first button opens the payment page
        return;
    }
    auto req = CSTcpMsgReq::Create<MsgReqUpgradeTaskQua>();
    req->groupId = kDailyGroup;
    req->completedMaxQuality = bAll;
    // The empty callback is enough, because _OnUpgradeTaskQua picks up the reply from its event.
    SendRequest(std::move(req), {});
}

void TaskMgr::ReqReceiveQuestReward(int32_t questId, CSTcpMsg::Callback call, bool bShowAwdTips) {
    // Both fields are kept for _OnReceiveQuestReward, which reads them when the reply arrives.
    // They must be set before sending, and there is one pair for the manager, so a later claim
    // overwrites them.
    _curRewardTaskId = questId;
    _bShowQuestAwdTips = bShowAwdTips;
    auto req = CSTcpMsgReq::Create<MsgReqReceiveQuestReward>();
    req->questId = questId;
    SendRequest(std::move(req), std::move(call));
}

// Unlike the single claim this one records nothing, since its reply handler needs neither the
// group nor a display choice.
void TaskMgr::ReqReceiveQuestsReward(int32_t groupID, CSTcpMsg::Callback call) {
    auto req = CSTcpMsgReq::Create<MsgReqReceiveQuestsReward>();
    req->group = groupID;
    SendRequest(std::move(req), std::move(call));
}

void TaskMgr::_OnUpgradeTaskQua(const std::shared_ptr<CSTcpMsg>& msg) {
    auto rsp = msg ? msg->RspAs<MsgRspUpgradeTaskQua>() : nullptr;
    // A missing reply, a nonzero code or an empty body ends here without a tip or an update event.
    // The claim handlers below show the code instead.
    if (!rsp || rsp->code != 0 || !rsp->data) {
        return;
    }
    UIPopupTips::Show(
        Localization::GetText(rsp->data->completedMaxQuality ? "daily_full_completed" : "daily_refresh_suc"), 0);
    CEventManager::FireEvent(EventSender(this), CEvent::TaskUpdate(true));
}

// Handles the reply to a single claim. An absent reply returns before the reset at the end, while
// an error code and a success both reach it.
void TaskMgr::_OnReceiveQuestReward(const std::shared_ptr<CSTcpMsg>& msg) {
    if (!msg || !msg->Rsp) {
        return;
    }
    if (msg->Rsp->code != 0) {
        UIPopupTips::ShowNetErrorCode(msg->Rsp->code);
    } else if (auto rsp = msg->RspAs<MsgRspReceiveQuestReward>(); rsp && rsp->data) {
        // The reward list appears only if the caller of ReqReceiveQuestReward asked for it; the
        // short success tip below is decided separately.
        if (_bShowQuestAwdTips) {
            UIPopupMessage::Show(Util::GetRewardStr(&rsp->data->rewards), EMessageTipsStyle::AWARD);
        }
        // The tip is held back in one case: the claimed quest is the final defend-target one and
        // defendTargetFinish_ is not set. For other quests the flag makes no difference.
        if (_curRewardTaskId != DefendTargetFinalTaskID || defendTargetFinish_) {
            UIPopupTips::ShowLocalized("continue_purchase_gift_success", 0);
        }
        CEventManager::FireEvent(EventSender(this), CEvent::TaskUpdate(false));
    }
    // Stays last because the condition above still reads defendTargetFinish_, and outside the else
    // branch so that a refused claim resets too.
    DefendTargetReset();
}

void TaskMgr::_OnReceiveQuestsReward(const std::shared_ptr<CSTcpMsg>& msg) {
    if (!msg || !msg->Rsp) {
        return;
    }
    if (msg->Rsp->code != 0) {
        UIPopupTips::ShowNetErrorCode(msg->Rsp->code);
        return;
    }
    // A zero code with a body of another type or no data passes silently: no tip and no update
    // event.
    if (auto rsp = msg->RspAs<MsgRspReceiveQuestsReward>(); rsp && rsp->data) {
        UIPopupTips::ShowLocalized("continue_purchase_gift_success", 0);
        CEventManager::FireEvent(EventSender(this), CEvent::TaskUpdate(false));
    }
}

}  // namespace wendle
