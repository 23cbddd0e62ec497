// The chat's keeper: the messages of every loaded channel, their new-message counts, the coalesced change
// announcements, the history requests on entering the hall and the player's own lines.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/json/OrderedMap.h"
#include "events/CEventOwner.h"
#include "foundation/design/AutoCreateSingletonAttribute.h"
#include "foundation/design/Singleton.h"

namespace wendle {

class CSTcpMsg;
struct CJsonChatMessage;

/// Which of the player's channels the group overload of `GetChatMessages` reads.
enum class EChatGroupType : int32_t {
    World = 0,
    Union = 1,
    Slg = 2,
};

/// The process-wide chat manager; created on first use.
class ChatMgr : public Singleton<ChatMgr>, public AutoCreateSingletonAttribute, public CEventOwner {
public:
    using MsgList = std::vector<std::shared_ptr<CJsonChatMessage>>;

    static constexpr int32_t MaxMsgCnt = 100;         ///< the most messages a pushed channel keeps
    static constexpr int32_t ERR_CHAT_JINYAN = 2012;  ///< the player is muted
    static constexpr float kFlushSeconds = 2;         ///< period of the change announcements
    static constexpr float kUnionHistoryDelay = 2;    ///< the alliance history waits this long
    static constexpr float kSlgHistoryDelay = 1;      ///< the world-map history waits this long
    static constexpr float kRequestTimeOut = 5;       ///< a request's reply time-out

    void Initialize() override;
    void Uninitialize() override;

    /// Puts the manager behind the chat port.
    static void InstallPort();

    // ---- requests ----
    void ReqGetChat(const std::string& channel);
    void ReqChat(const std::string& channel, const std::string& message);
    /// Each hall entry: the missing world history at once, the alliance's 2 s and the world map's 1 s later.
    void ReqHistoryMessage();
    void ReqCampaignMsgMessage();
    void ReqUnionHistoryMessage();
    void ReqPopMsgMessage();
    /// At logout: every stored list emptied and forgotten; the channel names and the version stay.
    void Clear();

    // ---- queries ----
    /// The stored list itself (null while the channel is not loaded); see the reading rules in the source.
    std::shared_ptr<MsgList> GetChatMessages(const std::string& channel, bool clearNews);
    std::shared_ptr<MsgList> GetChatMessages(EChatGroupType group, bool clearNew);
    [[nodiscard]] int32_t GetNewMessageCnt(const std::string& channel) const;
    [[nodiscard]] int32_t GetChannelMsgCount(const std::string& channel) const;
    [[nodiscard]] bool IsLoaded(const std::string& channel) const { return _chatMsgDic.Find(channel) != nullptr; }
    std::string GetPopMsg();
    std::string GetAllSystemPopMsg();
    /// Nothing ever names a marquee channel, so the marquee has nothing to show.
    [[nodiscard]] std::string GetMarqueeMsg() const { return {}; }
    /// -1, 0 or 1 by the messages' ids, ascending.
    [[nodiscard]] static int32_t SortById(const CJsonChatMessage& a, const CJsonChatMessage& b);

    // ---- handlers ----
    void OnChatGetMessage(const std::shared_ptr<CSTcpMsg>& msg);  ///< `_OnChatGetMessage`
    void OnNtfChatMessage(const std::shared_ptr<CSTcpMsg>& msg);  ///< `_OnNtfChatMessage`
    void OnRspChat(const std::shared_ptr<CSTcpMsg>& msg);         ///< `_OnRspChat`
    void OnPlayerDataChange();                                    ///< `_OnPlayerDataChange`
    void OnUpdate();                                              ///< `_OnUpdate`: the 2 s flush

    std::string UnionChannel;                                 ///< the alliance channel last asked for
    std::string MarqueeChannel;                               ///< never set
    std::string PopMsgChannel;                                ///< "chat_s_w_{server id}"
    const std::string AllSystemPopMsgChannel = "chat_s_all";  ///< the all-server notice channel
    int32_t MsgVersion = 0;                                   ///< the change counter

private:
    void ReqSlgHistoryMessage();  ///< `_ReqSlgHistoryMessage`
    void IncMsgVersion();         ///< `_IncMsgVersion`
    /// Takes the oldest message of `channel` and returns its text; "" when there is none.
    std::string TakeFirst(const std::string& channel);
    /// Removes, from the last to the first, the messages sent before `joinTime`.
    static void DropBefore(MsgList& list, int64_t joinTime);
    void LogChannel(const std::string& channel) const;

    eng::OrderedMap<std::string, std::shared_ptr<MsgList>> _chatMsgDic;  ///< loaded channels, oldest first
    eng::OrderedMap<std::string, int32_t> _chatNewMsgDic;                ///< new-message counts
    std::vector<std::string> _chatChangeSet;  ///< pushed-to channels since the last flush, each once
};

}  // namespace wendle
