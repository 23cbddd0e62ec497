// The alliance dialog's slot.
#include "alliance/ports/AllianceDialogPort.h"

#include "foundation/design/ServiceSlotImpl.h"

namespace wendle {

template struct ServiceSlot<AllianceDialogPort>;

}  // namespace wendle
