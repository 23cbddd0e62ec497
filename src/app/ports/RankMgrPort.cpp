// The rankings manager's slot.
#include "app/ports/RankMgrPort.h"

#include "foundation/design/ServiceSlotImpl.h"

namespace wendle {

template struct ServiceSlot<RankMgrPort>;

}  // namespace wendle
