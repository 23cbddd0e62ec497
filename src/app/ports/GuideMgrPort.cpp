// The slot of the tutorial manager's port.
#include "app/ports/GuideMgrPort.h"

#include "foundation/design/ServiceSlotImpl.h"

namespace wendle {

template struct ServiceSlot<GuideMgrPort>;

}  // namespace wendle
