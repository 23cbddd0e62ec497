// The forge tab.
#include "heroes/ui/equipment/UIHeroEquipForgePanel.h"

#include <utility>

#include "engine/scene/SceneObject.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "engine/ui/UiTypeTable.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "heroes/equipment/HeroEquipMgr.h"
#include "heroes/ui/equipment/UIHeroEquipBestForgePanel.h"
#include "heroes/ui/equipment/UIHeroEquipNormalForgePanel.h"
#include "heroes/ui/PanelRows.h"
#include "ui/common/widgets/TabButtonGroup.h"
#include "ui/common/widgets/UILink.h"
#include "ui/framework/WidgetBinding.h"
#include "ui/shared/RedDotCom.h"
#include "ui/shared/WidgetShow.h"

namespace wendle {
namespace {

// Switches between the normal forge and the suit forge and keeps a red dot on each of their tabs.
// OnBound prepares both forges and listens to the sub-tabs, so it has to run before Show. Show
// refreshes the dots and opens the tab stored in HeroEquipMgr, and a click on a sub-tab goes
// through the same OnTabClick. While the panel is enabled, bag and variable changes refresh the
// dots only, not the forge on display.
constexpr int32_t kNormalTab = 0;

void RegisterFields(eng::UiTypeTable& table) { table.Register<UIHeroEquipForgePanel>("UIHeroEquipForgePanel", {}); }

}  // namespace

void UIHeroEquipForgePanel::RegisterClass() {
    // Both inner forges are registered before the panel that contains them.
    UIHeroEquipNormalForgePanel::RegisterClass();
    UIHeroEquipBestForgePanel::RegisterClass();
    eng::UiTypeTable::Ship(&RegisterFields);
}

// The panel's widgets at `path`, each named once: the two sub-tabs, their red dots and the two forges with their own
// rows.
BindTable<UIHeroEquipForgePanel> UIHeroEquipForgePanel::Table(const std::string& path) {
    using P = UIHeroEquipForgePanel;
    using K = eng::WidgetKind;
    // Each forge's path is built from the host's path, and its own rows are then made under it.
    // With an empty path the names start at this panel's own link.
    const std::string normal = RowPath(path, "goNormalPanel");
    const std::string best = RowPath(path, "goBestPanel");
    eng::WidgetRow tabs{RowPath(path, "goTabs"), K::Registered, "TabButtonGroup"};
    tabs.tabs = 2;
    tabs.tabType = "TabButton";
    BindTable<P> t{
        Bind::Widget(std::move(tabs), &P::_tabButtonGroup),
        Bind::Part(RowPath(path, "goNormalRedDot"), &P::_normalRedDot),
        Bind::Part(RowPath(path, "goBestRedDot"), &P::_bestRedDot),
    };
    Append(t, Bind::PartRows(UIHeroEquipNormalForgePanel::Widgets(normal), normal, &P::_normalForgePanel));
    Append(t, Bind::PartRows(UIHeroEquipBestForgePanel::Widgets(best), best, &P::_bestForgePanel));
    return t;
}

const BindTable<UIHeroEquipForgePanel>& UIHeroEquipForgePanel::Bindings() {
    // These are the same rows as in Widgets, but from the empty path, since the panel binds
    // through its own link.
    static const BindTable<UIHeroEquipForgePanel> table = Table("");
    return table;
}

std::vector<eng::WidgetRow> UIHeroEquipForgePanel::Widgets(const std::string& path) {
    return PanelRows(path, Table(path), "UIHeroEquipForgePanel");
}

void UIHeroEquipForgePanel::OnBound() {
    _uiLink = GameObject().GetComponent<UILink>();
    // A forge missing from the layout is skipped here and again in OnTabClick, so the other one
    // still works.
    if (UIHeroEquipNormalForgePanel* normal = _normalForgePanel.get()) {
        normal->InitBase();
    }
    if (UIHeroEquipBestForgePanel* best = _bestForgePanel.get()) {
        best->InitBase();
    }
    if (TabButtonGroup* tabs = _tabButtonGroup.get()) {
        tabs->TabClickEvent.AddListener(eng::Delegate<void(int32_t)>(this, &UIHeroEquipForgePanel::OnTabClick));
    }
}

void UIHeroEquipForgePanel::OnEnable() {
    // Both events lead to SetRed, which asks HeroEquipMgr again and does not look at what changed.
    CEventManager::RegEventHandler<CEvent::PropDataChangeList>(this,
                                                               [this](const EventSender&, const auto&) { SetRed(); });
    CEventManager::RegEventHandler<CEvent::VarDataUpdate>(this, [this](const EventSender&, const auto&) { SetRed(); });
}

void UIHeroEquipForgePanel::OnDisable() { CEventManager::UnregEventHandler(this); }

// Repeats the removal, so no handler that captured this panel outlives it even if no disabling
// came first.
void UIHeroEquipForgePanel::OnDestroy() { CEventManager::UnregEventHandler(this); }

void UIHeroEquipForgePanel::Show() {
    // The events only report later changes, so the dots need a first refresh here.
    SetRed();
    OnTabClick(HeroEquipMgr::Instance()->indexForge());
}

void UIHeroEquipForgePanel::OnTabClick(int32_t index) {
    if (TabButtonGroup* tabs = _tabButtonGroup.get(); tabs && tabs->CurIndex() != index) {
        tabs->SetCurIndex(index);
    }
    const bool normal = index == kNormalTab;
    widget_show::SetShown(_normalForgePanel.get(), normal);
    widget_show::SetShown(_bestForgePanel.get(), !normal);
    // Both forges are handled through the base type; Show is virtual, so the suit forge runs its
    // own version and settles its suit first.
    UIHeroEquipNormalForgePanel* shown =
        normal ? _normalForgePanel.get() : static_cast<UIHeroEquipNormalForgePanel*>(_bestForgePanel.get());
    if (shown) {
        shown->Show();
    }
    // The stored tab is used up by one opening. If it is 1 when Show runs, the suit forge opens
    // and the value returns to 0, so the next Show opens the normal forge unless the tab is set
    // again.
    HeroEquipMgr::Instance()->SetIndexForge(kNormalTab);
}

void UIHeroEquipForgePanel::SetRed() {
    const HeroEquipMgr& equips = *HeroEquipMgr::Instance();
    if (RedDotCom* red = _normalRedDot.get()) {
        // The dot takes a number, so the yes or no answer is passed as 1 or 0.
        red->SetRedDotInfo(equips.IsHaveNormalForge() ? 1 : 0);
    }
    if (RedDotCom* red = _bestRedDot.get()) {
        red->SetRedDotInfo(equips.IsHaveBestForge() ? 1 : 0);
    }
}

}  // namespace wendle
