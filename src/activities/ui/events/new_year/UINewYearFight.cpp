// The new-year stage fight: its registration, its activity, its page set-up and its countdown.
#include "activities/ui/events/new_year/UINewYearFight.h"

#include "activities/ActivityMgr.h"
#include "activities/ui/events/common/EventTimer.h"
#include "activities/ui/events/new_year/NewYearHosts.h"
#include "app/ports/CommonEventPagePorts.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "ui/common/widgets/UILink.h"
#include "ui/framework/DialogRegistry.h"

namespace wendle {

void UINewYearFight::RegisterClass() {
    using K = eng::WidgetKind;
    DialogRegistry::Register<UINewYearFight, CGameUI>(
        kResKey, true,
        {{"UICommonFight", K::Registered, "UICommonFight"}, {"txtTimer", K::Txt, {}}, {"btnClose", K::Btn, {}}});
}

void UINewYearFight::Awake() {
    CGameUI::Awake();
    UILink* link = GameObject().GetComponent<UILink>();
    if (!link) {
        return;
    }
    _fight = link->Get("UICommonFight");
    _txtTimer = link->Get<eng::Text>("txtTimer");
    link->AddClickEvent("btnClose", [this] { OnClickClose(); });
}

void UINewYearFight::OnUIEnable() {
    if (!InitConfig()) {
        return;
    }
    InitUI();
    EventTimer::Start(*this, &UINewYearFight::OnTimer);
}

void UINewYearFight::OnUIDisable() { EventTimer::Stop(*this, &UINewYearFight::OnTimer); }

bool UINewYearFight::InitConfig() {
    _config = new_year_hosts::LastOfType(kNewYear, kFight);
    if (!_config) {
        Close();
        return false;
    }
    return true;
}

void UINewYearFight::InitUI() {
    if (CommonFightPage* page = new_year_hosts::PageOn<CommonFightPage>(_fight.get())) {
        page->SetConfig(Config(), false);
    }
}

void UINewYearFight::OnTimer() {
    if (!new_year_hosts::ShowTimeLeft(Config(), _txtTimer.get())) {
        Close();
    }
}

}  // namespace wendle
