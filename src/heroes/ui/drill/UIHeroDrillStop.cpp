// The confirmation of taking a hero out of its training slot.
#include "heroes/ui/drill/UIHeroDrillStop.h"

#include <string>

#include "app/ports/DialogsPort.h"
#include "config/tables/JCHeroLevelBreak.gen.h"
#include "config/tables/JCNormal.gen.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "engine/ui/Text.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "heroes/HeroData.h"
#include "heroes/HeroMgr.h"
#include "heroes/ui/drill/HeroDrillCard.h"
#include "heroes/UIHeroBagItemData.h"
#include "net/records/HeroRecords.gen.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/LayoutHints.h"
#include "ui/framework/WidgetBinding.h"
#include "ui/shared/WidgetShow.h"
#include "util/text/CompositeFormat.h"
#include "util/time/UtilityCountdown.h"

namespace wendle {
namespace {

using widget_show::SetText;

// Fills the dialog from the record of the clicked slot and, on confirmation, sends a training
// request for that record's hero. OnUIEnable subscribes first, then InitConfig looks the record up
// and InitUI draws only if there is one. The record kept in _config serves both the drawing and
// the request, so the hero shown is the hero sent. Confirming does not close the dialog; the
// HeroTrainingSuccess event does that and brings the drill dialog back.
constexpr const char* kStars = "goStars";  ///< the star row

/// The star row's hidden star template.
std::string StarPath() { return std::string(kStars) + "/imgStar"; }

}  // namespace

// The stop notice's widgets, each named once: the hero's picture, type and the two levels, the time left, the star
// row with its hidden template, the two ways out and the confirmation.
const BindTable<UIHeroDrillStop>& UIHeroDrillStop::Bindings() {
    // Built on the first call and kept for the life of the program, so the returned reference
    // stays valid for the registry.
    static const BindTable<UIHeroDrillStop> table = [] {
        using U = UIHeroDrillStop;
        return BindTable<U>{
            Bind::Image("imgHeroIcon", &U::_imgHeroIcon), Bind::Image("imgHeroType", &U::_imgHeroType),
            Bind::Text("txtHeroLv1", &U::_txtHeroLv1),    Bind::Text("txtHeroLv2", &U::_txtHeroLv2),
            Bind::Text("txtTimer", &U::_txtTimer),        Bind::Object(kStars, &U::_goStars),
            Bind::Image(StarPath(), &U::_imgStar),        Bind::OnClick("btnClose", &U::Close),
            Bind::OnClick("btnCancel", &U::Close),        Bind::OnClick("btnConfirm", &U::OnClickConfirm),
        };
    }();
    return table;
}

// How the widgets are laid out: the star template is saved hidden.
const LayoutHintTable& UIHeroDrillStop::LayoutHints() {
    static const LayoutHintTable hints = {HiddenHint(StarPath())};
    return hints;
}

void UIHeroDrillStop::RegisterClass() {
    RegisterBoundWithHints<UIHeroDrillStop, CGameUI>(kResKey, true, Bindings(), LayoutHints());
}

void UIHeroDrillStop::OnUIEnable() {
    // Old handlers go first, so a second enable without a disable between them cannot leave two
    // subscriptions and run the success step twice.
    CEventManager::UnregEventHandler(this);
    RegEventHandler<CEvent::HeroTrainingSuccess>(
        [this](const EventSender&, const CEvent::HeroTrainingSuccess&) { OnHeroTrainingSuccess(); });
    if (InitConfig()) {
        InitUI();
    }
}

void UIHeroDrillStop::OnUIDisable() { CEventManager::UnregEventHandler(this); }

bool UIHeroDrillStop::InitConfig() {
    _config = HeroDrillCard::SlotRecord(*this, "UIHeroDrillStop: no record for the clicked slot");
    return _config != nullptr;
}

void UIHeroDrillStop::ClearList() { HeroDrillCard::ClearStars(_starsList); }

void UIHeroDrillStop::InitUI() {
    _bagItemData = std::make_shared<UIHeroBagItemData>(_config->hero_id, true);
    // The stars of the previous showing must go before ShowHero fills _starsList again, or a
    // cached dialog would gather more stars with each opening.
    ClearList();
    const std::shared_ptr<HeroData> hero = _bagItemData->GetHeroData();
    const std::string level = HeroDrillCard::ShowHero(*_bagItemData, hero.get(), _imgHeroIcon.get(), _imgHeroType.get(),
                                                      _imgStar.get(), _goStars.get(), _starsList);
    // The second level is read from the hero, so nothing below can run without hero data.
    if (!hero) {
        return;
    }
    SetText(_txtHeroLv1.get(), level);
    // The first text is the level ShowHero returned, the second the hero's own level: an
    // OriginalLevel of 35 reads "Lv.35".
    SetText(_txtHeroLv2.get(), text::Format("Lv.{0}", hero->OriginalLevel()));
    const auto normal = JCNormal::Instance();
    // This is the full configured cooldown, written once; no timer runs here. Without the table it
    // is formatted from 0.
    SetText(_txtTimer.get(), Utility::ToDHM(normal ? normal->normal.heroTrainingSeatCD : 0));
}

void UIHeroDrillStop::OnClickConfirm() {
    // _config is null when the slot had no record, and then no request goes out.
    if (_config) {
        HeroMgr::Instance()->ReqHeroTraining(_config->hero_id);
    }
}

void UIHeroDrillStop::OnHeroTrainingSuccess() {
    CloseAbsolute();
    DialogsPort::Current()->OpenUI(kDrillDialog, nullptr, true);
}

}  // namespace wendle
