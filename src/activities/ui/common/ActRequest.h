// The requests the activity screens send themselves: one at a time, with a 5 s time-out and the command's screen lock.
#pragma once

#include <functional>
#include <memory>
#include <string>

namespace wendle {

class CSTcpMsg;
class CSTcpMsgReq;

/// Sends through the game connector (no repeat while one waits, checked time-out, no automatic error tip) and
/// holds the screen lock keyed by the command text for 5 s. The reply handler first removes the lock; it then
/// reaches `onReply` only while `alive` lives (a screen destroyed meanwhile is not called), with the message or
/// null for a time-out.
class ActRequest {
public:
    static constexpr float kLockSeconds = 5;  ///< the screen lock's time-out

    using Reply = std::function<void(const std::shared_ptr<CSTcpMsg>&)>;

    static void Send(std::shared_ptr<CSTcpMsgReq> req, const std::string& command, std::weak_ptr<void> alive,
                     Reply onReply);
};

}  // namespace wendle
