// The battle world's slot.
#include "app/ports/BattleWorldPort.h"

#include "foundation/design/ServiceSlotImpl.h"

namespace wendle {

template struct ServiceSlot<BattleWorldPort>;

}  // namespace wendle
