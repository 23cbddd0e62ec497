// One request waiting for its reply: what the connection matches replies and time-outs against.
#pragma once

#include <cstdint>
#include <string_view>

#include "net/CSTcpMsg.h"

namespace wendle {

/// A request the connection waits on. Entries come from an object pool; the connection fills
/// every field when it takes one.
struct MsgWaitInfo {
    std::string_view MsgCommand;   ///< the request's command (static storage of the command table)
    uint64_t SeqID = 0;            ///< the request's sequence number
    bool Send = false;             ///< the frame has been written
    float TimeOut = 5;             ///< seconds after which the request fails; 0 or less: never
    double SendTime = 0;           ///< when the entry was made, then when the frame was written
    CSTcpMsg::Callback Callback;   ///< the requester's callback, or empty
    bool autoDiscernError = true;  ///< kept with the request; nothing reads it
    uint64_t MessageSendNum = 0;   ///< number of the request's send-queue entry; 0: none
    bool WaitSend = false;         ///< the request went through the send queue (stays set once written)
    double StartWaitSendTime = 0;  ///< when the request entered the send queue
    uint64_t Serial = 0;           ///< this use of the pooled entry; tells a reused entry apart
};

}  // namespace wendle
