// The campaign screen's top-right panel: the wallet's credits and tickets and the campaign energy.
#pragma once

#include "battle/campaign/ui/screen/UICampaignComBase.h"
#include "engine/core/Life.h"
#include "events/CEventOwner.h"

namespace wendle {

class CampaignResItem;

/// Node "goTopRight"; its references are set in the layout. Its cells follow the wallet and the energy while shown.
class UICampaignTopRight : public UICampaignComBase, public CEventOwner {
public:
    /// Keeps the panel's layout fields in the program (they are declared when it starts).
    static void RegisterClass();

    void OnUIEnable() override;
    void OnUIDisable() override;
    void RefreshRes();
    void RefreshEnergy();

    /// The energy, credits and tickets cells.
    [[nodiscard]] CampaignResItem* EnergyCell() const { return _resEnergy.get(); }
    [[nodiscard]] CampaignResItem* CreditCell() const { return _resCredit.get(); }
    [[nodiscard]] CampaignResItem* TicketCell() const { return _resTicket.get(); }

    // ---- layout fields ----
    eng::Ref<CampaignResItem> _resCredit;
    eng::Ref<CampaignResItem> _resTicket;
    eng::Ref<CampaignResItem> _resEnergy;
};

}  // namespace wendle
