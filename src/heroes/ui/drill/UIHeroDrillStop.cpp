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
#include "ui/common/widgets/UILink.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/shared/WidgetShow.h"
#include "util/text/CompositeFormat.h"
#include "util/time/UtilityCountdown.h"

namespace wendle {
namespace {

using widget_show::SetText;

}  // namespace

void UIHeroDrillStop::RegisterClass() {
    using K = eng::WidgetKind;
    eng::WidgetRow star{"goStars/imgStar", K::Img, {}};
    star.inactive = true;
    DialogRegistry::Register<UIHeroDrillStop, CGameUI>(kResKey, true,
                                                       {{"imgHeroIcon", K::Img, {}},
                                                        {"imgHeroType", K::Img, {}},
                                                        {"txtHeroLv1", K::Txt, {}},
                                                        {"txtHeroLv2", K::Txt, {}},
                                                        {"txtTimer", K::Txt, {}},
                                                        {"goStars", K::Go, {}},
                                                        star,
                                                        {"btnClose", K::Btn, {}},
                                                        {"btnCancel", K::Btn, {}},
                                                        {"btnConfirm", K::Btn, {}}});
}

void UIHeroDrillStop::Awake() {
    CGameUI::Awake();
    auto* link = GameObject().GetComponent<UILink>();
    if (!link) {
        return;
    }
    _imgHeroIcon = link->Get<eng::Image>("imgHeroIcon");
    _imgHeroType = link->Get<eng::Image>("imgHeroType");
    _txtHeroLv1 = link->Get<eng::Text>("txtHeroLv1");
    _txtHeroLv2 = link->Get<eng::Text>("txtHeroLv2");
    _txtTimer = link->Get<eng::Text>("txtTimer");
    _goStars = link->Get("goStars");
    _imgStar = link->Get<eng::Image>("imgStar");
    for (const char* close : {"btnClose", "btnCancel"}) {
        link->AddClickEvent(close, [this] { Close(); });
    }
    link->AddClickEvent("btnConfirm", [this] { OnClickConfirm(); });
}

void UIHeroDrillStop::OnUIEnable() {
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
    ClearList();
    const std::shared_ptr<HeroData> hero = _bagItemData->GetHeroData();
    const std::string level = HeroDrillCard::ShowHero(*_bagItemData, hero.get(), _imgHeroIcon.get(), _imgHeroType.get(),
                                                      _imgStar.get(), _goStars.get(), _starsList);
    if (!hero) {
        return;
    }
    SetText(_txtHeroLv1.get(), level);
    SetText(_txtHeroLv2.get(), text::Format("Lv.{0}", hero->OriginalLevel()));
    const auto normal = JCNormal::Instance();
    SetText(_txtTimer.get(), Utility::ToDHM(normal ? normal->normal.heroTrainingSeatCD : 0));
}

void UIHeroDrillStop::OnClickConfirm() {
    if (_config) {
        HeroMgr::Instance()->ReqHeroTraining(_config->hero_id);
    }
}

void UIHeroDrillStop::OnHeroTrainingSuccess() {
    CloseAbsolute();
    DialogsPort::Current()->OpenUI(kDrillDialog, nullptr, true);
}

}  // namespace wendle
