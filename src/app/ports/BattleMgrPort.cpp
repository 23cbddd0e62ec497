// The slot of the battle manager's port.
#include "app/ports/BattleMgrPort.h"

#include "foundation/design/ServiceSlotImpl.h"

namespace wendle {

template struct ServiceSlot<BattleMgrPort>;

}  // namespace wendle
