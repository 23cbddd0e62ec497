// The collect-symbol event manager's slot.
#include "app/ports/CollectSymbolMgrPort.h"

#include "foundation/design/ServiceSlotImpl.h"

namespace wendle {

template struct ServiceSlot<CollectSymbolMgrPort>;

}  // namespace wendle
