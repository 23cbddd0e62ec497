// The customer-support service's slot.
#include "app/ports/SupportPort.h"

#include "foundation/design/ServiceSlotImpl.h"

namespace wendle {

template struct ServiceSlot<SupportPort>;

}  // namespace wendle
