// The monthly-card manager's slot.
#include "app/ports/MonthlyCardPort.h"

#include "foundation/design/ServiceSlotImpl.h"

namespace wendle {

template struct ServiceSlot<MonthlyCardPort>;

}  // namespace wendle
