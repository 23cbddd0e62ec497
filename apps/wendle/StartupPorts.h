// The ports of the game flow as the client fills them at start-up.
#pragma once

namespace wendle::app {

/// Installs into the game flow's ports the services that exist so far: the player model
/// (`SelfPlayerInfo`) and the shared pop-ups (tips, messages, the confirmation dialog). The
/// other ports keep their defaults until their services come.
struct StartupPorts {
    static void Install();
};

}  // namespace wendle::app
