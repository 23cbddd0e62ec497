// The client's first scene: the launcher's objects, its start up to the hand-over, then `Boot`.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/fwd.h"
#include "engine/core/Subscription.h"

namespace wendle {
class AudioPort;
class LauncherPort;
}  // namespace wendle

namespace wendle::app {

/// The launcher as the game flow reaches it: `ResManager.HttpUrl` once the manager exists (else
/// `httpUrl`), and the UI root and sound manager of the scene when they exist.
[[nodiscard]] std::shared_ptr<LauncherPort> MakeProgramLauncher(std::string httpUrl);
/// The sound manager as the game flow and the scene helpers reach it; it does nothing while the
/// scene has none.
[[nodiscard]] std::shared_ptr<AudioPort> MakeProgramAudio();

/// Makes the first scene ("Boot", "UISystem" with its interface camera, "AudioManager" and the
/// launcher's start component), installs the launcher and sound ports that reach them, and lets
/// the launcher run its start and stages until it hands over to the game's `Boot`. Prints the
/// boot's step lines ("boot: ...") and every state change of every machine ("state: A -> B");
/// with `verbose` also the launcher's host events and tips ("launcher: ...").
class BootStartup {
public:
    explicit BootStartup(bool verbose = false);
    ~BootStartup();
    BootStartup(const BootStartup&) = delete;
    BootStartup& operator=(const BootStartup&) = delete;

    /// Starts the launcher and runs frames on the real clock until the game state machine has
    /// left "InitState" (or `seconds` have passed); false (printed) when the boot got no further
    /// than that. `httpUrl` is the launcher's before-login data address.
    /// `checkVersion` false: the launcher's version check is skipped (no server answers it).
    /// `cdnRoot` (the local server's plain-http address) replaces the CDN roots, and the package
    /// stage then updates `kLocalPackageName` from it; empty: the roots and the package stay.
    /// The init state opens its dialog through the ports of the wiring table, installed first.
    /// `onDialogManager`, when set, runs once after the first frame in which the boot has made the dialog
    /// manager, in what is left of that frame: work placed there (registering every dialog class) takes the
    /// boot's idle frame time instead of holding up the frames after the boot.
    bool Run(eng::Engine& engine, double seconds, std::string httpUrl = {}, bool checkVersion = true,
             std::string cdnRoot = {}, const std::function<void()>& onDialogManager = {});

    /// The package the local server's CDN tree holds for the package stage (the program's own
    /// "DefaultPackage" is the config package, opened from its files before the boot).
    static constexpr const char* kLocalPackageName = "LauncherPackage";

private:
    eng::Subscription states_;  ///< prints the state changes
};

}  // namespace wendle::app
