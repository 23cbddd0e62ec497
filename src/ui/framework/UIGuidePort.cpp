// The tutorial overlay's slot.
#include "ui/framework/UIGuidePort.h"

#include "foundation/design/ServiceSlotImpl.h"

namespace wendle {

template struct ServiceSlot<UIGuidePort>;

}  // namespace wendle
