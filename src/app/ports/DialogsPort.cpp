// The dialogs' slot.
#include "app/ports/DialogsPort.h"

#include "engine/core/GlobalState.h"

namespace wendle {
namespace {

struct DialogsSlot {
    std::shared_ptr<DialogsPort> dialogs = std::make_shared<DialogsPort>();  ///< never null
};

}  // namespace

std::shared_ptr<DialogsPort> DialogsPort::Current() { return eng::Global<DialogsSlot>().dialogs; }

void DialogsPort::Install(std::shared_ptr<DialogsPort> dialogs) {
    eng::Global<DialogsSlot>().dialogs = dialogs ? std::move(dialogs) : std::make_shared<DialogsPort>();
}

}  // namespace wendle
