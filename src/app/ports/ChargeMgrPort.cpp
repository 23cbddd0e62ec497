// The payment manager's slot.
#include "app/ports/ChargeMgrPort.h"

#include "foundation/design/ServiceSlotImpl.h"

namespace wendle {

template struct ServiceSlot<ChargeMgrPort>;

}  // namespace wendle
