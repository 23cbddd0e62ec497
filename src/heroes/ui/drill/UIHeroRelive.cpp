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
#include "ui/common/widgets/UILink.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/UIContex.h"
#include "ui/shared/WidgetShow.h"

namespace wendle {

void UIHeroRelive::RegisterClass() {
    using K = eng::WidgetKind;
    DialogRegistry::Register<UIHeroRelive, CGameUI>(
        kResKey, true, {{"txtFee", K::Txt, {}}, {"btnClose", K::Btn, {}}, {"btnBuy", K::Btn, {}}});
}

void UIHeroRelive::Awake() {
    CGameUI::Awake();
    auto* link = GameObject().GetComponent<UILink>();
    if (!link) {
        return;
    }
    _txtFee = link->Get<eng::Text>("txtFee");
    link->AddClickEvent("btnClose", [this] { Dispose(); });
    link->AddClickEvent("btnBuy", [this] { OnClickRelive(); });
}

void UIHeroRelive::OnUIEnable() {
    _reliveHero = nullptr;
    if (UIContex* ctx = uicontext.get(); ctx && ctx->customContex.has_value()) {
        if (const auto* base = std::any_cast<std::shared_ptr<BuildingData>>(&ctx->customContex); base && *base) {
            _reliveHero = HeroMgr::Instance()->GetHeroInBuilding((*base)->BuildingId());
        }
    }
    if (!_reliveHero) {
        Dispose();
        return;
    }
    ShowContent();
}

void UIHeroRelive::OnUIDisable() { CEventManager::UnregEventHandler(this); }

void UIHeroRelive::ShowContent() {
    const auto price = HeroMgr::Instance()->ReliveCost();
    widget_show::SetText(_txtFee.get(), price ? std::to_string(price->Number) : std::string());
}

void UIHeroRelive::OnClickRelive() {
    CEventManager::FireEvent(EventSender(this), CEvent::ResetSelectBuild{});
    const auto price = HeroMgr::Instance()->ReliveCost();
    // Short of credits the bag manager starts its payment recommendation; nothing is sent then.
    if (price && _reliveHero &&
        BagMgr::Instance()->CheckResEnough(price->Type(), price->Number, BagMgr::ShowPopAction([](bool) {}))) {
        HeroMgr::Instance()->ReqReliveHero(_reliveHero->ID());
    }
    Dispose();
}

}  // namespace wendle
