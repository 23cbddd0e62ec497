// The system-city rewards: tabs, city rows, the package panel and the rules text.
#include "worldmap/ui/season/UISysCityRewardRule.h"

#include <algorithm>

#include "config/tables/SlgPlaceTables.gen.h"
#include "engine/math/Color.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Text.h"
#include "events/catalog/WorldMapEvents.gen.h"
#include "events/CEventManager.h"
#include "ui/common/localization/Localization.h"
#include "ui/common/widgets/UILink.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/UIContex.h"
#include "ui/shared/WidgetShow.h"
#include "util/game/UtilityScene.h"
#include "worldmap/season/SLGHelpMgr.h"
#include "worldmap/ui/season/UISysCityRewardItem.h"
#include "worldmap/ui/season/UISysPkgInfo.h"

namespace wendle {
namespace {

using widget_show::SetShown;

constexpr eng::Color kSelected{206.0F / 255.0F, 1.0F, 251.0F / 255.0F, 1.0F};
constexpr eng::Color kUnselected{23.0F / 255.0F, 96.0F / 255.0F, 171.0F / 255.0F, 1.0F};
constexpr int32_t kFirstTab = 0;
constexpr int32_t kRewardTab = 1;
constexpr int32_t kRuleTab = 2;

/// The widgets of a tab button at `path`.
void TabWidgets(std::vector<eng::WidgetRow>& out, const std::string& path) {
    using K = eng::WidgetKind;
    out.push_back({path, K::Btn, {}});
    out.push_back({path + "/imgSelect", K::Img, {}});
    out.push_back({path + "/imgUnSelect", K::Img, {}});
    out.push_back({path + "/txtName", K::Txt, {}});
}

}  // namespace

void UISysCityRewardRule::RegisterClass() {
    using K = eng::WidgetKind;
    std::vector<eng::WidgetRow> widgets{{"btnClose", K::Btn, {}}, {"txtTitle", K::Txt, {}}};
    TabWidgets(widgets, "btnFirstReward");
    TabWidgets(widgets, "btnReward");
    TabWidgets(widgets, "btnRule");
    eng::WidgetRow item{"goItem", K::Registered, "UISysCityRewardItem"};
    item.inactive = true;
    widgets.push_back(std::move(item));
    widgets.push_back({"goList", K::Go, {}});
    widgets.push_back({"goList/goContent", K::Go, {}});
    widgets.push_back({"goSubTitle", K::Go, {}});
    widgets.push_back({"goListRule", K::Go, {}});
    widgets.push_back({"goListRule/txtDesc", K::Txt, {}});
    eng::WidgetRow pkg{"goPkgInfo", K::Registered, "UISysPkgInfo"};
    widgets.push_back(std::move(pkg));
    DialogRegistry::Register<UISysCityRewardRule, CGameUI>(kResKey, true, std::move(widgets));
}

void UISysCityRewardRule::Awake() {
    SingleInstanceUI::Awake();
    UILink* link = GameObject().GetComponent<UILink>();
    if (!link) {
        return;
    }
    _txtTitle = link->Get<eng::Text>("txtTitle");
    _goItem = link->Get("goItem");
    _goContent = link->Get("goContent");
    _btnFirstReward = link->Get("btnFirstReward");
    _btnReward = link->Get("btnReward");
    _btnRule = link->Get("btnRule");
    _goList = link->Get("goList");
    _goSubTitle = link->Get("goSubTitle");
    _goListRule = link->Get("goListRule");
    _txtDesc = link->Get<eng::Text>("txtDesc");
    _pkgInfo = link->Get<UISysPkgInfo>("goPkgInfo");
    SetShown(_pkgInfo.get(), false);
    link->AddClickEvent("btnClose", [this] { Dispose(); });
    link->AddClickEvent("btnFirstReward", [this] { OnFirstRewardClick(); });
    link->AddClickEvent("btnReward", [this] { OnRewardClick(); });
    link->AddClickEvent("btnRule", [this] { OnRuleClick(); });
}

void UISysCityRewardRule::OnUIEnable() {
    CGameUI::OnUIEnable();
    if (!ruleDecided_) {
        // Decided once: closing destroys the dialog, so every opening makes it again with its own context.
        ruleDecided_ = true;
        SetShown(_btnRule.get(), uicontext && uicontext->tabIndex == kRuleContextTab);
    }
    RegEventHandler<CEvent::OnClickSysRewardPkg>([this](const EventSender&, const CEvent::OnClickSysRewardPkg& e) {
        if (UISysPkgInfo* info = _pkgInfo.get(); info && e.data) {
            info->SetData(*e.data, e.pkgIndex, e.firstReward, e.position);
        }
    });
    OnFirstRewardClick();
}

void UISysCityRewardRule::OnUIDisable() {
    CGameUI::OnUIDisable();
    CEventManager::UnregEventHandler(this);
}

void UISysCityRewardRule::OnFirstRewardClick() { SelectTab(kFirstTab); }
void UISysCityRewardRule::OnRewardClick() { SelectTab(kRewardTab); }
void UISysCityRewardRule::OnRuleClick() { SelectTab(kRuleTab); }

void UISysCityRewardRule::SelectTab(int32_t index) {
    RefreshTabUI(_btnFirstReward.get(), index == kFirstTab);
    RefreshTabUI(_btnReward.get(), index == kRewardTab);
    RefreshTabUI(_btnRule.get(), index == kRuleTab);
    const bool rules = index == kRuleTab;
    SetShown(_goListRule.get(), rules);
    SetShown(_goSubTitle.get(), !rules);
    SetShown(_goList.get(), !rules);
    _selectTabIndex = index;
    RefreshContent();
}

void UISysCityRewardRule::RefreshTabUI(eng::SceneObject* btn, bool select) {
    if (!btn) {
        return;
    }
    SetShown(Utility::FindDeepChild(*btn, "imgSelect"), select);
    SetShown(Utility::FindDeepChild(*btn, "imgUnSelect"), !select);
    eng::SceneObject* name = Utility::FindDeepChild(*btn, "txtName");
    if (auto* text = name ? name->GetComponent<eng::Text>() : nullptr) {
        text->SetColor(select ? kSelected : kUnselected);
    }
}

void UISysCityRewardRule::RefreshContent() {
    if (_selectTabIndex == kRuleTab) {
        widget_show::SetText(_txtDesc.get(), Localization::GetText("slg_syscity_text_41"));
        if (eng::Text* desc = _txtDesc.get(); desc && desc->GameObject().parent()) {
            eng::LayoutRebuilder::ForceRebuildLayoutImmediate(
                desc->GameObject().parent()->GetComponent<eng::RectTransform>());
        }
        return;
    }
    std::vector<const JCSlgSystemCityData*> cities = SLGHelpMgr::Instance()->GetSysCfgs();
    std::stable_sort(cities.begin(), cities.end(), [](const JCSlgSystemCityData* a, const JCSlgSystemCityData* b) {
        return a->lv != b->lv ? a->lv > b->lv : a->id < b->id;
    });
    const bool first = _selectTabIndex == kFirstTab;
    size_t shown = 0;
    for (const JCSlgSystemCityData* city : cities) {
        if (shown == _list.size()) {
            eng::SceneObject* tmpl = _goItem.get();
            eng::SceneObject* parent = _goContent.get();
            eng::SceneObject* copy = tmpl && parent ? eng::Instantiate(*tmpl, &parent->transform()) : nullptr;
            auto* row = copy ? copy->GetComponent<UISysCityRewardItem>() : nullptr;
            if (!row) {
                break;
            }
            _list.emplace_back(row);
        }
        UISysCityRewardItem* row = _list[shown].get();
        ++shown;
        if (row) {
            SetShown(row, true);
            row->SetData(*city, first);
        }
    }
    for (size_t i = shown; i < _list.size(); ++i) {
        SetShown(_list[i].get(), false);
    }
}

}  // namespace wendle
