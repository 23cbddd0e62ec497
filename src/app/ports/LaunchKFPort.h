// The host's customer-service page as the support buttons open it in a distributor build.
#pragma once

#include <memory>

#include "foundation/design/ServiceSlot.h"

namespace wendle {

/// Sends the host the platform message `LaunchKF` (the player model's `SendPlatformMsg`, which
/// sits above the dialogs). Until the start-up installs the player model's sender, the default
/// sends nothing, as a client without a host page would.
class LaunchKFPort : public ServiceSlot<LaunchKFPort> {
public:
    virtual ~LaunchKFPort() = default;

    /// `SelfPlayerInfo.SendPlatformMsg(LaunchKF, 0, none)`: asks the host to open its
    /// customer-service page.
    virtual void LaunchKF() {}
};

}  // namespace wendle
