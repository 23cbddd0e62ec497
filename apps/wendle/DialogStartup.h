// The client's start-up of the dialog framework: the object manager, the asset front, the
// routine engine and the dialog manager with its purge timer; the dialog log and the snapshot.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Subscription.h"

namespace wendle::app {

/// Registers every dialog and page class of the program with the dialog registry, once (a repeated call changes
/// nothing): the framework's, the game flow's and the shared pop-ups, and the screens of every feature, which the
/// managers and screens open by name. The one place a new dialog class is added; the sweep over every registered
/// class in the tests sees what it registers.
void RegisterAllDialogs();

/// The hook `BootStartup::Run` runs in the boot's idle frame time: `RegisterAllDialogs`, then `registered` is set, to
/// be handed to `DialogStartup` after the boot so that it does not register them again.
std::function<void()> RegisterAllDialogsInBoot(bool& registered);

/// Makes the loop objects the dialogs stand on and keeps them in `Global`, and registers every dialog
/// (`RegisterAllDialogs`, unless `registered` says it already ran for this registry: the program runs it in the
/// boot's idle frame time, see `BootStartup::Run`); with `verbose` it prints each dialog shown or hidden with its layer
/// and the top of the show stack. The objects stay until the global state is reset. With `verbose` it also prints each
/// tip, message line and confirmation dialog as it is shown.
class DialogStartup {
public:
    explicit DialogStartup(bool verbose, bool registered = false);
    ~DialogStartup();
    DialogStartup(const DialogStartup&) = delete;
    DialogStartup& operator=(const DialogStartup&) = delete;

    /// Writes the UI snapshot of the current frame as JSON to `path`; false (printed) on failure.
    static bool WriteSnapshot(const std::string& path);

private:
    struct Log;
    std::unique_ptr<Log> log_;     ///< the verbose dialog log, when asked for
    eng::Subscription videoHook_;  ///< the inline video players open the full-screen video dialog
};

}  // namespace wendle::app
