// The alliance-war requests and their replies: each reply releases its request's lock first, logs a lost or
// empty reply, shows a refusal's code and then applies what it carries.
#include <string>
#include <string_view>
#include <utility>

#include "alliance/AllianceMgr.h"
#include "alliance/AllianceWarMgr.h"
#include "engine/core/Log.h"
#include "events/catalog/CEvent.h"
#include "events/catalog/CMessageEvent.h"
#include "events/CEventManager.h"
#include "net/CSTcpMsg.h"
#include "net/CSTcpMsgReq.h"
#include "net/GameConnector.h"
#include "net/messages/AllianceWarMessages.gen.h"
#include "net/records/AllianceRecords.gen.h"
#include "ui/common/localization/Localization.h"
#include "ui/framework/EMessageTipsStyle.h"
#include "ui/framework/UIPopupMessage.h"
#include "ui/framework/UIPopupTips.h"
#include "ui/framework/UIScreenLock.h"

namespace wendle {

namespace {

// Wraps `req` in its envelope and hands it to the connector. An empty `lock` means no screen lock.
// Otherwise the reply handler must pass the same key to `Checked`, because that is where the lock
// is released.
void Send(std::shared_ptr<CSTcpMsgReq> req, std::string_view lock = {}) {
    auto msg = std::make_shared<CSTcpMsg>();
    msg->Req = std::move(req);
    if (!lock.empty()) {
        // Taken before the send: a request failed within the send runs its reply handler at once.
        UIScreenLock::Add(lock, AllianceWarMgr::kLockSeconds);
    }
    GameConnector::SendMsg(std::move(msg), {}, false, true, false);
}

/// The common steps of a reply: the lock released, the lost and the empty reply logged, the refusal's code
/// shown. True when the reply succeeded.
bool Checked(const std::shared_ptr<CSTcpMsg>& msg, std::string_view name, std::string_view lock = {}) {
    // Released before the first return, so a lost, empty or refused reply frees the screen just as
    // a good one does.
    if (!lock.empty()) {
        UIScreenLock::Remove(lock);
    }
    // A null message is the lost reply, logged as "Out". A message without a response is the empty
    // one, logged as "Error".
    if (!msg) {
        eng::Logger::Write(eng::LogType::Log, "Req " + std::string(name) + " Out");
        return false;
    }
    if (!msg->Rsp) {
        eng::Logger::Write(eng::LogType::Log, "Req " + std::string(name) + " Error");
        return false;
    }
    if (msg->Rsp->code != 0) {
        UIPopupTips::ShowNetMsgCode(msg->Rsp->code);
        return false;
    }
    // Success here means a response with code 0. Its type has not been looked at, so the handlers
    // still test `RspAs` before they act on it.
    return true;
}

void Fire(const void* sender, const auto& e) { CEventManager::FireEvent(EventSender(sender), e); }

// Takes a localization key, not the text itself.
void Idle(std::string_view key) { UIPopupMessage::Show(Localization::GetText(key), EMessageTipsStyle::IDLE); }

// `E` appears in no parameter, so it has to be named at the call. The lambda keeps the bare `mgr`
// pointer, so the registration must end before the manager does.
template <class E>
void OnMsg(AllianceWarMgr* mgr, void (AllianceWarMgr::*handler)(const std::shared_ptr<CSTcpMsg>&)) {
    CEventManager::RegEventHandler<E>(mgr, [mgr, handler](const EventSender&, const E& e) { (mgr->*handler)(e.msg); });
}

}  // namespace

// Ties the reply events to their handlers. Without its line here a reply would not reach
// `Checked`, and that request's screen lock would not be released by it.
void AllianceWarMgr::InitEvent() {
    CEventManager::RegEventHandler<CEvent::LogoutEvent>(
        this, [this](const EventSender&, const CEvent::LogoutEvent&) { OnLogoutEvent(); });
    // The names cross: `AllianceWarJoin` answers `ReqChangeNum`, while `AllianceWarSelfJoin` two
    // lines below answers `ReqJoin`.
    OnMsg<CMessageEvent::MsgEventAllianceWarJoin>(this, &AllianceWarMgr::RspChangeNum);
    OnMsg<CMessageEvent::MsgEventAllianceWarMap>(this, &AllianceWarMgr::RspWarMap);
    OnMsg<CMessageEvent::MsgEventAllianceWarSelfJoin>(this, &AllianceWarMgr::RspWarJoin);
    OnMsg<CMessageEvent::MsgEventAllianceWarSelectMember>(this, &AllianceWarMgr::RspWarSelectMember);
    OnMsg<CMessageEvent::MsgEventAllianceWarRemoveMember>(this, &AllianceWarMgr::RspWarRemoveMember);
    OnMsg<CMessageEvent::MsgEventAllianceWarLock>(this, &AllianceWarMgr::RspWarLock);
    OnMsg<CMessageEvent::MsgEventAllianceWarAssignResources>(this, &AllianceWarMgr::RspAssignResources);
    OnMsg<CMessageEvent::MsgEventAllianceWarCampaignStats>(this, &AllianceWarMgr::RspCampaignStats);
    OnMsg<CMessageEvent::MsgEventAllianceWarEndLog>(this, &AllianceWarMgr::RspEndLog);
}

// Despite being a query by form, it also shows the tip, so a caller that gets true just returns.
// Callers ask before they build the request, which means a refusal takes no screen lock and sends
// nothing.
bool AllianceWarMgr::RefusedWhileLocked() const {
    if (!IsLockedJoin()) {
        return false;
    }
    UIPopupTips::Show(Localization::GetText("ui_alliance_war_102"));
    return true;
}

// ---- requests ----

void AllianceWarMgr::ReqChangeNum(int32_t changeNum) {
    if (RefusedWhileLocked()) {
        return;
    }
    auto req = CSTcpMsgReq::Create<MsgReqAllianceWarJoin>();
    req->number = changeNum;
    Send(std::move(req), kChangeNumLock);
}

void AllianceWarMgr::ReqJoin() {
    if (RefusedWhileLocked()) {
        return;
    }
    Send(CSTcpMsgReq::Create<MsgReqAllianceWarSelfJoin>(), kSelfJoinLock);
}

// Selecting and removing carry the same single field but use separate lock keys, so the reply to
// one does not release the lock of the other.
void AllianceWarMgr::ReqSelectMember(int64_t userID) {
    if (RefusedWhileLocked()) {
        return;
    }
    auto req = CSTcpMsgReq::Create<MsgReqAllianceWarSelectMember>();
    req->targetID = userID;
    Send(std::move(req), kSelectMemberLock);
}

void AllianceWarMgr::ReqRemoveMember(int64_t userID) {
    if (RefusedWhileLocked()) {
        return;
    }
    auto req = CSTcpMsgReq::Create<MsgReqAllianceWarRemoveMember>();
    req->targetID = userID;
    Send(std::move(req), kRemoveMemberLock);
}

// `RefusedWhileLocked` is not asked here, so the request goes out whether or not the list is
// locked. `RspWarLock` accordingly has a text for either state.
void AllianceWarMgr::ReqLockPerson() {
    if (!_svrData) {
        // The lock carries the record's member count: without a record there is no list to lock.
        eng::Logger::Write(eng::LogType::Warning, "AllianceWarMgr: no war record, the battle list lock is not sent");
        return;
    }
    auto req = CSTcpMsgReq::Create<MsgReqAllianceWarLock>();
    req->number = BattleNum();
    Send(std::move(req), kLockPersonLock);
}

// Works while the battle list is locked too, since the join lock is not consulted.
void AllianceWarMgr::ReqAssignResources(int64_t userID, int64_t propID, int32_t number) {
    auto req = CSTcpMsgReq::Create<MsgReqAllianceWarAssignResources>();
    req->number = number;
    req->prop_id = propID;
    req->targetID = userID;
    Send(std::move(req), kAssignResourcesLock);
}

void AllianceWarMgr::ReqCampaignStats(int32_t campaignCycle) {
    auto req = CSTcpMsgReq::Create<MsgReqAllianceWarCampaignStats>();
    req->campaignCycle = campaignCycle;
    // The caller picks the cycle only; the alliance is the player's own, read at the moment of
    // sending.
    req->unionId = AllianceMgr::Instance()->GetAllianceID();
    Send(std::move(req), kCampaignStatsLock);
}

void AllianceWarMgr::ReqEndLog() { Send(CSTcpMsgReq::Create<MsgReqAllianceWarEndLog>(), kEndLogLock); }

void AllianceWarMgr::ReqUnionMap(int32_t campaignCycle) {
    auto req = CSTcpMsgReq::Create<MsgReqAllianceWarMap>();
    req->campaignCycle = campaignCycle;
    Send(std::move(req));  // no lock: the screens stay usable while the map loads
}

// ---- replies ----

void AllianceWarMgr::RspChangeNum(const std::shared_ptr<CSTcpMsg>& msg) {
    // The order of the two tests matters. `Checked` must run first to release the lock and to
    // prove `msg` non-null; with a null `msg` it returns false and `RspAs` is never reached.
    if (Checked(msg, "ChangeNum", kChangeNumLock) && msg->RspAs<MsgRspAllianceWarJoin>()) {
        // The event carries nothing from the reply. Listeners learn that something changed and
        // have to read the new state elsewhere.
        Fire(this, CEvent::AllianceWarJoin());
    }
}

void AllianceWarMgr::RspWarJoin(const std::shared_ptr<CSTcpMsg>& msg) {
    if (Checked(msg, "AllianceWarSelfJoin", kSelfJoinLock) && msg->RspAs<MsgRspAllianceWarSelfJoin>()) {
        // Joining, selecting and removing all end in this same event, so a listener cannot tell
        // from it which of the three took place.
        Fire(this, CEvent::AllianceWarMemberChange());
    }
}

void AllianceWarMgr::RspWarSelectMember(const std::shared_ptr<CSTcpMsg>& msg) {
    if (Checked(msg, "SelectMember", kSelectMemberLock) && msg->RspAs<MsgRspAllianceWarSelectMember>()) {
        Fire(this, CEvent::AllianceWarMemberChange());
    }
}

void AllianceWarMgr::RspWarRemoveMember(const std::shared_ptr<CSTcpMsg>& msg) {
    if (Checked(msg, "RemoveMember", kRemoveMemberLock) && msg->RspAs<MsgRspAllianceWarRemoveMember>()) {
        Fire(this, CEvent::AllianceWarMemberChange());
    }
}

void AllianceWarMgr::RspWarLock(const std::shared_ptr<CSTcpMsg>& msg) {
    // `||` keeps the same order as the `&&` handlers: the lock is released first, and `RspAs` is
    // evaluated only on a message that passed.
    if (!Checked(msg, "AllianceWarLock", kLockPersonLock) || !msg->RspAs<MsgRspAllianceWarLock>()) {
        return;
    }
    // The record held now decides: one pushed before the reply carries the server's new state.
    Idle(IsLockedJoin() ? "ui_alliance_war_105" : "ui_alliance_war_106");
    Fire(this, CEvent::AllianceWarLock());
}

void AllianceWarMgr::RspAssignResources(const std::shared_ptr<CSTcpMsg>& msg) {
    if (!Checked(msg, "AssignResources", kAssignResourcesLock) || !msg->RspAs<MsgRspAllianceWarAssignResources>()) {
        return;
    }
    Idle("ui_alliance_war_115");
    Fire(this, CEvent::AllianceWarAssignResources());
}

void AllianceWarMgr::RspCampaignStats(const std::shared_ptr<CSTcpMsg>& msg) {
    if (!Checked(msg, "CampaignStats", kCampaignStatsLock)) {
        return;
    }
    const auto rsp = msg->RspAs<MsgRspAllianceWarCampaignStats>();
    if (!rsp) {
        return;
    }
    CEvent::AllianceWarCampaignStats e;
    // Both lists are created before the data is looked at, so listeners get empty lists rather
    // than null ones when the reply has no data.
    e.battle_logs = std::make_shared<std::vector<std::shared_ptr<CJsonBattleLog>>>();
    e.campaignResult = std::make_shared<std::vector<std::shared_ptr<CJsonAllianceCampaignResult>>>();
    if (rsp->data) {
        e.uncertain = rsp->data->uncertain;
        *e.battle_logs = rsp->data->battle_logs;
        *e.campaignResult = rsp->data->campaignResult;
    }
    auto& results = *e.campaignResult;
    // Only a pair of own and rival results is shown from the other side; any other count passes as it came.
    if (results.size() == 2 && results[0] && results[1]) {
        // Only stars and damage change places; the other fields stay. With 3 stars and 80 damage
        // first and 1 star and 40 second, the first entry ends with 1 and 40, the second with 3
        // and 80. The list copy shares its entries with the reply, so the reply's records change
        // as well and the swap must run once per reply.
        std::swap(results[0]->star, results[1]->star);
        std::swap(results[0]->damage, results[1]->damage);
    }
    Fire(this, e);
}

// Follows the same path as the campaign statistics, but the results go out as they came, without
// the swap of stars and damage.
void AllianceWarMgr::RspEndLog(const std::shared_ptr<CSTcpMsg>& msg) {
    if (!Checked(msg, "EndLog", kEndLogLock)) {
        return;
    }
    const auto rsp = msg->RspAs<MsgRspAllianceWarEndLog>();
    if (!rsp) {
        return;
    }
    CEvent::AllianceWarEndLog e;
    e.campaignResult = std::make_shared<std::vector<std::shared_ptr<CJsonAllianceCampaignResult>>>();
    if (rsp->data) {
        *e.campaignResult = rsp->data->campaignResult;
    }
    Fire(this, e);
}

void AllianceWarMgr::RspWarMap(const std::shared_ptr<CSTcpMsg>& msg) {
    // No key is passed because `ReqUnionMap` takes no lock.
    if (!Checked(msg, "WarMap")) {
        return;
    }
    const auto rsp = msg->RspAs<MsgRspAllianceWarMap>();
    if (!rsp) {
        return;
    }
    // A reply without data still counts: `InitMapData` then gets null. The event follows it, so
    // listeners run after the map data has been handled.
    InitMapData(rsp->data ? &rsp->data->warMap : nullptr);
    CEventManager::FireEvent(EventSender(this), CEvent::AllianceWarMap());
}

}  // namespace wendle
