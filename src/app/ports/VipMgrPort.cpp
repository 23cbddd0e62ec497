// The VIP manager's slot.
#include "app/ports/VipMgrPort.h"

#include "foundation/design/ServiceSlotImpl.h"

namespace wendle {

template struct ServiceSlot<VipMgrPort>;

}  // namespace wendle
