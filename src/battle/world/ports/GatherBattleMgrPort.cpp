// The slot of the gather battle's port.
#include "battle/world/ports/GatherBattleMgrPort.h"

#include "foundation/design/ServiceSlotImpl.h"

namespace wendle {

template struct ServiceSlot<GatherBattleMgrPort>;

}  // namespace wendle
