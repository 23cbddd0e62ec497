// The registration of the campaign screens' dialogs and widgets.
#include "battle/campaign/ui/CampaignDialogs.h"

#include "battle/campaign/ui/energy/CampaignResItem.h"
#include "battle/campaign/ui/energy/UICampaignBtnFightByEnergy.h"
#include "battle/campaign/ui/energy/UICampaignBuyEnergy.h"

namespace wendle {

void RegisterCampaignDialogs() {
    // Each screen family adds its classes' RegisterClass() calls here, in a block of its own.

    // The energy purchase, the fight button and the resource cell.
    UICampaignBuyEnergy::RegisterClass();
    UICampaignBtnFightByEnergy::RegisterClass();
    CampaignResItem::RegisterClass();
}

}  // namespace wendle
