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
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/UIContex.h"
#include "ui/framework/WidgetBinding.h"
#include "ui/shared/WidgetShow.h"

namespace wendle {

// The pending talent's widgets, each named once: the current talent's title and its widgets, the rolled talent's
// widgets, keep and abandon.
const BindTable<UIHeroTalentReload>& UIHeroTalentReload::Bindings() {
    static const BindTable<UIHeroTalentReload> table = [] {
        using U = UIHeroTalentReload;
        BindTable<U> t{Bind::Text("txtCurTalentTitle", &U::_txtCurTalentTitle)};
        Append(t, TalentWidgets::Rows("CurTalent", "goCurName", &U::_curTalent));
        Append(t, TalentWidgets::Rows("Talent", "goName", &U::_newTalent));
        t.push_back(Bind::OnClick("btnConfirm", &U::OnClickConfirm));
        t.push_back(Bind::OnClick("btnAbandon", &U::OnClickAbandon));
        return t;
    }();
    return table;
}

void UIHeroTalentReload::RegisterClass() {
    DialogRegistry::RegisterBound<UIHeroTalentReload, CGameUI>(kResKey, true, Bindings());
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
