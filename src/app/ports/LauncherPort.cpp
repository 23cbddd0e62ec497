// The launcher's slot.
#include "app/ports/LauncherPort.h"

#include "foundation/design/ServiceSlotImpl.h"

namespace wendle {

template struct ServiceSlot<LauncherPort>;

}  // namespace wendle
