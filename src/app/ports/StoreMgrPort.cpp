// The store manager's slot.
#include "app/ports/StoreMgrPort.h"

#include "foundation/design/ServiceSlotImpl.h"

namespace wendle {

template struct ServiceSlot<StoreMgrPort>;

}  // namespace wendle
