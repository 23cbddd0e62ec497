// The hero cells' dialogs by registered name and the bag-expansion confirmation with its purchase.
#include "heroes/ui/cells/HeroCellOpen.h"

#include <any>
#include <cstdint>

#include "app/ports/DialogsPort.h"
#include "app/ports/StoreMgrPort.h"
#include "base/BagMgr.h"
#include "config/items/JCItemData.gen.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "guide/tutorial/GuideMgr.h"
#include "heroes/HeroMgr.h"
#include "heroes/UIHeroBagItemData.h"
#include "player/items/PropData.h"
#include "player/StoreMgr.h"
#include "ui/common/localization/Localization.h"

namespace wendle {

// Opens the dialogs behind a hero cell through the current DialogsPort. OpenHero and OpenFragment
// put their subject into the dialog context as payload, and OpenHero may first move the tutorial
// on. ConfirmExpansion asks before it spends: the purchase is sent from the answer callback, after
// the credit check.
void HeroCellOpen::OpenHero(const std::shared_ptr<UIHeroBagItemData>& record) {
    GuideMgr* guide = GuideMgr::Instance();
    if (guide && guide->IsGuideHeroAltar() && guide->GuideHeroAltarIndex() == kHeroAltarGuideStep) {
        CEventManager::FireEvent(EventSender(), CEvent::GuideTriggerNext{});
    }
    DialogContext ctx;
    ctx.customContex = record;
    ctx.tabIndex = 1;
    DialogsPort::Current()->OpenUI(kHeroDetails, &ctx, true);
}

void HeroCellOpen::OpenFragment(const std::shared_ptr<PropData>& prop, const char* dialog) {
    DialogContext ctx;
    ctx.customContex = prop;
    DialogsPort::Current()->OpenUI(dialog, &ctx, false);
}

void HeroCellOpen::ConfirmExpansion() {
    // Read once and captured by value, so the price shown is also the one checked, even if
    // HeroMgr's price changes while the question is open.
    const int32_t cost = HeroMgr::Instance()->ExtandCost();
    DialogsPort::Current()->Open2(
        Localization::GetText("tip"), Localization::GetText("hero_num_expand", cost),
        Localization::GetText("btn_cancel"), Localization::GetText("btn_ok"), [cost](int32_t button) {
            // Any answer other than the second button ends here without a purchase.
            if (button != DialogsPort::Button2) {
                return;
            }
            if (BagMgr::Instance()->CheckResEnough(EType::TYPE_CREDIT, cost, BagMgr::ShowPopAction{})) {
                // This sends the request for a single unit; nothing here waits for the result.
                StoreMgr::Instance()->ReqShopPurchase(HeroMgr::BagExpandID, EStoreBuyType::Unknown, 1);
            }
        });
}

}  // namespace wendle
