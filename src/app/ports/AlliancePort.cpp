// The alliance manager's slot.
#include "app/ports/AlliancePort.h"

#include "foundation/design/ServiceSlotImpl.h"

namespace wendle {

template struct ServiceSlot<AlliancePort>;

}  // namespace wendle
