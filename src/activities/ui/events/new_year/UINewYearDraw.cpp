// The new-year lottery: its registration, its activity, its page set-up, its countdown and its shop button.
#include "activities/ui/events/new_year/UINewYearDraw.h"

#include "activities/ActivityMgr.h"
#include "activities/ui/events/common/EventTimer.h"
#include "activities/ui/events/new_year/NewYearHosts.h"
#include "app/ports/CommonEventPagePorts.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "ui/framework/CUIManager.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/WidgetBinding.h"

namespace wendle {

// The dialog's widgets, each named once: the shared draw page, the time left, the way to the store and the close
// button.
const BindTable<UINewYearDraw>& UINewYearDraw::Bindings() {
    static const BindTable<UINewYearDraw> table = [] {
        using U = UINewYearDraw;
        return BindTable<U>{
            Bind::Widget(eng::WidgetRow{"UICommonDraw", eng::WidgetKind::Registered, "UICommonDraw"}, &U::_draw),
            Bind::Text("txtTimer", &U::_txtTimer),
            Bind::Button("btnShop", &U::_btnShop, &U::OnClickShop),
            Bind::OnClick("btnClose", &U::OnClickClose),
        };
    }();
    return table;
}

void UINewYearDraw::RegisterClass() {
    DialogRegistry::RegisterBound<UINewYearDraw, CGameUI>(kResKey, true, Bindings());
}

void UINewYearDraw::OnUIEnable() {
    if (!InitConfig()) {
        return;
    }
    InitUI();
    EventTimer::Start(*this, &UINewYearDraw::OnTimer);
}

void UINewYearDraw::OnUIDisable() { EventTimer::Stop(*this, &UINewYearDraw::OnTimer); }

bool UINewYearDraw::InitConfig() {
    _config = new_year_hosts::LastOfType(kNewYear, kDraw);
    if (!_config) {
        Close();
        return false;
    }
    return true;
}

void UINewYearDraw::InitUI() {
    if (CommonDrawPage* page = new_year_hosts::PageOn<CommonDrawPage>(_draw.get())) {
        page->SetConfig(kDraw, kDrawTasks);
    }
}

void UINewYearDraw::OnTimer() {
    if (!new_year_hosts::ShowTimeLeft(_config ? &*_config : nullptr, _txtTimer.get())) {
        Close();
    }
}

void UINewYearDraw::OnClickShop() {
    if (CUIManager* mgr = CUIManager::Current()) {
        mgr->OpenUI("UINewYearStore", nullptr, false);
    }
}

}  // namespace wendle
