// The unit-voice manager's slot.
#include "app/ports/UnitVoiceMgrPort.h"

#include "foundation/design/ServiceSlotImpl.h"

namespace wendle {

template struct ServiceSlot<UnitVoiceMgrPort>;

}  // namespace wendle
