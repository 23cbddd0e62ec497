// The client's stand-in for the launcher's hand-over: the launcher's scene objects, then `Boot`.
#pragma once

#include <memory>
#include <string>

#include "engine/core/fwd.h"
#include "engine/core/Subscription.h"

namespace wendle {
class LauncherPort;
}  // namespace wendle

namespace wendle::app {

/// The launcher as the program stands in for it: `httpUrl` as its before-login data address, and
/// its scene objects ("UISystem" with its camera, "AudioManager") found by name when they exist.
[[nodiscard]] std::shared_ptr<LauncherPort> MakeProgramLauncher(std::string httpUrl);

/// Makes what the launcher leaves in the scene ("UISystem" with its interface camera and
/// "AudioManager"), installs the launcher port that finds them, and adds `Boot` to the scene
/// object "Boot", as the launcher does once its updates are done. Prints the boot's step lines
/// ("boot: ...") and every state change of every machine ("state: A -> B") for as long as it
/// lives. The launcher program replaces this stand-in.
class BootStartup {
public:
    BootStartup();
    ~BootStartup();
    BootStartup(const BootStartup&) = delete;
    BootStartup& operator=(const BootStartup&) = delete;

    /// Hands over and runs frames on the real clock until the game state machine has left
    /// "InitState" (or `seconds` have passed); false (printed) when the boot got no further
    /// than that. `httpUrl` is the launcher's before-login data address.
    bool Run(eng::Engine& engine, double seconds, std::string httpUrl = {});

private:
    eng::Subscription states_;  ///< prints the state changes
};

}  // namespace wendle::app
