// The battle-list manager's slot.
#include "app/ports/BattlePlayerListMgrPort.h"

#include "foundation/design/ServiceSlotImpl.h"

namespace wendle {

template struct ServiceSlot<BattlePlayerListMgrPort>;

}  // namespace wendle
