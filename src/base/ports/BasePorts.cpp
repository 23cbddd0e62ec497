// The slots of the home-base managers' ports.
#include "base/ports/HomeMapPort.h"
#include "base/ports/SlgAcademyMgrPort.h"
#include "foundation/design/ServiceSlotImpl.h"

namespace wendle {

template struct ServiceSlot<HomeMapPort>;
template struct ServiceSlot<SlgAcademyMgrPort>;

}  // namespace wendle
