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
#include "ui/framework/LayoutHints.h"
#include "ui/framework/UICommonTextDialog.h"
#include "ui/framework/UIContex.h"
#include "ui/framework/WidgetBinding.h"
#include "ui/shared/ResItem.h"
#include "ui/shared/WidgetShow.h"

namespace wendle {
namespace {

// Runs a two-tab dialog that shows either the forging panel or the dismantling panel, with the two
// owned tickets beside them. Awake prepares both panels and listens to the tab bar. Each enabling
// takes the wanted tab from the payload into _openIndex, and ShowContent passes it through
// OnTabClick to ShowPanel, which a tab click reaches by the same route. The tab bar's current
// index then decides which panel is visible, and _openIndex stands in only when there is no tab
// bar. Bag changes refresh the tickets while the dialog is enabled.
constexpr const char* kTabs = "goTab";              ///< the tab bar
constexpr const char* kForge = "goForgePanel";      ///< the forging panel
constexpr const char* kResolve = "goResolvePanel";  ///< the dismantling panel

constexpr int32_t kForgeTab = 0;

}  // namespace

// The workshop's widgets, each named once: the title, the two tabs, the two tickets, the two pass buttons, the two
// ways out (each destroys the dialog), the rules button, and the forge and dismantle panels.
const BindTable<UIHeroEquipForge>& UIHeroEquipForge::Bindings() {
    static const BindTable<UIHeroEquipForge> table = [] {
        using U = UIHeroEquipForge;
        using K = eng::WidgetKind;
        // The mask is named only for its click: the null member pointer means that no field keeps
        // the widget.
        return BindTable<U>{
            Bind::Text("txtTitle", &U::_txtTitle),
            Bind::Part(kTabs, &U::_tabButtonGroup),
            Bind::Part("goCredit", &U::_resCredit),
            Bind::Part("goTicket", &U::_resTicket),
            Bind::Button("btnPass1", &U::btnPass1, &U::OnClickNormalPass),
            Bind::Button("btnPass2", &U::btnPass2, &U::OnClickSuitPass),
            Bind::OnClick("btnClose", &U::Dispose),
            Bind::Widget(eng::WidgetRow{"imgMask", K::Btn, {}}, static_cast<eng::SceneObject * U::*>(nullptr),
                         &U::Dispose),
            Bind::OnClick("btnDesc", &U::OnClickDesc),
            Bind::Widget(eng::WidgetRow{kForge, K::Registered, "UILink"}, &U::_panelForge),
            Bind::Widget(eng::WidgetRow{kResolve, K::Registered, "UILink"}, &U::_panelResolve),
        };
    }();
    return table;
}

// How the widgets are laid out: the tab bar's two tabs, and the forge and dismantle panels' own rows.
const LayoutHintTable& UIHeroEquipForge::LayoutHints() {
    static const LayoutHintTable hints = [] {
        // The tab bar's row is copied so that its tab count and tab type can be filled in before
        // it joins the table.
        eng::WidgetRow tabs = HintFor(kTabs);
        tabs.tabs = 2;
        tabs.tabType = "TabButton";
        LayoutHintTable t{std::move(tabs)};
        Append(t, PartHints(UIHeroEquipForgePanel::Widgets(kForge), kForge));
        Append(t, PartHints(UIHeroEquipResolvePanel::Widgets(kResolve), kResolve));
        return t;
    }();
    return hints;
}

void UIHeroEquipForge::RegisterClass() {
    // Both panel types are registered ahead of the dialog, whose layout hints include those
    // panels' rows.
    UIHeroEquipForgePanel::RegisterClass();
    UIHeroEquipResolvePanel::RegisterClass();
    RegisterBoundWithHints<UIHeroEquipForge, CGameUI>(kResKey, true, Bindings(), LayoutHints());
}

void UIHeroEquipForge::Awake() {
    CGameUI::Awake();
    _uiLink = GameObject().GetComponent<UILink>();
    // The panels are prepared here because ShowContent calls their Show later, on every enabling.
    if (UIHeroEquipForgePanel* forge = _panelForge.get()) {
        forge->InitBase();
    }
    if (UIHeroEquipResolvePanel* resolve = _panelResolve.get()) {
        resolve->InitBase();
    }
    if (TabButtonGroup* tabs = _tabButtonGroup.get()) {
        // Added in Awake and not in OnUIEnable, so showing the dialog again does not add a second
        // listener.
        tabs->TabClickEvent.AddListener(eng::Delegate<void(int32_t)>(this, &UIHeroEquipForge::OnTabClick));
    }
}

// A button's click passes no argument, so this and the next method each supply their own pass
// group: 20010 here, 20011 there.
void UIHeroEquipForge::OnClickNormalPass() { OnClickPass(kNormalPass); }

void UIHeroEquipForge::OnClickSuitPass() { OnClickPass(kSuitPass); }

void UIHeroEquipForge::OnUIEnable() {
    // Clearing first keeps a repeated enabling from leaving two handlers for the same event.
    CEventManager::UnregEventHandler(this);
    RegEventHandler<CEvent::PropDataChangeList>([this](const EventSender&, const auto&) { RefreshRes(); });
    if (UIContex* ctx = uicontext.get(); ctx && ctx->customContex.has_value()) {
        // The cast matches the exact type: a payload of another type gives null and leaves
        // _openIndex unchanged.
        if (const auto* tab = std::any_cast<int32_t>(&ctx->customContex)) {
            _openIndex = *tab;
        }
    }
    ShowContent();
}

void UIHeroEquipForge::OnUIDisable() { CEventManager::UnregEventHandler(this); }

void UIHeroEquipForge::ShowContent() {
    // _openIndex starts at -1, so a first opening without a payload becomes 0, the forge tab. A
    // payload of 1 stays 1.
    _openIndex = std::max(_openIndex, 0);
    widget_show::SetShown(_panelForge.get(), false);
    widget_show::SetShown(_panelResolve.get(), false);
    RefreshRes();
    OnTabClick(_openIndex);
}

void UIHeroEquipForge::RefreshRes() {
    const HeroEquipMgr& equips = *HeroEquipMgr::Instance();
    // The credit cell is paired with BestPropID and the ticket cell with NormalPropID; a missing
    // cell is skipped.
    for (auto [cell, ticket] :
         {std::pair{_resCredit.get(), equips.BestPropID}, std::pair{_resTicket.get(), equips.NormalPropID}}) {
        if (cell) {
            cell->SetPropBagData(ticket);
            cell->SetShowDesc(true);
        }
    }
}

void UIHeroEquipForge::OnTabClick(int32_t index) {
    // A tab bar that already stands on this index is left alone. _openIndex is not written here,
    // so it keeps the tab of the last payload, not the last one clicked.
    if (TabButtonGroup* tabs = _tabButtonGroup.get(); tabs && tabs->CurIndex() != index) {
        tabs->SetCurIndex(index);
    }
    ShowPanel();
}

void UIHeroEquipForge::ShowPanel() {
    const int32_t index = _tabButtonGroup ? _tabButtonGroup->CurIndex() : _openIndex;
    // Any index other than 0 selects the dismantling panel, so exactly one of the two is meant to
    // be visible.
    widget_show::SetShown(_panelForge.get(), index == kForgeTab);
    widget_show::SetShown(_panelResolve.get(), index != kForgeTab);
    if (index == kForgeTab) {
        if (UIHeroEquipForgePanel* forge = _panelForge.get()) {
            // Show comes after the panel has been made visible and refills it on every tab change.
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
    // The group travels as the tab index, unlike this dialog's own tab, which arrives in
    // customContex.
    ctx.tabIndex = group;
    DialogsPort::Current()->OpenUI("UIEquipPass", &ctx, false);
}

}  // namespace wendle
