// The hero revive dialog.
#include "heroes/ui/drill/UIHeroRelive.h"

#include <any>
#include <string>

#include "base/BagMgr.h"
#include "base/buildings/BuildingData.h"
#include "config/items/CItemData.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "engine/ui/Text.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "heroes/HeroData.h"
#include "heroes/HeroMgr.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/UIContex.h"
#include "ui/framework/WidgetBinding.h"
#include "ui/shared/WidgetShow.h"

namespace wendle {

// The revive offer's widgets, each named once: the fee, the close (which disposes the offer) and the buy.
const BindTable<UIHeroRelive>& UIHeroRelive::Bindings() {
    static const BindTable<UIHeroRelive> table = [] {
        using U = UIHeroRelive;
        return BindTable<U>{
            Bind::Text("txtFee", &U::_txtFee),
            Bind::OnClick("btnClose", &U::Dispose),
            Bind::OnClick("btnBuy", &U::OnClickRelive),
        };
    }();
    return table;
}

void UIHeroRelive::RegisterClass() { DialogRegistry::RegisterBound<UIHeroRelive, CGameUI>(kResKey, true, Bindings()); }

void UIHeroRelive::OnUIEnable() {
    // Cleared first, so that a missing or unusable payload ends in the null check below and not
    // with a hero from an earlier showing.
    _reliveHero = nullptr;
    if (UIContex* ctx = uicontext.get(); ctx && ctx->customContex.has_value()) {
        // The pointer form of any_cast gives null on a type mismatch instead of throwing. The
        // payload must hold exactly a shared_ptr<BuildingData>; a shared_ptr to a derived class
        // would not match.
        if (const auto* base = std::any_cast<std::shared_ptr<BuildingData>>(&ctx->customContex); base && *base) {
            _reliveHero = HeroMgr::Instance()->GetHeroInBuilding((*base)->BuildingId());
        }
    }
    // No context, a payload of another type, an empty pointer and a base without a hero all end
    // here.
    if (!_reliveHero) {
        Dispose();
        return;
    }
    ShowContent();
}

void UIHeroRelive::OnUIDisable() { CEventManager::UnregEventHandler(this); }

void UIHeroRelive::ShowContent() {
    const auto price = HeroMgr::Instance()->ReliveCost();
    // Without a price the fee is blanked, so the layout's own text does not show.
    widget_show::SetText(_txtFee.get(), price ? std::to_string(price->Number) : std::string());
}

void UIHeroRelive::OnClickRelive() {
    // Fired before any check, so the event goes out whether or not the revive can be paid.
    CEventManager::FireEvent(EventSender(this), CEvent::ResetSelectBuild{});
    // The price is asked for again at the click, so the check does not depend on the text drawn
    // earlier.
    const auto price = HeroMgr::Instance()->ReliveCost();
    // Short of credits the bag manager starts its payment recommendation; nothing is sent then.
    if (price && _reliveHero &&
        BagMgr::Instance()->CheckResEnough(price->Type(), price->Number, BagMgr::ShowPopAction([](bool) {}))) {
        HeroMgr::Instance()->ReqReliveHero(_reliveHero->ID());
    }
    // Runs on both paths: the dialog does not wait for an answer to the request.
    Dispose();
}

}  // namespace wendle
