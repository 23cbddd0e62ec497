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
#include "ui/common/widgets/TabButtonGroup.h"
#include "ui/common/widgets/UILink.h"
#include "ui/shared/RedDotCom.h"
#include "ui/shared/WidgetShow.h"

namespace wendle {
namespace {

constexpr int32_t kNormalTab = 0;

void RegisterFields(eng::UiTypeTable& table) { table.Register<UIHeroEquipForgePanel>("UIHeroEquipForgePanel", {}); }

}  // namespace

void UIHeroEquipForgePanel::RegisterClass() {
    UIHeroEquipNormalForgePanel::RegisterClass();
    UIHeroEquipBestForgePanel::RegisterClass();
    eng::UiTypeTable::Ship(&RegisterFields);
}

std::vector<eng::WidgetRow> UIHeroEquipForgePanel::Widgets(const std::string& path) {
    using K = eng::WidgetKind;
    eng::WidgetRow tabs{path + "/goTabs", K::Registered, "TabButtonGroup"};
    tabs.tabs = 2;
    tabs.tabType = "TabButton";
    std::vector<eng::WidgetRow> w{
        UILink::NestedRow(path, {"goTabs", "goNormalPanel", "goBestPanel", "goNormalRedDot", "goBestRedDot"},
                          {"UIHeroEquipForgePanel"}),
        std::move(tabs),
        {path + "/goNormalRedDot", K::Registered, "RedDotCom"},
        {path + "/goBestRedDot", K::Registered, "RedDotCom"}};
    for (const bool suit : {false, true}) {
        for (eng::WidgetRow& s :
             UIHeroEquipNormalForgePanel::Widgets(path + (suit ? "/goBestPanel" : "/goNormalPanel"), suit)) {
            w.push_back(std::move(s));
        }
    }
    return w;
}

void UIHeroEquipForgePanel::InitBase() {
    _uiLink = GameObject().GetComponent<UILink>();
    UILink* link = _uiLink.get();
    if (!link) {
        return;
    }
    _tabButtonGroup = link->Get<TabButtonGroup>("goTabs");
    _normalForgePanel = link->Get<UIHeroEquipNormalForgePanel>("goNormalPanel");
    _bestForgePanel = link->Get<UIHeroEquipBestForgePanel>("goBestPanel");
    _normalRedDot = link->Get<RedDotCom>("goNormalRedDot");
    _bestRedDot = link->Get<RedDotCom>("goBestRedDot");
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
    CEventManager::RegEventHandler<CEvent::PropDataChangeList>(this,
                                                               [this](const EventSender&, const auto&) { SetRed(); });
    CEventManager::RegEventHandler<CEvent::VarDataUpdate>(this, [this](const EventSender&, const auto&) { SetRed(); });
}

void UIHeroEquipForgePanel::OnDisable() { CEventManager::UnregEventHandler(this); }

void UIHeroEquipForgePanel::OnDestroy() { CEventManager::UnregEventHandler(this); }

void UIHeroEquipForgePanel::Show() {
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
    UIHeroEquipNormalForgePanel* shown =
        normal ? _normalForgePanel.get() : static_cast<UIHeroEquipNormalForgePanel*>(_bestForgePanel.get());
    if (shown) {
        shown->Show();
    }
    HeroEquipMgr::Instance()->SetIndexForge(kNormalTab);
}

void UIHeroEquipForgePanel::SetRed() {
    const HeroEquipMgr& equips = *HeroEquipMgr::Instance();
    if (RedDotCom* red = _normalRedDot.get()) {
        red->SetRedDotInfo(equips.IsHaveNormalForge() ? 1 : 0);
    }
    if (RedDotCom* red = _bestRedDot.get()) {
        red->SetRedDotInfo(equips.IsHaveBestForge() ? 1 : 0);
    }
}

}  // namespace wendle
