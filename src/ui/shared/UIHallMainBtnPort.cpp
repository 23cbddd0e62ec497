// The slot of the hall's feature-button port.
#include "ui/shared/UIHallMainBtnPort.h"

#include "foundation/design/ServiceSlotImpl.h"

namespace wendle {

template struct ServiceSlot<UIHallMainBtnPort>;

}  // namespace wendle
