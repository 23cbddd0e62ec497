// The pending rolled talent dialog.
#include "heroes/ui/talent/UIHeroTalentReload.h"

#include <any>

#include "config/tables/TalentData.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "engine/ui/Text.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "heroes/HeroData.h"
#include "heroes/HeroMgr.h"
#include "heroes/UIHeroBagItemData.h"
#include "ui/common/localization/Localization.h"
#include "ui/common/widgets/UILink.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/UIContex.h"
#include "ui/shared/WidgetShow.h"

namespace wendle {

void UIHeroTalentReload::RegisterClass() {
    using K = eng::WidgetKind;
    DialogRegistry::Register<UIHeroTalentReload, CGameUI>(kResKey, true,
                                                          {{"txtCurTalentTitle", K::Txt, {}},
                                                           {"imgCurTalent", K::Img, {}},
                                                           {"goCurName", K::Go, {}},
                                                           {"goCurName/txtCurTalentName", K::Txt, {}},
                                                           {"goCurName/txtCurTalentLevel", K::Txt, {}},
                                                           {"txtCurTalentDesc", K::Txt, {}},
                                                           {"imgTalent", K::Img, {}},
                                                           {"goName", K::Go, {}},
                                                           {"goName/txtTalentName", K::Txt, {}},
                                                           {"goName/txtTalentLevel", K::Txt, {}},
                                                           {"txtTalentDesc", K::Txt, {}},
                                                           {"btnConfirm", K::Btn, {}},
                                                           {"btnAbandon", K::Btn, {}}});
}

void UIHeroTalentReload::Awake() {
    CGameUI::Awake();
    auto* link = GameObject().GetComponent<UILink>();
    if (!link) {
        return;
    }
    _txtCurTalentTitle = link->Get<eng::Text>("txtCurTalentTitle");
    _curTalent.Bind(*link, "CurTalent");
    _newTalent.Bind(*link, "Talent");
    link->AddClickEvent("btnConfirm", [this] { OnClickConfirm(); });
    link->AddClickEvent("btnAbandon", [this] { OnClickAbandon(); });
}

void UIHeroTalentReload::OnUIEnable() {
    const auto* payload = Payload<std::shared_ptr<UIHeroBagItemData>>();
    if (!payload || !*payload) {
        return;
    }
    CEventManager::UnregEventHandler(this);
    RegEventHandler<CEvent::HeroTalentChange>([this](const EventSender&, const CEvent::HeroTalentChange& e) {
        if (e.type == CEvent::HeroTalentChange::eType::Confirm) {
            Dispose();
        }
    });
    _openParam = *payload;
    _heroData = _openParam->GetHeroData();
    if (!_heroData) {
        return;
    }
    HeroData& hero = *_heroData;
    widget_show::SetText(_txtCurTalentTitle.get(),
                         Localization::GetText("herotalent_text_17", hero.TalentUsingIndex()));
    if (const auto talent =
            hero.TalentUsingIndex() == 2 ? hero.GetHeroSecondTalentSkill() : hero.GetHeroTalentSkill()) {
        _curTalent.Show(*talent);
    }
    _talentData = hero.GetHeroUnUseTalentSkill();
    if (_talentData) {
        _newTalent.Show(*_talentData);
    }
}

void UIHeroTalentReload::OnUIDisable() { CEventManager::UnregEventHandler(this); }

void UIHeroTalentReload::OnClickConfirm() {
    if (_heroData) {
        HeroMgr::Instance()->ReqHeroConfirmTalent(true, _heroData->TalentUsingIndex(), _heroData->ID());
    }
}

void UIHeroTalentReload::OnClickAbandon() {
    if (_heroData) {
        _heroData->ClearHeroUnUseTalentSkill();
    }
    Dispose();
}

}  // namespace wendle
