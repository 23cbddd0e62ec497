// The customer-service message's slot.
#include "app/ports/LaunchKFPort.h"

#include "foundation/design/ServiceSlotImpl.h"

namespace wendle {

template struct ServiceSlot<LaunchKFPort>;

}  // namespace wendle
