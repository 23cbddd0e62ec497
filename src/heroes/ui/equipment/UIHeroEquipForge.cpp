// The equipment workshop dialog.
#include "heroes/ui/equipment/UIHeroEquipForge.h"

#include <algorithm>
#include <any>
#include <utility>
#include <vector>

#include "app/ports/DialogsPort.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "engine/ui/Text.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "heroes/equipment/HeroEquipMgr.h"
#include "heroes/ui/equipment/UIHeroEquipForgePanel.h"
#include "heroes/ui/equipment/UIHeroEquipResolvePanel.h"
#include "ui/common/localization/Localization.h"
#include "ui/common/widgets/TabButtonGroup.h"
#include "ui/common/widgets/UILink.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/UICommonTextDialog.h"
#include "ui/framework/UIContex.h"
#include "ui/shared/ResItem.h"
#include "ui/shared/WidgetShow.h"

namespace wendle {
namespace {

constexpr int32_t kForgeTab = 0;

}  // namespace

void UIHeroEquipForge::RegisterClass() {
    UIHeroEquipForgePanel::RegisterClass();
    UIHeroEquipResolvePanel::RegisterClass();
    using K = eng::WidgetKind;
    eng::WidgetRow tabs{"goTab", K::Registered, "TabButtonGroup"};
    tabs.tabs = 2;
    tabs.tabType = "TabButton";
    std::vector<eng::WidgetRow> widgets{{"txtTitle", K::Txt, {}},
                                        std::move(tabs),
                                        {"goCredit", K::Registered, "ResItem"},
                                        {"goTicket", K::Registered, "ResItem"},
                                        {"btnPass1", K::Btn, {}},
                                        {"btnPass2", K::Btn, {}},
                                        {"btnClose", K::Btn, {}},
                                        {"imgMask", K::Btn, {}},
                                        {"btnDesc", K::Btn, {}}};
    for (eng::WidgetRow& w : UIHeroEquipForgePanel::Widgets("goForgePanel")) {
        widgets.push_back(std::move(w));
    }
    for (eng::WidgetRow& w : UIHeroEquipResolvePanel::Widgets("goResolvePanel")) {
        widgets.push_back(std::move(w));
    }
    DialogRegistry::Register<UIHeroEquipForge, CGameUI>(kResKey, true, std::move(widgets));
}

void UIHeroEquipForge::Awake() {
    CGameUI::Awake();
    _uiLink = GameObject().GetComponent<UILink>();
    UILink* link = _uiLink.get();
    if (!link) {
        return;
    }
    _txtTitle = link->Get<eng::Text>("txtTitle");
    _tabButtonGroup = link->Get<TabButtonGroup>("goTab");
    _resCredit = link->Get<ResItem>("goCredit");
    _resTicket = link->Get<ResItem>("goTicket");
    _panelForge = link->Get<UIHeroEquipForgePanel>("goForgePanel");
    _panelResolve = link->Get<UIHeroEquipResolvePanel>("goResolvePanel");
    btnPass1 = link->Get<eng::Button>("btnPass1");
    btnPass2 = link->Get<eng::Button>("btnPass2");
    if (UIHeroEquipForgePanel* forge = _panelForge.get()) {
        forge->InitBase();
    }
    if (UIHeroEquipResolvePanel* resolve = _panelResolve.get()) {
        resolve->InitBase();
    }
    for (const char* close : {"btnClose", "imgMask"}) {
        link->AddClickEvent(close, [this] { CGameUI::Dispose(); });
    }
    if (TabButtonGroup* tabs = _tabButtonGroup.get()) {
        tabs->TabClickEvent.AddListener(eng::Delegate<void(int32_t)>(this, &UIHeroEquipForge::OnTabClick));
    }
    link->AddClickEvent("btnDesc", [this] { OnClickDesc(); });
    link->AddClickEvent("btnPass1", [this] { OnClickPass(kNormalPass); });
    link->AddClickEvent("btnPass2", [this] { OnClickPass(kSuitPass); });
}

void UIHeroEquipForge::OnUIEnable() {
    CEventManager::UnregEventHandler(this);
    RegEventHandler<CEvent::PropDataChangeList>([this](const EventSender&, const auto&) { RefreshRes(); });
    if (UIContex* ctx = uicontext.get(); ctx && ctx->customContex.has_value()) {
        if (const auto* tab = std::any_cast<int32_t>(&ctx->customContex)) {
            _openIndex = *tab;
        }
    }
    ShowContent();
}

void UIHeroEquipForge::OnUIDisable() { CEventManager::UnregEventHandler(this); }

void UIHeroEquipForge::ShowContent() {
    _openIndex = std::max(_openIndex, 0);
    widget_show::SetShown(_panelForge.get(), false);
    widget_show::SetShown(_panelResolve.get(), false);
    RefreshRes();
    OnTabClick(_openIndex);
}

void UIHeroEquipForge::RefreshRes() {
    const HeroEquipMgr& equips = *HeroEquipMgr::Instance();
    for (auto [cell, ticket] :
         {std::pair{_resCredit.get(), equips.BestPropID}, std::pair{_resTicket.get(), equips.NormalPropID}}) {
        if (cell) {
            cell->SetPropBagData(ticket);
            cell->SetShowDesc(true);
        }
    }
}

void UIHeroEquipForge::OnTabClick(int32_t index) {
    if (TabButtonGroup* tabs = _tabButtonGroup.get(); tabs && tabs->CurIndex() != index) {
        tabs->SetCurIndex(index);
    }
    ShowPanel();
}

void UIHeroEquipForge::ShowPanel() {
    const int32_t index = _tabButtonGroup ? _tabButtonGroup->CurIndex() : _openIndex;
    widget_show::SetShown(_panelForge.get(), index == kForgeTab);
    widget_show::SetShown(_panelResolve.get(), index != kForgeTab);
    if (index == kForgeTab) {
        if (UIHeroEquipForgePanel* forge = _panelForge.get()) {
            forge->Show();
        }
    } else if (UIHeroEquipResolvePanel* resolve = _panelResolve.get()) {
        resolve->Show();
    }
}

void UIHeroEquipForge::OnClickDesc() {
    DialogContext ctx;
    ctx.customContex =
        CommonTextDialogData(Localization::GetText("hero_equip_text_77"), Localization::GetText("hero_equip_text_78"));
    DialogsPort::Current()->OpenUI("UICommonTextDialog", &ctx, true);
}

void UIHeroEquipForge::OnClickPass(int32_t group) {
    DialogContext ctx;
    ctx.tabIndex = group;
    DialogsPort::Current()->OpenUI("UIEquipPass", &ctx, false);
}

}  // namespace wendle
