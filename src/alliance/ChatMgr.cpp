// The chat manager: its requests, the history replies and pushes it stores, the 2 s flush of the changed
// channels, the readers and the manager behind the chat port.
#include "alliance/ChatMgr.h"

#include <algorithm>
#include <utility>

#include "alliance/AllianceMgr.h"
#include "app/ports/SessionMgrPorts.h"
#include "engine/core/Log.h"
#include "engine/core/PeerText.h"
#include "events/catalog/CEvent.h"
#include "events/catalog/CMessageEvent.h"
#include "events/CEventManager.h"
#include "foundation/schedule/Scheduler.h"
#include "net/CSTcpMsg.h"
#include "net/CSTcpMsgReq.h"
#include "net/GameConnector.h"
#include "net/messages/PushMessages.gen.h"
#include "net/messages/SocialMessages.gen.h"
#include "net/records/AccountRecords.gen.h"
#include "net/records/ChatRecords.gen.h"
#include "player/PlayerInfo.h"
#include "player/SelfPlayerInfo.h"
#include "ui/framework/UIPopupTips.h"

namespace wendle {

namespace {

// Looked up on each use, so the channel names read through it are the player's current ones and
// not a copy from an earlier session.
PlayerInfo& Player() { return SelfPlayerInfo::Instance()->GetPlayerInfo(); }

/// The chat as the hall and the logout reach it.
class ChatGate final : public ChatMgrPort {
public:
    // The gate keeps no state and no pointer to the manager: the calls look the singleton up when
    // they are made.
    void Clear() override { ChatMgr::Instance()->Clear(); }
    void ReqHistoryMessage() override { ChatMgr::Instance()->ReqHistoryMessage(); }
    void ReqCampaignMsgMessage() override { ChatMgr::Instance()->ReqCampaignMsgMessage(); }
};

// Nothing is awaited here; the answers arrive through the events registered in `Initialize`.
void Send(std::shared_ptr<CSTcpMsgReq> req) {
    auto msg = std::make_shared<CSTcpMsg>();
    msg->Req = std::move(req);
    GameConnector::SendMsg(std::move(msg), {}, true, true, false);
}

}  // namespace

void ChatMgr::InstallPort() { ChatMgrPort::Install(std::make_shared<ChatGate>()); }

void ChatMgr::Initialize() {
    CEventManager::RegEventHandler<CMessageEvent::MsgEventChat>(
        this, [this](const EventSender&, const CMessageEvent::MsgEventChat& e) { OnRspChat(e.msg); });
    CEventManager::RegEventHandler<CMessageEvent::MsgEventChatGet>(
        this, [this](const EventSender&, const CMessageEvent::MsgEventChatGet& e) { OnChatGetMessage(e.msg); });
    CEventManager::RegEventHandler<CMessageEvent::MsgEventNtfChatMessage>(
        this, [this](const EventSender&, const CMessageEvent::MsgEventNtfChatMessage& e) { OnNtfChatMessage(e.msg); });
    CEventManager::RegEventHandler<CEvent::PlayerBaseUpdate>(
        this, [this](const EventSender&, const CEvent::PlayerBaseUpdate&) { OnPlayerDataChange(); });
    // The pair of manager and method identifies the task, and `Uninitialize` removes it by
    // building the same pair.
    Scheduler::Instance()->AddLoopTask(Action(this, &ChatMgr::OnUpdate), -1, kFlushSeconds, 0);
}

void ChatMgr::Uninitialize() {
    CEventManager::UnregEventHandler(this);
    // The scheduler may already be gone at shutdown, hence the test. The delayed history requests
    // are removed along with the flush, as they would otherwise call into a manager that has been
    // shut down.
    if (Scheduler* scheduler = Scheduler::Instance()) {
        scheduler->RemoveTask(Action(this, &ChatMgr::OnUpdate));
        scheduler->RemoveTask(Action(this, &ChatMgr::ReqUnionHistoryMessage));
        scheduler->RemoveTask(Action(this, &ChatMgr::ReqSlgHistoryMessage));
    }
}

// ---- requests ----

void ChatMgr::ReqGetChat(const std::string& channel) {
    auto req = CSTcpMsgReq::Create<MsgReqChatGet>();
    req->channel = channel;
    req->version = 0;
    Send(std::move(req));
}

// The line is not stored here, nor by `OnRspChat`. The lists are filled by history replies and
// pushes alone.
void ChatMgr::ReqChat(const std::string& channel, const std::string& message) {
    auto req = CSTcpMsgReq::Create<MsgReqChat>();
    req->channel = channel;
    req->content = message;
    Send(std::move(req));
}

void ChatMgr::ReqHistoryMessage() {
    const std::string world = Player().WorldChatChannel();
    // A channel counts as loaded once it has an entry, even an empty list, so entering the hall
    // again does not ask for it twice.
    if (!world.empty() && !IsLoaded(world)) {
        ReqGetChat(world);
    }
    const std::string alliance = Player().UnionChatChannel();
    if (!alliance.empty() && !IsLoaded(alliance)) {
        // The delayed methods read the channel name and test `IsLoaded` again, because either may
        // have changed during the wait.
        Scheduler::Instance()->AddLoopTask(Action(this, &ChatMgr::ReqUnionHistoryMessage), 1, 0, kUnionHistoryDelay);
    }
    const std::string slg = Player().SlgChatChannel();
    if (!slg.empty() && !IsLoaded(slg)) {
        Scheduler::Instance()->AddSingleTask(Action(this, &ChatMgr::ReqSlgHistoryMessage), kSlgHistoryDelay);
    }
    // Sends nothing, whatever its name says: it sets `PopMsgChannel` from the current server.
    ReqPopMsgMessage();
}

// Has no `IsLoaded` test, so it asks on each call. If the channel is already held, the reply
// leaves its list alone and just raises the version.
void ChatMgr::ReqCampaignMsgMessage() {
    const std::string channel = Player().CampaignChatChannel();
    if (!channel.empty()) {
        ReqGetChat(channel);
    }
}

void ChatMgr::ReqUnionHistoryMessage() {
    const std::string channel = Player().UnionChatChannel();
    if (!channel.empty() && !IsLoaded(channel)) {
        // Set before the request goes out: `OnChatGetMessage` compares the reply's channel with it
        // to know that lines older than the player's joining must be dropped.
        UnionChannel = channel;
        ReqGetChat(channel);
    }
}

void ChatMgr::ReqSlgHistoryMessage() {
    const std::string channel = Player().SlgChatChannel();
    if (!channel.empty() && !IsLoaded(channel)) {
        ReqGetChat(channel);
    }
}

void ChatMgr::ReqPopMsgMessage() {
    const auto server = Player().ServerInfo();
    if (!server) {
        // No server chosen yet: keep the channel named so far rather than naming one of server 0.
        eng::Logger::Write(eng::LogType::Warning, "ChatMgr: no server info, the pop-up channel stays unnamed");
        return;
    }
    // Server id 7 gives "chat_s_w_7", the channel `GetPopMsg` takes from.
    PopMsgChannel = "chat_s_w_" + std::to_string(server->id);
}

void ChatMgr::Clear() {
    for (auto& [channel, list] : _chatMsgDic) {
        if (list) {
            // `GetChatMessages` hands out the stored lists themselves. Emptying them before the
            // map lets go means that a holder does not keep the old session's messages.
            list->clear();
        }
    }
    _chatMsgDic.clear();
    _chatNewMsgDic.clear();
    _chatChangeSet.clear();
}

// ---- handlers ----

void ChatMgr::OnChatGetMessage(const std::shared_ptr<CSTcpMsg>& msg) {
    const auto rsp = msg ? msg->RspAs<MsgRspChatGet>() : nullptr;
    // A lost, refused or empty reply stores nothing, so the channel remains unloaded and the next
    // hall entry asks again.
    if (!rsp || rsp->code != 0 || !rsp->data) {
        return;
    }
    const auto& data = *rsp->data;
    // A list already held is not replaced, so a late or repeated reply cannot wipe out lines
    // pushed in the meantime.
    if (!IsLoaded(data.channel)) {
        MsgList msgs;
        msgs.reserve(data.msgs.size());
        for (const auto& m : data.msgs) {
            if (m) {
                msgs.push_back(m);
            }
        }
        // The comparison dereferences both pointers, which is why null entries were left out
        // above. Equal ids keep their order of arrival.
        std::stable_sort(msgs.begin(), msgs.end(), [](const auto& a, const auto& b) { return SortById(*a, *b) < 0; });
        if (data.channel == UnionChannel) {
            DropBefore(msgs, AllianceMgr::Instance()->GetJoinTime());
        }
        for (const auto& m : msgs) {
            m->ChatChannel = data.channel;
        }
        // History lists are kept whole: the cap only bounds what pushes pile up.
        _chatMsgDic.InsertOrAssign(data.channel, std::make_shared<MsgList>(std::move(msgs)));
    }
    IncMsgVersion();
    LogChannel(data.channel);
}

void ChatMgr::OnNtfChatMessage(const std::shared_ptr<CSTcpMsg>& msg) {
    const auto ntf = msg ? msg->RspAs<MsgNtfChatMessage>() : nullptr;
    if (!ntf || !ntf->data) {
        return;
    }
    const auto& data = *ntf->data;
    // From here on the channel counts as loaded. `list` refers into the map, so the map must not
    // be changed while it is in use.
    std::shared_ptr<MsgList>& list = _chatMsgDic.FindOrAdd(data.channel);
    if (!list) {
        list = std::make_shared<MsgList>();
    }
    MsgList incoming;
    for (const auto& m : data.messages) {
        if (m) {
            incoming.push_back(m);
        }
    }
    // Sorts within this push only. If the stored list ends at id 10 and the push brings 9 and 8,
    // the end becomes 10, 8, 9.
    std::stable_sort(incoming.begin(), incoming.end(),
                     [](const auto& a, const auto& b) { return SortById(*a, *b) < 0; });
    for (const auto& m : incoming) {
        m->ChatChannel = data.channel;
        // Pushed lines are appended as they come, repeated ids included: the server's order is kept.
        list->push_back(m);
    }
    // Trims the oldest lines in place: 98 held and 5 pushed make 103, so the first 3 go and 100
    // stay.
    if (list->size() > static_cast<size_t>(MaxMsgCnt)) {
        list->erase(list->begin(), list->end() - MaxMsgCnt);
    }
    // Not cut along with the list: 130 unread pushed lines count as 130 although 100 are kept.
    _chatNewMsgDic.FindOrAdd(data.channel) += static_cast<int32_t>(data.messages.size());
    // Keeps each channel once, so three pushes to one channel between two flushes lead to a single
    // `ChatMsgChange` from the flush. The version event below is not held back and fires per push.
    if (std::find(_chatChangeSet.begin(), _chatChangeSet.end(), data.channel) == _chatChangeSet.end()) {
        _chatChangeSet.push_back(data.channel);
    }
    IncMsgVersion();
    LogChannel(data.channel);
}

void ChatMgr::OnRspChat(const std::shared_ptr<CSTcpMsg>& msg) {
    const auto rsp = msg ? msg->RspAs<MsgRspChat>() : nullptr;
    // Being muted is the one refusal that shows no tip here.
    if (rsp && rsp->code != 0 && rsp->code != ERR_CHAT_JINYAN) {
        UIPopupTips::ShowNetMsgCode(rsp->code);
    }
}

void ChatMgr::OnPlayerDataChange() {
    const std::string alliance = Player().UnionChatChannel();
    if (alliance.empty()) {
        _chatMsgDic.Remove(UnionChannel);
        // Fired before the name is cleared, since the event has to say which channel went away.
        CEventManager::FireEvent(EventSender(this), CEvent::ChatMsgChange(UnionChannel, true));
        UnionChannel.clear();
    } else if (!IsLoaded(alliance)) {
        ReqUnionHistoryMessage();
    }
}

void ChatMgr::OnUpdate() {
    if (_chatChangeSet.empty()) {
        return;
    }
    // The set is moved out before any event fires. A handler that causes another push then adds to
    // the emptied member, not to the vector being walked, and that channel waits for the next
    // flush.
    const std::vector<std::string> changed = std::move(_chatChangeSet);
    _chatChangeSet.clear();
    for (const auto& channel : changed) {
        CEventManager::FireEvent(EventSender(this), CEvent::ChatMsgChange(channel, true));
    }
}

// ---- queries ----

std::shared_ptr<ChatMgr::MsgList> ChatMgr::GetChatMessages(const std::string& channel, bool clearNews) {
    std::shared_ptr<MsgList> list;
    if (const auto* held = _chatMsgDic.Find(channel)) {
        list = *held;
    }
    if (list && channel == UnionChannel) {
        if (const int64_t joinTime = AllianceMgr::Instance()->GetJoinTime(); joinTime > 0) {
            // Trims the stored list itself, so others holding it see the lines disappear too. A
            // join time of 0 or less leaves it untouched.
            DropBefore(*list, joinTime);
        }
    }
    if (clearNews) {
        // Writes a zero even for a channel that had no count, and the raised version tells
        // listeners to read the counts again.
        _chatNewMsgDic.InsertOrAssign(channel, 0);
        IncMsgVersion();
    }
    // Fires on every read, even one that returns null. A listener that answers by calling this
    // method again would set off the next event, so it needs the `false` to tell a read from a
    // change.
    CEventManager::FireEvent(EventSender(this), CEvent::ChatMsgChange(channel, false));
    return list;
}

std::shared_ptr<ChatMgr::MsgList> ChatMgr::GetChatMessages(EChatGroupType group, bool clearNew) {
    switch (group) {
        case EChatGroupType::Slg:
            return GetChatMessages(Player().SlgChatChannel(), clearNew);
        case EChatGroupType::Union:
            return GetChatMessages(Player().UnionChatChannel(), clearNew);
        // World and any value outside the enum end up here.
        default:
            return GetChatMessages(Player().WorldChatChannel(), clearNew);
    }
}

int32_t ChatMgr::GetNewMessageCnt(const std::string& channel) const {
    if (channel.empty()) {
        return 0;
    }
    const int32_t* count = _chatNewMsgDic.Find(channel);
    return count ? *count : 0;
}

int32_t ChatMgr::GetChannelMsgCount(const std::string& channel) const {
    // Both a missing entry and an entry with a null list count as 0.
    const auto* list = _chatMsgDic.Find(channel);
    return list && *list ? static_cast<int32_t>((*list)->size()) : 0;
}

std::string ChatMgr::GetPopMsg() {
    // All-server notices come before the server's own. A notice whose text is empty is still used
    // up, and the call then goes on to `PopMsgChannel`.
    std::string text = GetAllSystemPopMsg();
    if (!text.empty()) {
        return text;
    }
    return TakeFirst(PopMsgChannel);
}

std::string ChatMgr::GetAllSystemPopMsg() { return TakeFirst(AllSystemPopMsgChannel); }

// Reading consumes: each call removes one message. The channel stays loaded when its list runs
// empty, and neither the version nor the new-message count changes.
std::string ChatMgr::TakeFirst(const std::string& channel) {
    const auto* list = _chatMsgDic.Find(channel);
    if (!list || !*list || (*list)->empty()) {
        return {};
    }
    // Copied, not referenced, because the erase below destroys the list's own pointer.
    const auto first = (*list)->front();
    (*list)->erase((*list)->begin());
    return first ? first->GetContent() : std::string();
}

int32_t ChatMgr::SortById(const CJsonChatMessage& a, const CJsonChatMessage& b) {
    // Compared rather than subtracted, as a difference could overflow or lose its sign when cut to
    // 32 bits.
    if (a.id < b.id) {
        return -1;
    }
    return a.id > b.id ? 1 : 0;
}

void ChatMgr::IncMsgVersion() {
    // Counts up to 2147483646 and then restarts at 0, so the addition never overflows. Listeners
    // should test the version for being different, not for being greater.
    MsgVersion = MsgVersion >= 2147483646 ? 0 : MsgVersion + 1;
    CEventManager::FireEvent(EventSender(this), CEvent::ChatMsgVersion(MsgVersion));
}

void ChatMgr::DropBefore(MsgList& list, int64_t joinTime) {
    // One pass: erasing one by one moved the rest of the list once per dropped message.
    std::erase_if(list, [joinTime](const auto& m) { return !m || m->sendTime < joinTime; });
}

void ChatMgr::LogChannel(const std::string& channel) const {
    // The channel name is the server's text: escaped and cut before it reaches the log.
    eng::Logger::Write(eng::LogType::Log, "chat: " + eng::PeerText(channel) + " " +
                                              std::to_string(GetChannelMsgCount(channel)) + " msgs (v " +
                                              std::to_string(MsgVersion) + ")");
}

}  // namespace wendle
