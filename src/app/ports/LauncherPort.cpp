// The launcher's slot.
#include "app/ports/LauncherPort.h"

#include "engine/core/GlobalState.h"

namespace wendle {
namespace {

struct LauncherSlot {
    std::shared_ptr<LauncherPort> launcher = std::make_shared<LauncherPort>();  ///< never null
};

}  // namespace

std::shared_ptr<LauncherPort> LauncherPort::Current() { return eng::Global<LauncherSlot>().launcher; }

void LauncherPort::Install(std::shared_ptr<LauncherPort> launcher) {
    eng::Global<LauncherSlot>().launcher = launcher ? std::move(launcher) : std::make_shared<LauncherPort>();
}

}  // namespace wendle
