// The alliance-war requests and their replies: each reply releases its request's lock first, logs a lost or
// empty reply, shows a refusal's code and then applies what it carries.
#include <string>
#include <string_view>
#include <utility>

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
#include "ui/framework/UIPopupTips.h"
#include "ui/framework/UIScreenLock.h"

namespace wendle {

namespace {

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
    if (!lock.empty()) {
        UIScreenLock::Remove(lock);
    }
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
    return true;
}

template <class E>
void OnMsg(AllianceWarMgr* mgr, void (AllianceWarMgr::*handler)(const std::shared_ptr<CSTcpMsg>&)) {
    CEventManager::RegEventHandler<E>(mgr, [mgr, handler](const EventSender&, const E& e) { (mgr->*handler)(e.msg); });
}

}  // namespace

void AllianceWarMgr::InitEvent() {
    CEventManager::RegEventHandler<CEvent::LogoutEvent>(
        this, [this](const EventSender&, const CEvent::LogoutEvent&) { OnLogoutEvent(); });
    OnMsg<CMessageEvent::MsgEventAllianceWarMap>(this, &AllianceWarMgr::RspWarMap);
}

// ---- requests ----

void AllianceWarMgr::ReqUnionMap(int32_t campaignCycle) {
    auto req = CSTcpMsgReq::Create<MsgReqAllianceWarMap>();
    req->campaignCycle = campaignCycle;
    Send(std::move(req));  // no lock: the screens stay usable while the map loads
}

// ---- replies ----

void AllianceWarMgr::RspWarMap(const std::shared_ptr<CSTcpMsg>& msg) {
    if (!Checked(msg, "WarMap")) {
        return;
    }
    const auto rsp = msg->RspAs<MsgRspAllianceWarMap>();
    if (!rsp) {
        return;
    }
    InitMapData(rsp->data ? &rsp->data->warMap : nullptr);
    CEventManager::FireEvent(EventSender(this), CEvent::AllianceWarMap());
}

}  // namespace wendle
