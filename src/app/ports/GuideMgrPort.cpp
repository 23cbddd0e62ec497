// The slot of the tutorial manager's port and its defaults.
#include "app/ports/GuideMgrPort.h"

#include "foundation/design/ServiceSlotImpl.h"

namespace wendle {

template struct ServiceSlot<GuideMgrPort>;

eng::Routine GuideMgrPort::LoadGuidePlayerInfo() { co_return; }

eng::Routine GuideMgrPort::ShowGuide() { co_return; }

}  // namespace wendle
