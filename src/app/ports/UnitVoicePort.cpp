// The unit voice manager's slot.
#include "app/ports/UnitVoicePort.h"

#include "foundation/design/ServiceSlotImpl.h"

namespace wendle {

template struct ServiceSlot<UnitVoicePort>;

}  // namespace wendle
