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
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/UIContex.h"
#include "ui/framework/WidgetBinding.h"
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
/// A tab button at `path` with its selected and unselected images and its name, the button filling `member` and
/// taking `click`.
template <class Owner>
void AddTab(BindTable<Owner>& table, const std::string& path, eng::Ref<eng::SceneObject> Owner::*member,
            Bind::Click<Owner> click) {
    using K = eng::WidgetKind;
    table.push_back(Bind::Button(path, member, click));
    table.push_back({eng::WidgetRow{path + "/imgSelect", K::Img, {}}});
    table.push_back({eng::WidgetRow{path + "/imgUnSelect", K::Img, {}}});
    table.push_back({eng::WidgetRow{path + "/txtName", K::Txt, {}}});
}

}  // namespace

// The dialog's widgets, each named once: the close button, the title, the first-reward, reward and rule tabs, the
// reward row template, the reward list with its content, the subtitle, the rules with their text and the package
// pop-up.
const BindTable<UISysCityRewardRule>& UISysCityRewardRule::Bindings() {
    static const BindTable<UISysCityRewardRule> table = [] {
        using K = eng::WidgetKind;
        using U = UISysCityRewardRule;
        BindTable<U> t{Bind::OnClick("btnClose", &U::Dispose), Bind::Text("txtTitle", &U::_txtTitle)};
        AddTab(t, "btnFirstReward", &U::_btnFirstReward, &U::OnFirstRewardClick);
        AddTab(t, "btnReward", &U::_btnReward, &U::OnRewardClick);
        AddTab(t, "btnRule", &U::_btnRule, &U::OnRuleClick);
        eng::WidgetRow item{"goItem", K::Registered, "UISysCityRewardItem"};
        item.inactive = true;
        t.push_back(Bind::Widget(std::move(item), &U::_goItem));
        t.push_back(Bind::Object("goList", &U::_goList));
        t.push_back(Bind::Object("goList/goContent", &U::_goContent));
        t.push_back(Bind::Object("goSubTitle", &U::_goSubTitle));
        t.push_back(Bind::Object("goListRule", &U::_goListRule));
        t.push_back(Bind::Text("goListRule/txtDesc", &U::_txtDesc));
        t.push_back(Bind::Part("goPkgInfo", &U::_pkgInfo));
        return t;
    }();
    return table;
}

void UISysCityRewardRule::RegisterClass() {
    DialogRegistry::RegisterBound<UISysCityRewardRule, CGameUI>(kResKey, true, Bindings());
}

void UISysCityRewardRule::Awake() {
    SingleInstanceUI::Awake();
    SetShown(_pkgInfo.get(), false);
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
