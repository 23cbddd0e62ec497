// The steps every campaign reply handler starts with, and the subscription of a handler to its
// server-message event.
#pragma once

#include <memory>

#include "events/CEventManager.h"
#include "net/CSTcpMsg.h"

namespace wendle::campaign_replies {

/// No exchange (a time-out or a lost connection) logs `outLine`, an exchange without a response
/// `errorLine`, and a result code other than 0 shows its tip; true only for a success.
[[nodiscard]] bool ReplySucceeded(const std::shared_ptr<CSTcpMsg>& msg, const char* outLine, const char* errorLine);

/// `ReplySucceeded`, then the reply as class `Rsp`; null unless both hold.
template <class Rsp>
std::shared_ptr<Rsp> SuccessOf(const std::shared_ptr<CSTcpMsg>& msg, const char* outLine, const char* errorLine) {
    return ReplySucceeded(msg, outLine, errorLine) ? msg->RspAs<Rsp>() : nullptr;
}

/// Subscribes `owner`'s `handler` to the exchange of the server-message event `Event`.
template <class Event, class Owner>
void RegisterReply(Owner* owner, void (Owner::*handler)(const std::shared_ptr<CSTcpMsg>&)) {
    CEventManager::RegEventHandler<Event>(
        owner, [owner, handler](const EventSender&, const Event& e) { (owner->*handler)(e.msg); });
}

}  // namespace wendle::campaign_replies
