// The dialogs' slot.
#include "app/ports/DialogsPort.h"

#include "foundation/design/ServiceSlotImpl.h"

namespace wendle {

template struct ServiceSlot<DialogsPort>;

}  // namespace wendle
