// The alliance requests: one record per command, filled from the arguments and the loaded alliance, the
// rank and member guards, the screen locks and the values kept for the replies.
#include <utility>

#include "alliance/AllianceMgr.h"
#include "app/platform/PlatformBridge.h"
#include "net/CSTcpMsgReq.h"
#include "net/GameConnector.h"
#include "net/messages/AllianceMessages.gen.h"
#include "net/messages/AllianceWarMessages.gen.h"
#include "net/TcpNetwork.h"
#include "player/PlayerInfo.h"
#include "player/SelfPlayerInfo.h"
#include "ui/common/localization/Localization.h"
#include "ui/framework/EMessageTipsStyle.h"
#include "ui/framework/UIPopupMessage.h"
#include "ui/framework/UIScreenLock.h"

namespace wendle {

// Wraps the record in a new message, hands it to the game connection and then, when a lock key is
// given, blocks the screen under that key. kLockSeconds goes to both the network call and the
// screen lock, so changing it moves the two together. An empty key means no lock, which is how the
// requests that pass just a record behave: the player can press again before the reply comes.
void AllianceMgr::Send(std::shared_ptr<CSTcpMsgReq> req, std::string_view lock, CSTcpMsg::Callback callback) {
    auto msg = std::make_shared<CSTcpMsg>();
    msg->Req = std::move(req);
    GameConnector::Instance()->Network().Send(std::move(msg), std::move(callback), kLockSeconds, true);
    if (!lock.empty()) {
        UIScreenLock::Add(lock, kLockSeconds);
    }
}

// Works just for records that have both union_id and union_name. The two values are read when the
// request is built, so it names the alliance loaded at that moment. As the template body lives in
// this source file, code elsewhere cannot instantiate it for another record type.
template <class Req>
std::shared_ptr<Req> AllianceMgr::BaseReq() const {
    auto req = CSTcpMsgReq::Create<Req>();
    req->union_id = GetAllianceID();
    req->union_name = _allianceName;
    return req;
}

// Passes no callback, so the reply is not marked as one that belongs to a caller.
void AllianceMgr::ReqOwnAllianceInfo() { ReqAllianceInfo(GetAllianceID(), _allianceName); }

// Starts from a bare record rather than BaseReq: the name sent is the one chosen for the new
// alliance, not that of a loaded one.
void AllianceMgr::ReqCreatAlliance(const std::string& name, const std::string& desc, const std::string& pwd) {
    auto req = CSTcpMsgReq::Create<MsgReqAllianceCreate>();
    req->union_name = name;
    req->description = desc;
    req->password = pwd;
    Send(std::move(req));
}

void AllianceMgr::ReqJoin(const std::string& pwd, int64_t allianceID, const std::string& allianceName) {
    auto req = CSTcpMsgReq::Create<MsgReqAllianceJoin>();
    req->union_name = allianceName;
    req->password = pwd;
    req->union_id = allianceID;
    Send(std::move(req));
    // Reported as soon as the request is handed over, without waiting for the reply, so it counts
    // attempts to join and not successes. The vector is a flat key and value pair: for alliance 42
    // it holds "unionId", "42".
    PlatformBridge::Instance()->SetEvent("joinUnion", std::vector<std::string>{"unionId", std::to_string(allianceID)});
}

// Does nothing for a player outside an alliance. With the alliance record loaded, two or more
// members give the tip and stop the request, while a lone member passes. When no record is loaded
// the count is not checked here and the request is sent.
void AllianceMgr::ReqDisband() {
    if (!SelfPlayerInfo::Instance()->GetPlayerInfo().IsInUnion()) {
        return;
    }
    if (_allianceInfo && _allianceInfo->member.size() > 1) {
        UIPopupMessage::Show(Localization::GetText("not_disband_union"), EMessageTipsStyle::NORMAL);
        return;
    }
    Send(BaseReq<MsgReqAllianceDisband>());
}

void AllianceMgr::ReqExit() { Send(BaseReq<MsgReqAllianceExit>()); }

void AllianceMgr::ReqRecommendAlliance() { Send(CSTcpMsgReq::Create<MsgReqAllianceRecommend>()); }

void AllianceMgr::ReqSearchAlliance(const std::string& searchInfo) {
    auto req = CSTcpMsgReq::Create<MsgReqAllianceSearch>();
    req->Name = searchInfo;
    Send(std::move(req));
}

// Serves both the own alliance and foreign ones, so the id and name come from the arguments and
// not from the loaded alliance.
void AllianceMgr::ReqAllianceInfo(int64_t allianceID, const std::string& allianceName, CSTcpMsg::Callback callback) {
    auto req = CSTcpMsgReq::Create<MsgReqAllianceInfo>();
    req->union_name = allianceName;
    req->union_id = allianceID;
    // An empty callback has to stay empty: wrapped, it would become a callable that throws
    // std::bad_function_call when the reply arrives, and the reply would be marked although nobody
    // asked for it.
    if (callback) {
        // The connection hands a reply to its callback and then to the event bus: the event that follows the
        // callback is marked, so a reply the caller asked for never loads the record.
        callback = [callback = std::move(callback)](const std::shared_ptr<CSTcpMsg>& reply) {
            if (HasInstance()) {  // the manager may be gone by the time a late reply comes
                Instance()->_infoReplyToCaller = true;
            }
            // Runs after the mark is set and also when the manager is gone, so the caller gets the
            // reply in both cases. The lambda captures no manager pointer but looks the instance
            // up when the reply comes.
            callback(reply);
        };
    }
    Send(std::move(req), {}, std::move(callback));
}

void AllianceMgr::ReqChangeFlag(int64_t flagIndex) {
    auto req = BaseReq<MsgReqAllianceFlag>();
    req->flag = flagIndex;
    Send(std::move(req));
}

void AllianceMgr::ReqGiftInfo() { Send(BaseReq<MsgReqAllianceGifts>()); }

void AllianceMgr::ReqGetGift(int64_t giftID) {
    auto req = BaseReq<MsgReqAllianceGetGift>();
    req->gift_id = giftID;
    // Set before the send, so the id is in place whenever the reply is handled. There is one slot:
    // a later call replaces the id.
    _getGiftID = giftID;
    Send(std::move(req), "union.DrawGift");
}

void AllianceMgr::ReqClearGift(int64_t giftID) {
    auto req = BaseReq<MsgReqAllianceClearGift>();
    req->gift_id = giftID;
    Send(std::move(req), "union.ClearGift");
}

void AllianceMgr::ReqClearAllGift() { Send(BaseReq<MsgReqAllianceClearAllGift>(), "union.ClearGiftAll"); }

void AllianceMgr::ReqMessage(int64_t allianceID, const std::string& allianceName) {
    auto req = CSTcpMsgReq::Create<MsgReqAllianceMessage>();
    req->union_name = allianceName;
    req->union_id = allianceID;
    Send(std::move(req));
}

// Takes the target alliance from the arguments, as ReqMessage does, so the message need not go to
// the player's own alliance.
void AllianceMgr::SendMeesage(int64_t allianceID, const std::string& allianceName, const std::string& message) {
    auto req = CSTcpMsgReq::Create<MsgReqAllianceMessageSend>();
    req->message = message;
    req->union_name = allianceName;
    req->union_id = allianceID;
    Send(std::move(req), "union.Message");
}

void AllianceMgr::ReqStateInfo() { Send(BaseReq<MsgReqAllianceState>()); }

// The record carries the password alone, with no alliance id or name, unlike the commands built on
// BaseReq. ReqChangeDesc works the same way.
void AllianceMgr::ReqChangePwd(const std::string& pwd) {
    auto req = CSTcpMsgReq::Create<MsgReqAllianceChangePwd>();
    req->password = pwd;
    Send(std::move(req), "union.ChangePass");
}

void AllianceMgr::ReqChangeDesc(const std::string& desc) {
    auto req = CSTcpMsgReq::Create<MsgReqAllianceChangeDesc>();
    req->description = desc;
    Send(std::move(req), "union.ChangeDesc");
}

void AllianceMgr::ReqChangeCommander(int64_t targetID) {
    auto req = BaseReq<MsgReqAllianceChangeCommander>();
    req->target_player_id = targetID;
    Send(std::move(req));
}

void AllianceMgr::ReqKickMember(int64_t targetID) {
    auto req = BaseReq<MsgReqAllianceKick>();
    req->target_player_id = targetID;
    Send(std::move(req));
}

void AllianceMgr::ReqRankUp(int64_t targetID) {
    auto req = BaseReq<MsgReqAllianceRankUp>();
    req->target_player_id = targetID;
    // Shared with ReqRankDown: it holds the target of whichever rank request was made last.
    // Neither request locks the screen, so a second one made before the first reply overwrites it.
    _rankChangePlayerID = targetID;
    Send(std::move(req));
}

void AllianceMgr::ReqRankDown(int64_t targetID) {
    auto req = BaseReq<MsgReqAllianceRankDown>();
    req->target_player_id = targetID;
    _rankChangePlayerID = targetID;
    Send(std::move(req));
}

// The target comes last here but first in ReqSupply. Integer types convert to one another
// silently, so a call with the arguments in the wrong order still compiles.
void AllianceMgr::ReqAllocateRes(int32_t r1, int32_t r2, int32_t r5, int64_t targetID) {
    auto req = BaseReq<MsgReqAllianceAllocateRes>();
    req->target_player_id = targetID;
    req->r1 = r1;
    req->r2 = r2;
    req->r5 = r5;
    Send(std::move(req), "union.AllocateResources");
}

// Five int32_t arguments in a row: the compiler cannot notice a swap, and credit comes last here
// although it is filled in before the amounts.
void AllianceMgr::ReqContribution(int32_t type, int32_t r1, int32_t r2, int32_t r5, int32_t credit) {
    auto req = BaseReq<MsgReqAllianceContribution>();
    req->type = type;
    req->credit = credit;
    req->r1 = r1;
    req->r2 = r2;
    req->r5 = r5;
    Send(std::move(req), "union.Contribution");
}

void AllianceMgr::ReaWorship(int64_t target, int32_t type) {
    auto req = BaseReq<MsgReqAllianceWorship>();
    req->worship_type = type;
    req->target_player_id = target;
    Send(std::move(req), "union.Worship");
}

void AllianceMgr::ReqSupply(int64_t target, int32_t r1, int32_t r2, int32_t r5) {
    auto req = BaseReq<MsgReqAllianceSupply>();
    req->target_player_id = target;
    req->r1 = r1;
    req->r2 = r2;
    req->r5 = r5;
    Send(std::move(req), "union.SupportAllies");
}

// Sends the shop request for one group; it is not a general configuration query, whatever the name
// suggests.
void AllianceMgr::ReqServerConfig(int32_t groupID) {
    auto req = BaseReq<MsgReqAllianceShop>();
    req->group = groupID;
    Send(std::move(req));
}

void AllianceMgr::ReqBuyGoods(int32_t goodsID, const std::string& goodsName) {
    auto req = BaseReq<MsgReqAllianceBuy>();
    req->goodsId = goodsID;
    // Holds the goods' name, not the number that went into the request.
    _buyGoodsID = goodsName;
    Send(std::move(req));
}

// A rank equal to kEditorRank passes and a lower one returns silently, with no tip. The other
// editing and building requests repeat this test, so a change to the rule has to be made in each
// of them.
void AllianceMgr::ReqEnterEditing() {
    if (GetMineAllianceRank() < kEditorRank) {
        return;
    }
    Send(BaseReq<MsgReqAllianceEnterEditing>());
}

void AllianceMgr::ReqExitEditing() {
    if (GetMineAllianceRank() < kEditorRank) {
        return;
    }
    Send(BaseReq<MsgReqAllianceExitEditing>());
}

void AllianceMgr::ReqBuildingUpgrade(int64_t buildingID) {
    if (GetMineAllianceRank() < kEditorRank) {
        return;
    }
    auto req = BaseReq<MsgReqAllianceBuildingUpgrade>();
    req->building_id = buildingID;
    Send(std::move(req));
}

void AllianceMgr::ReqBuildingAcc(int64_t buildingID) {
    if (GetMineAllianceRank() < kEditorRank) {
        return;
    }
    auto req = BaseReq<MsgReqAllianceUpgradeAcc>();
    req->building_id = buildingID;
    Send(std::move(req));
}

void AllianceMgr::ReqBuildingCancel(int64_t buildingID) {
    if (GetMineAllianceRank() < kEditorRank) {
        return;
    }
    auto req = BaseReq<MsgReqAllianceBuildingCancel>();
    req->building_id = buildingID;
    Send(std::move(req));
}

// Converts to server points and leaves the rank test to ReqMoveBuildingPoints, so both ways of
// moving buildings pass the same guard.
void AllianceMgr::ReqMoveBuilding(const std::vector<AllianceBuildingMove>& buildData) {
    std::vector<AllianceBuildingMoveData> points;
    points.reserve(buildData.size());
    for (const AllianceBuildingMove& b : buildData) {
        AllianceBuildingMoveData p;
        p.id = b.id;
        p.x = b.x;
        // A y of 5 is sent as -5. The cast comes before the minus, so the negation is done in 64
        // bits.
        p.y = -static_cast<int64_t>(b.y);  // the server's y axis runs the other way
        points.push_back(p);
    }
    ReqMoveBuildingPoints(points);
}

// Takes points already in server coordinates and does not flip y again.
void AllianceMgr::ReqMoveBuildingPoints(const std::vector<AllianceBuildingMoveData>& points) {
    if (GetMineAllianceRank() < kEditorRank) {
        return;
    }
    auto req = BaseReq<MsgReqAllianceBuildingMove>();
    // The list is created before the loop, so an empty input sends an empty list and not a null
    // one. Each point is copied into its own shared object and the caller's vector is not
    // referenced afterwards.
    req->build_points = std::make_shared<std::vector<std::shared_ptr<AllianceBuildingMoveData>>>();
    for (const AllianceBuildingMoveData& p : points) {
        req->build_points->push_back(std::make_shared<AllianceBuildingMoveData>(p));
    }
    Send(std::move(req));
}

// The reverse of the editing guard: just the leader is turned away, silently, and lower ranks
// pass.
void AllianceMgr::ReqImpeach() {
    if (GetMineAllianceRank() == kLeaderRank) {
        return;
    }
    Send(BaseReq<MsgReqAllianceImpeach>());
}

void AllianceMgr::ReqStoreLog() { Send(BaseReq<MsgReqAllianceStoreLog>()); }

void AllianceMgr::ReqInviteMember(const std::string& inviteMsg) {
    auto req = CSTcpMsgReq::Create<MsgReqAllianceInviteMember>();
    req->message = inviteMsg;
    Send(std::move(req));
}

void AllianceMgr::ReqReinforcements(const std::string& sendMsg) {
    auto req = CSTcpMsgReq::Create<MsgReqAllianceReinforcements>();
    req->message = sendMsg;
    Send(std::move(req));
}

void AllianceMgr::ReqSendReinforcements(int64_t target, const eng::OrderedMap<int64_t, int32_t>& units) {
    auto req = CSTcpMsgReq::Create<MsgReqAllianceSendReinforcements>();
    // A copy of the caller's map, so the screen may go on changing its selection after the call.
    req->units = std::make_shared<eng::OrderedMap<int64_t, int32_t>>(units);
    req->player_id = target;
    Send(std::move(req), "union.SendReinforcements");
}

void AllianceMgr::ReqShareBattleLog(const std::string& id, const std::string& message) {
    auto req = CSTcpMsgReq::Create<MsgReqShareBattleLog>();
    req->id = id;
    req->message = message;
    Send(std::move(req), "game.shareBattleLog");
}

}  // namespace wendle
