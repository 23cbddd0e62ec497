// The campaign screen's top-right panel.
#include "battle/campaign/ui/screen/UICampaignTopRight.h"

#include "battle/campaign/CampaignData.h"
#include "battle/campaign/ui/energy/CampaignResItem.h"
#include "config/items/JCItemData.gen.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "events/catalog/CampaignEvents.gen.h"
#include "events/catalog/CEvent.h"
#include "events/catalog/PlayerDataEvents.gen.h"
#include "events/CEventManager.h"

namespace wendle {
namespace {

using T = UICampaignTopRight;

// Keeps three resource cells, for credits, tickets and energy, up to date while the panel is
// enabled. OnUIEnable fills the cells and then subscribes, wallet updates leading to RefreshRes
// and energy updates to RefreshEnergy; OnUIDisable ends both subscriptions. Each refresh skips a
// cell that the layout does not supply.
void RegisterFields(eng::UiTypeTable& table) {
    using namespace eng::fields;
    table.Register<T>("UICampaignTopRight",
                      {MemberComponentRef<CampaignResItem, &T::_resCredit>("_resCredit", "CampaignResItem"),
                       MemberComponentRef<CampaignResItem, &T::_resTicket>("_resTicket", "CampaignResItem"),
                       MemberComponentRef<CampaignResItem, &T::_resEnergy>("_resEnergy", "CampaignResItem")});
}

[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterFields);
    return true;
}();

}  // namespace

// Empty because kShipped's initialiser does the registering; a call to this method makes the
// linker keep this object file, and so that initialiser.
void UICampaignTopRight::RegisterClass() {}

void UICampaignTopRight::OnUIEnable() {
    RefreshRes();
    RefreshEnergy();
    // Dropping earlier handlers first keeps one of each when the panel is enabled twice without a
    // disable between.
    CEventManager::UnregEventHandler(this);
    CEventManager::RegEventHandler<CEvent::UserDataUpdate>(
        this, [this](const EventSender&, const CEvent::UserDataUpdate&) { RefreshRes(); });
    CEventManager::RegEventHandler<CEvent::CampaignUpdateEnergy>(
        this, [this](const EventSender&, const CEvent::CampaignUpdateEnergy&) { RefreshEnergy(); });
}

void UICampaignTopRight::OnUIDisable() { CEventManager::UnregEventHandler(this); }

void UICampaignTopRight::RefreshRes() {
    if (CampaignResItem* credit = _resCredit.get()) {
        credit->SetRes(EType::TYPE_CREDIT, 0);
    }
    if (CampaignResItem* ticket = _resTicket.get()) {
        ticket->SetRes(EType::TYPE_TICKET, 0);
    }
}

void UICampaignTopRight::RefreshEnergy() {
    // Energy comes from the campaign, not the wallet, so the cell keeps its number until
    // _campaignData is set.
    if (CampaignResItem* energy = _resEnergy.get(); energy && _campaignData) {
        energy->SetNum(_campaignData->Energy());
    }
}

}  // namespace wendle
