// The first-purchase dialog's slot and its default, which opens the dialog by name.
#include "app/ports/FirstPayDialogPort.h"

#include "app/ports/DialogsPort.h"
#include "foundation/design/ServiceSlotImpl.h"

namespace wendle {

template struct ServiceSlot<FirstPayDialogPort>;

void FirstPayDialogPort::ShowFirstPay() { DialogsPort::Current()->OpenUI("UIFirstPayDialog", nullptr, true); }

}  // namespace wendle
