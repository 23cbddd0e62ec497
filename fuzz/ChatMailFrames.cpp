// Fuzz target: chat and mail replies and pushes, mapped as the connection maps a received frame and fired through
// the connection's own event table to the chat and mail managers. The input is one frame a line, its command, a
// space and its body. Whatever comes, after each frame no channel counts fewer than no new messages, a pushed channel
// holds at most its cap, every mail is found by its id and no two share one, and the badge counts at most the mails.
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "alliance/ChatMgr.h"
#include "alliance/MailMgr.h"
#include "engine/core/Engine.h"
#include "net/CSTcpMsg.h"
#include "net/CSTcpMsgRsp.h"
#include "net/messages/PushMessages.gen.h"
#include "net/messages/SocialMessages.gen.h"
#include "support/FrameLines.h"
#include "support/FuzzSupport.h"

using namespace wendle;

namespace {

constexpr int64_t kNow = 1767600000;

/// The commands whose replies and pushes the two managers take.
constexpr std::string_view kCommands[] = {"game.getChat",       "ntf.chatMessage",  "game.chat",
                                          "mail.GetPlayerMail", "mail.ReceiveMail", "ntf.Mails"};

bool Known(std::string_view command) { return fuzz::Listed(kCommands, command); }

/// The channel a chat frame names, when it maps.
std::string ChannelOf(const CSTcpMsg& msg) {
    if (const auto ntf = msg.RspAs<MsgNtfChatMessage>(); ntf && ntf->data) {
        return ntf->data->channel;
    }
    if (const auto rsp = msg.RspAs<MsgRspChatGet>(); rsp && rsp->data) {
        return rsp->data->channel;
    }
    return {};
}

void CheckChannel(const std::string& channel, bool pushed) {
    const ChatMgr& chat = *ChatMgr::Instance();
    fuzz::Check(chat.GetNewMessageCnt(channel) >= 0, "a channel counts fewer than no new messages");
    if (pushed) {
        fuzz::Check(chat.GetChannelMsgCount(channel) <= ChatMgr::MaxMsgCnt, "a pushed channel holds past its cap");
    }
}

void CheckMailbox() {
    const MailMgr& mail = *MailMgr::Instance();
    const MailMgr::MailList& list = mail.GetMailList();
    std::set<int64_t> ids;
    for (const auto& m : list) {
        fuzz::Check(m != nullptr, "the mailbox holds an empty mail");
        fuzz::Check(ids.insert(m->id).second, "two mails share one id");
        fuzz::Check(mail.GetMail(m->id) == m, "a mail is not found by its id");
    }
    const int32_t badge = mail.GetMailRedCnt();
    fuzz::Check(badge >= 0 && static_cast<size_t>(badge) <= list.size(), "the badge counts past the mailbox");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static eng::Engine engine;
    static const bool ready = fuzz::QuietAt(kNow);
    (void)ready;
    // Each input is a session of its own.
    ChatMgr::Instance()->Clear();
    MailMgr::Instance()->Clear();
    fuzz::ForEachFrame(fuzz::AsText(data, size), Known,
                       [](const std::string& command, const std::shared_ptr<CSTcpMsg>& msg) {
                           fuzz::FireEvent(command, msg);
                           if (const std::string channel = ChannelOf(*msg); !channel.empty()) {
                               CheckChannel(channel, command == "ntf.chatMessage");
                           }
                           CheckMailbox();
                       });
    return 0;
}
