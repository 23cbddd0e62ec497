// The new-year stage fight: its registration, its activity, its page set-up and its countdown.
#include "activities/ui/events/new_year/UINewYearFight.h"

#include "activities/ActivityMgr.h"
#include "activities/ui/events/common/EventTimer.h"
#include "activities/ui/events/new_year/NewYearHosts.h"
#include "app/ports/CommonEventPagePorts.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/WidgetBinding.h"

namespace wendle {

// The dialog's widgets, each named once: the fight page, the countdown and the close button.
const BindTable<UINewYearFight>& UINewYearFight::Bindings() {
    // Built by the lambda on the first call and kept for the life of the program, so the returned
    // reference stays valid after registration.
    static const BindTable<UINewYearFight> table = [] {
        using K = eng::WidgetKind;
        using U = UINewYearFight;
        return BindTable<U>{
            Bind::Widget(eng::WidgetRow{"UICommonFight", K::Registered, "UICommonFight"}, &U::_fight),
            Bind::Text("txtTimer", &U::_txtTimer),
            Bind::OnClick("btnClose", &U::OnClickClose),
        };
    }();
    return table;
}

void UINewYearFight::RegisterClass() {
    DialogRegistry::RegisterBound<UINewYearFight, CGameUI>(kResKey, true, Bindings());
}

void UINewYearFight::OnUIEnable() {
    // InitConfig has already called Close() when it returns false, so neither the page nor the
    // countdown is started for a missing activity.
    if (!InitConfig()) {
        return;
    }
    InitUI();
    EventTimer::Start(*this, &UINewYearFight::OnTimer);
}

// Takes the same object and method pair as Start; the two calls have to be changed together.
void UINewYearFight::OnUIDisable() { EventTimer::Stop(*this, &UINewYearFight::OnTimer); }

bool UINewYearFight::InitConfig() {
    // Assigned anew at each opening, so the copy from an earlier showing is never reused.
    _config = new_year_hosts::LastOfType(kNewYear, kFight);
    if (!_config) {
        Close();
        return false;
    }
    return true;
}

void UINewYearFight::InitUI() {
    // Without a page on the node this step is skipped and the countdown still runs. Config() is
    // non-null here because OnUIEnable calls InitConfig first.
    if (CommonFightPage* page = new_year_hosts::PageOn<CommonFightPage>(_fight.get())) {
        page->SetConfig(Config(), false);
    }
}

void UINewYearFight::OnTimer() {
    // A false result means the time is used up, and the dialog then closes itself.
    if (!new_year_hosts::ShowTimeLeft(Config(), _txtTimer.get())) {
        Close();
    }
}

}  // namespace wendle
