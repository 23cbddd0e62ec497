// The slot behind a port: the service a higher layer installed, or the port's own default.
#pragma once

#include <memory>

namespace wendle {

/// The slot of one port: the installed service or a default one, never null. Global state: a
/// reset brings back the default. A port derives from `ServiceSlot<Port>`; the library that
/// declares it instantiates the slot in one source file through "ServiceSlotImpl.h".
template <class Port>
struct ServiceSlot {
    [[nodiscard]] static std::shared_ptr<Port> Current();
    /// Installs `service` (null: back to the default).
    static void Install(std::shared_ptr<Port> service);
};

}  // namespace wendle
