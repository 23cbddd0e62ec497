// The slots of the player model's ports.
#include "player/PlayerPorts.h"

#include "foundation/design/ServiceSlotImpl.h"

namespace wendle {

// Instantiates the service slots explicitly here, where the definitions from `ServiceSlotImpl.h`
// are included; each port declared in the header has its line.
template struct ServiceSlot<IRewardPresenter>;
template struct ServiceSlot<PassGatePort>;
template struct ServiceSlot<BattlePlayerPort>;
template struct ServiceSlot<SuperWeaponPort>;
template struct ServiceSlot<ScreenLockPort>;
template struct ServiceSlot<CampaignMgrPort>;
template struct ServiceSlot<ReturningPopUpPort>;
template struct ServiceSlot<HallMainPort>;

}  // namespace wendle
