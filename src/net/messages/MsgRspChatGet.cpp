// The chat history reply's filter of messages from before the player joined the alliance.
#include <algorithm>

#include "net/messages/SocialMessages.gen.h"
#include "net/records/ChatRecords.gen.h"

namespace wendle {

void MsgRspChatGet::Data::CheckUnionMsg(int64_t joinTime) {
    // A null entry has no send time to keep it by; it goes with the old ones.
    std::erase_if(msgs, [joinTime](const auto& msg) { return !msg || msg->sendTime < joinTime; });
}

}  // namespace wendle
