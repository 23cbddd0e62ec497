// The process-wide typed message dispatcher: messages sent by class to the listeners of that class.
#pragma once

#include <cstdint>
#include <functional>
#include <typeindex>

#include "engine/assets/EventMessage.h"

namespace eng {

/// Sends a message at once to every listener registered for its concrete class, in registration
/// order. A listener added while a message is being sent hears the next message; one removed
/// meanwhile is not called again. Main thread only; the state lives in the global registry, so
/// a reset of the global state drops every listener.
class MessageDispatcher {
public:
    using Listener = std::function<void(const IEventMessage&)>;

    /// Makes the dispatcher ready to send (the boot does it once); calling again does nothing.
    static void Initialize();
    [[nodiscard]] static bool IsInitialized();

    /// Registers `listener` for messages of the class `type`; returns its id (never 0).
    static uint64_t AddListener(std::type_index type, Listener listener);
    /// Removes the listener of `id`; an unknown id is ignored.
    static void RemoveListener(uint64_t id);
    /// Listeners registered now, for every class.
    [[nodiscard]] static size_t ListenerCount();

    /// Hands `message` to the listeners of its class. A message of a class nobody listens to
    /// does nothing; before `Initialize` the message is logged and dropped.
    static void SendMessage(const IEventMessage& message);
};

/// The base of a message without fields, sent by its static `SendEventMessage`.
template <class Self>
struct BareMessage : IEventMessage {
    static void SendEventMessage() { MessageDispatcher::SendMessage(Self{}); }
};

}  // namespace eng
