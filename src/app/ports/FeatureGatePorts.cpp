// The slots of the feature gate's ports.
#include "app/ports/FeatureGatePorts.h"

#include "foundation/design/ServiceSlotImpl.h"

namespace wendle {

// Explicitly instantiates the slot template once for each port class the header declares, so that
// the template's member definitions are emitted in this translation unit.
template struct ServiceSlot<BuildingGatePort>;
template struct ServiceSlot<HeroGatePort>;
template struct ServiceSlot<CampaignGatePort>;
template struct ServiceSlot<QuestGatePort>;
template struct ServiceSlot<TriggerGiftGatePort>;
template struct ServiceSlot<ActivityMgrPort>;
template struct ServiceSlot<OnRankGatePort>;
template struct ServiceSlot<AllianceWarGatePort>;
template struct ServiceSlot<SlgGatePort>;
template struct ServiceSlot<FunctionMgrPort>;

}  // namespace wendle
