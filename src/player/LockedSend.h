// The locked send of the managers' requests: the screen lock under a key, then the request to the game connector.
#pragma once

#include <memory>
#include <string_view>

#include "net/CSTcpMsg.h"

namespace wendle {

class CSTcpMsgReq;

/// How one manager sends its requests: the screen lock it takes and the game connector's flags.
struct LockedSend {
    std::string_view lock;          ///< the screen lock's key; empty: the request takes no lock
    float lockSeconds = 5;          ///< how long the lock holds at most
    bool canRepeat = false;         ///< false: a request of a command still waiting is dropped by the connector
    bool checkTimeout = true;       ///< the request times out (its handler then gets no message)
    bool autoDiscernError = false;  ///< the connection shows a refusal's code itself
};

/// Takes the lock, then sends `req` with `callback`. The lock goes on first: a request the
/// connection fails at once runs its handler inside the send, and that handler must find the lock
/// to remove. The handler releases it (`ReleaseLock`), wherever its reply arrives.
void SendLocked(std::shared_ptr<CSTcpMsgReq> req, CSTcpMsg::Callback callback, const LockedSend& how);

/// Removes the screen lock under `lock`; nothing for an empty key.
void ReleaseLock(std::string_view lock);

}  // namespace wendle
