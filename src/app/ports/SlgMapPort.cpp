// The slot of the world map's port.
#include "app/ports/SlgMapPort.h"

#include "foundation/design/ServiceSlotImpl.h"

namespace wendle {

template struct ServiceSlot<SlgMapPort>;

}  // namespace wendle
