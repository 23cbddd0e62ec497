// The error family of the event bus: misuse that the bus refuses before changing anything.
#pragma once

#include <stdexcept>

namespace wendle {

/// Raised for a missing owner in registration or removal, and for a payload handed to a
/// handler of another payload type.
class EventBusError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace wendle
