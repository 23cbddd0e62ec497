// The program's adapters behind the game flow's ports, each installed by its row of the wiring table.
#pragma once

namespace wendle::app {

/// Puts the services the game flow cannot include behind its ports: the player model
/// (`SelfPlayerInfo`, with `ServerMgr`'s server list), the dialog manager with the shared pop-ups,
/// the screen lock and the scene manager's background switch.
struct StartupPorts {
    /// The player model behind the game flow's player port and the support message.
    static void InstallPlayerModel();
    /// The tips, messages, confirmation dialog and the dialog manager behind the dialogs port.
    static void InstallPopUps();
    /// The shared screen lock behind the player layer's request locks.
    static void InstallScreenLock();
    /// The scene manager behind the game flow's background switch.
    static void InstallSceneBackground();
};

}  // namespace wendle::app
