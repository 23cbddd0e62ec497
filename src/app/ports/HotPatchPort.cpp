// The code-patch interpreter's slot.
#include "app/ports/HotPatchPort.h"

#include "foundation/design/ServiceSlotImpl.h"

namespace wendle {

template struct ServiceSlot<HotPatchPort>;

}  // namespace wendle
