// The shape of the server-message payloads and the generic firing step of the connection layer.
#pragma once

#include <memory>
#include <utility>

#include "events/CEventManager.h"

namespace wendle {

/// Base of a server-message payload that reports one exchange with the server. `Msg` is the
/// connection layer's envelope; the bus never looks inside it. `msg` is shared by the firer and
/// every handler, and absent for a request that was given up (time-out, lost connection).
/// A record is then one plain declaration:
/// `struct MsgEventLogin final : MessageEvent<CSTcpMsg> { using MessageEvent::MessageEvent; };`
template <class Msg>
struct MessageEvent : IEvent {
    using MsgType = Msg;  ///< the envelope type

    std::shared_ptr<Msg> msg;  ///< the exchange; null for a request given up

    explicit MessageEvent(std::shared_ptr<Msg> msg) : msg(std::move(msg)) {}
};

/// Builds the record E around `msg` and fires it: the step the connection layer takes for a
/// command found in its command table. `&FireMessageEvent<E>` fits a table of
/// `MessageEventFirer<Msg>` entries, one per command.
template <EventPayload E>
void FireMessageEvent(const EventSender& sender, std::shared_ptr<typename E::MsgType> msg) {
    CEventManager::FireEvent(sender, E(std::move(msg)));
}

/// One entry of a command table: fires the record of one command.
template <class Msg>
using MessageEventFirer = void (*)(const EventSender& sender, std::shared_ptr<Msg> msg);

}  // namespace wendle
