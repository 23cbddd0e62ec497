// The sound manager's slot.
#include "app/ports/AudioPort.h"

#include "foundation/design/ServiceSlotImpl.h"

namespace wendle {

template struct ServiceSlot<AudioPort>;

}  // namespace wendle
