// The new-year lottery: its registration, its activity, its page set-up, its countdown and its shop button.
#include "activities/ui/events/new_year/UINewYearDraw.h"

#include "activities/ActivityMgr.h"
#include "activities/ui/events/common/EventTimer.h"
#include "activities/ui/events/new_year/NewYearHosts.h"
#include "app/ports/CommonEventPagePorts.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "ui/common/widgets/UILink.h"
#include "ui/framework/CUIManager.h"
#include "ui/framework/DialogRegistry.h"

namespace wendle {

void UINewYearDraw::RegisterClass() {
    using K = eng::WidgetKind;
    DialogRegistry::Register<UINewYearDraw, CGameUI>(kResKey, true,
                                                     {{"UICommonDraw", K::Registered, "UICommonDraw"},
                                                      {"txtTimer", K::Txt, {}},
                                                      {"btnShop", K::Btn, {}},
                                                      {"btnClose", K::Btn, {}}});
}

void UINewYearDraw::Awake() {
    CGameUI::Awake();
    UILink* link = GameObject().GetComponent<UILink>();
    if (!link) {
        return;
    }
    _draw = link->Get("UICommonDraw");
    _txtTimer = link->Get<eng::Text>("txtTimer");
    _btnShop = link->Get("btnShop");
    link->AddClickEvent("btnShop", [this] { OnClickShop(); });
    link->AddClickEvent("btnClose", [this] { OnClickClose(); });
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
