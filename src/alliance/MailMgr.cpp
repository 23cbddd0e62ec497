// The mail manager: the fetch and its re-fetch, the merge and the stable sort, the claim, the replies, the
// push, the badge count and the manager behind the mail port.
#include "alliance/MailMgr.h"

#include <algorithm>
#include <string>
#include <utility>

#include "app/ports/SessionMgrPorts.h"
#include "base/map/MapDefine.h"
#include "engine/core/Log.h"
#include "events/catalog/CEvent.h"
#include "events/catalog/CMessageEvent.h"
#include "events/CEventManager.h"
#include "foundation/schedule/Scheduler.h"
#include "net/CSTcpMsg.h"
#include "net/CSTcpMsgReq.h"
#include "net/GameConnector.h"
#include "net/messages/PushMessages.gen.h"
#include "net/messages/SocialMessages.gen.h"
#include "net/records/ChatRecords.gen.h"
#include "ui/framework/UIScreenLock.h"
#include "util/time/UtilityTime.h"

namespace wendle {

namespace {

/// The mailbox as the hall entry reaches it.
class MailGate final : public MailMgrPort {
public:
    void UpdateMail() override { MailMgr::Instance()->UpdateMail(); }
};

void Send(std::shared_ptr<CSTcpMsgReq> req) {
    auto msg = std::make_shared<CSTcpMsg>();
    msg->Req = std::move(req);
    GameConnector::SendMsg(std::move(msg), {}, false, true, false);
}

bool IsFightMode() {
    const MapDefine* map = MapDefine::Instance();
    return map && map->IsFightMode();
}

}  // namespace

void MailMgr::InstallPort() { MailMgrPort::Install(std::make_shared<MailGate>()); }

void MailMgr::Initialize() {
    CEventManager::RegEventHandler<CMessageEvent::MsgEventGetMail>(
        this, [this](const EventSender&, const CMessageEvent::MsgEventGetMail& e) { OnMsgGetMail(e.msg); });
    CEventManager::RegEventHandler<CMessageEvent::MsgEventGetMailAward>(
        this, [this](const EventSender&, const CMessageEvent::MsgEventGetMailAward& e) { OnMsgGetMailAward(e.msg); });
    CEventManager::RegEventHandler<CMessageEvent::MsgEventNtfMail>(
        this, [this](const EventSender&, const CMessageEvent::MsgEventNtfMail& e) { OnMsgNtfMail(e.msg); });
    CEventManager::RegEventHandler<CEvent::LogoutEvent>(
        this, [this](const EventSender&, const CEvent::LogoutEvent&) { Clear(); });
}

void MailMgr::Uninitialize() {
    CEventManager::UnregEventHandler(this);
    if (Scheduler* scheduler = Scheduler::Instance()) {
        scheduler->RemoveTask(Action(this, &MailMgr::ReGetMail));
    }
}

void MailMgr::ReqGetMail() { Send(CSTcpMsgReq::Create<MsgReqGetMail>()); }

void MailMgr::ReqGetMailAward(int64_t mailId) {
    auto req = CSTcpMsgReq::Create<MsgReqGetMailAward>();
    req->mail_id = mailId;
    UIScreenLock::Add(kAwardLock, kLockSeconds);
    Send(std::move(req));
}

void MailMgr::UpdateMail() {
    if (_getMailSuccess) {
        return;
    }
    _mailList.clear();
    _mailIDMap.clear();
    ReqGetMail();
    Scheduler::Instance()->AddLoopTask(Action(this, &MailMgr::ReGetMail), 1, 0, _mailReGetTime);
}

void MailMgr::ReGetMail() {
    if (IsFightMode()) {
        Scheduler::Instance()->RemoveTask(Action(this, &MailMgr::ReGetMail));
        Scheduler::Instance()->AddLoopTask(Action(this, &MailMgr::ReGetMail), 1, 0, _mailReGetTime);
        return;
    }
    Clear();
    UpdateMail();
}

void MailMgr::UpdateMailList(const MailList& mails) {
    for (const auto& mail : mails) {
        if (!mail) {
            continue;
        }
        const int32_t* index = _mailIDMap.Find(mail->id);
        if (index && *index >= 0 && static_cast<size_t>(*index) < _mailList.size()) {
            _mailList[static_cast<size_t>(*index)] = mail;
        } else {
            _mailList.push_back(mail);
        }
    }
    SortMail();
}

void MailMgr::SortMail() {
    std::stable_sort(_mailList.begin(), _mailList.end(), [](const auto& a, const auto& b) {
        if (a->is_award != b->is_award) {
            return !a->is_award;
        }
        return a->start_time > b->start_time;
    });
    _mailIDMap.clear();
    for (size_t i = 0; i < _mailList.size(); ++i) {
        _mailIDMap.InsertOrAssign(_mailList[i]->id, static_cast<int32_t>(i));
    }
}

void MailMgr::Clear() {
    _mailList.clear();
    _mailIDMap.clear();
    _getMailSuccess = false;
    if (Scheduler* scheduler = Scheduler::Instance()) {
        scheduler->RemoveTask(Action(this, &MailMgr::ReGetMail));
    }
}

std::shared_ptr<CJsonMail> MailMgr::GetMail(int64_t mailId) const {
    const int32_t* index = _mailIDMap.Find(mailId);
    if (!index || *index < 0 || static_cast<size_t>(*index) >= _mailList.size()) {
        return nullptr;
    }
    return _mailList[static_cast<size_t>(*index)];
}

int32_t MailMgr::GetMailRedCnt() const {
    const int64_t now = Utility::GetServerTime();
    return static_cast<int32_t>(std::count_if(_mailList.begin(), _mailList.end(),
                                              [now](const auto& m) { return !m->is_award && m->end_time > now; }));
}

void MailMgr::OnMsgGetMail(const std::shared_ptr<CSTcpMsg>& msg) {
    if (!msg || !msg->Rsp) {
        return;
    }
    _getMailSuccess = true;
    if (const auto rsp = msg->RspAs<MsgRspGetMail>(); rsp && rsp->data) {
        UpdateMailList(rsp->data->mails);
    }
    CEventManager::FireEvent(EventSender(this), CEvent::MailUpdate(true, 0, false));
    LogMailbox();
}

void MailMgr::OnMsgGetMailAward(const std::shared_ptr<CSTcpMsg>& msg) {
    UIScreenLock::Remove(kAwardLock);
    const auto rsp = msg ? msg->RspAs<MsgRspGetMailAward>() : nullptr;
    if (!rsp) {
        return;
    }
    if (rsp->code != 0) {
        ReGetMail();
        return;
    }
    if (!rsp->data) {
        return;
    }
    const auto mail = GetMail(rsp->data->mail_id);
    if (!mail) {
        return;
    }
    mail->is_award = true;
    SortMail();
    CEventManager::FireEvent(EventSender(this), CEvent::MailUpdate(true, rsp->data->mail_id, true));
    LogMailbox();
}

void MailMgr::OnMsgNtfMail(const std::shared_ptr<CSTcpMsg>& msg) {
    const auto ntf = msg ? msg->RspAs<MsgNtfMail>() : nullptr;
    if (!ntf || !ntf->data) {
        return;
    }
    UpdateMailList(ntf->data->mails);
    CEventManager::FireEvent(EventSender(this), CEvent::MailUpdate(true, 0, false));
    LogMailbox();
}

void MailMgr::LogMailbox() const {
    eng::Logger::Write(eng::LogType::Log, "mail: " + std::to_string(_mailList.size()) + " mails, " +
                                              std::to_string(GetMailRedCnt()) + " to claim");
}

}  // namespace wendle
