// The slots of the session managers' ports and of the red-dot manager's.
#include "app/ports/SessionMgrPorts.h"

#include "app/ports/RedDotPort.h"
#include "foundation/design/ServiceSlotImpl.h"

namespace wendle {

template struct ServiceSlot<DailySignMgrPort>;
template struct ServiceSlot<LotteryMgrPort>;
template struct ServiceSlot<MapDefinePort>;
template struct ServiceSlot<SceneMgrPort>;
template struct ServiceSlot<SeaMapMgrPort>;
template struct ServiceSlot<ResProcessorPort>;
template struct ServiceSlot<TaskMgrPort>;
template struct ServiceSlot<ChatMgrPort>;
template struct ServiceSlot<PayEventMgrPort>;
template struct ServiceSlot<MailMgrPort>;
template struct ServiceSlot<NianMgrPort>;
template struct ServiceSlot<RedDotPort>;

}  // namespace wendle
