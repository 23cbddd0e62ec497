// The slots of the home-base managers' ports.
#include "base/ports/HeroQueries.h"
#include "base/ports/HomeMapPort.h"
#include "foundation/design/ServiceSlotImpl.h"

namespace wendle {

template struct ServiceSlot<HomeMapPort>;
template struct ServiceSlot<HeroQueries>;

}  // namespace wendle
