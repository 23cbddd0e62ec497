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

/// The display order: mails not yet claimed first, then the newest first.
bool ShowsBefore(const CJsonMail& a, const CJsonMail& b) {
    if (a.is_award != b.is_award) {
        return !a.is_award;
    }
    return a.start_time > b.start_time;
}

bool SameOrderKeys(const CJsonMail& a, const CJsonMail& b) {
    return a.is_award == b.is_award && a.start_time == b.start_time;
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
    // The look-up is kept current mail by mail, so an id that comes twice in one list replaces its first copy: a
    // mail listed twice could be neither claimed nor replaced. Only the mails that are new or changed their sort keys
    // are placed, in one pass over the list: a sort of the whole mailbox per push made a flood of pushes quadratic.
    std::vector<size_t> moved;  // positions of mails out of their place
    for (const auto& mail : mails) {
        if (!mail) {
            continue;
        }
        if (int32_t* index = _mailIDMap.Find(mail->id);
            index && *index >= 0 && static_cast<size_t>(*index) < _mailList.size()) {
            std::shared_ptr<CJsonMail>& held = _mailList[static_cast<size_t>(*index)];
            if (!held || !SameOrderKeys(*held, *mail)) {
                moved.push_back(static_cast<size_t>(*index));
            }
            held = mail;
        } else {
            _mailIDMap.InsertOrAssign(mail->id, static_cast<int32_t>(_mailList.size()));
            moved.push_back(_mailList.size());
            _mailList.push_back(mail);
        }
    }
    if (!moved.empty()) {
        std::sort(moved.begin(), moved.end());
        moved.erase(std::unique(moved.begin(), moved.end()), moved.end());
        PlaceMails(moved);
    }
    if (DropOverBound() || !moved.empty()) {
        RebuildIdMap();  // once, after the places and the bound
    }
}

void MailMgr::PlaceMails(const std::vector<size_t>& positions) {
    // The mails out of place, in their list order, then stably by the display order; the others are still in
    // display order. Merging the two with ties by list position gives what a stable sort of the whole list gives.
    std::vector<std::pair<size_t, std::shared_ptr<CJsonMail>>> out;
    out.reserve(positions.size());
    for (const size_t i : positions) {
        out.emplace_back(i, std::move(_mailList[i]));
    }
    std::stable_sort(out.begin(), out.end(),
                     [](const auto& a, const auto& b) { return ShowsBefore(*a.second, *b.second); });
    placed_.clear();
    placed_.reserve(_mailList.size());
    size_t next = 0;  // into out
    size_t hole = 0;  // into positions
    for (size_t i = 0; i < _mailList.size(); ++i) {
        if (hole < positions.size() && positions[hole] == i) {
            ++hole;
            continue;
        }
        const CJsonMail& stays = *_mailList[i];
        while (next < out.size() && (ShowsBefore(*out[next].second, stays) ||
                                     (SameOrderKeys(*out[next].second, stays) && out[next].first < i))) {
            placed_.push_back(std::move(out[next++].second));
        }
        placed_.push_back(std::move(_mailList[i]));
    }
    for (; next < out.size(); ++next) {
        placed_.push_back(std::move(out[next].second));
    }
    _mailList.swap(placed_);
    placed_.clear();
}

bool MailMgr::DropOverBound() {
    const size_t bound = std::max<size_t>(settings_.maxMails, 1);
    if (_mailList.size() <= bound) {
        return false;
    }
    // The client's own bound, whatever the server sends. The end of the display order holds the claimed mails,
    // oldest last, then (with none claimed left) the oldest unclaimed.
    const size_t dropped = _mailList.size() - bound;
    _mailList.resize(bound);
    if (!dropLogged_) {
        dropLogged_ = true;
        eng::Logger::Write(eng::LogType::Warning, "mail: the mailbox keeps " + std::to_string(bound) +
                                                      " mails: dropped the " + std::to_string(dropped) +
                                                      " oldest (claimed first); later drops are not logged");
    }
    return true;
}

void MailMgr::SortMail() {
    std::stable_sort(_mailList.begin(), _mailList.end(),
                     [](const auto& a, const auto& b) { return ShowsBefore(*a, *b); });
    RebuildIdMap();
}

void MailMgr::RebuildIdMap() {
    _mailIDMap.clear();
    _mailIDMap.reserve(_mailList.size());
    for (size_t i = 0; i < _mailList.size(); ++i) {
        _mailIDMap.InsertOrAssign(_mailList[i]->id, static_cast<int32_t>(i));
    }
}

void MailMgr::Clear() {
    _mailList.clear();
    _mailIDMap.clear();
    _getMailSuccess = false;
    dropLogged_ = false;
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
