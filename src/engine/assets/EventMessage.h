// The base of the messages the process-wide message dispatcher carries.
#pragma once

namespace eng {

/// A message sent through `MessageDispatcher`; listeners are registered per concrete class.
class IEventMessage {
public:
    virtual ~IEventMessage() = default;
    /// The class's own name, for the logs of whoever cannot handle it.
    [[nodiscard]] virtual const char* ClassName() const = 0;
};

}  // namespace eng
