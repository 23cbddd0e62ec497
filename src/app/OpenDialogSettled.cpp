// The bounded wait of a dialog opened by name.
#include "app/OpenDialogSettled.h"

#include <memory>
#include <utility>

#include "app/ports/DialogsPort.h"

namespace wendle {

eng::Routine OpenDialogSettled(std::string name, const DialogContext* context, bool needwait) {
    std::shared_ptr<DialogsPort> dialogs = DialogsPort::Current();
    dialogs->OpenUI(name, context, needwait);
    eng::Until settled{[dialogs, name] { return dialogs->IsUIOpen(name) || !dialogs->IsLoading(name); }};
    co_await std::move(settled);
}

}  // namespace wendle
