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
#include "ui/framework/LayoutHints.h"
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

constexpr const char* kFirstRewardTab = "btnFirstReward";  ///< the first-reward tab
constexpr const char* kRewardTabButton = "btnReward";      ///< the reward tab
constexpr const char* kRuleTabButton = "btnRule";          ///< the rule tab
constexpr const char* kItem = "goItem";                    ///< the reward row template

/// The layout of a tab button at `path`: its selected and unselected images and its name.
void AddTabHints(LayoutHintTable& hints, const std::string& path) {
    using K = eng::WidgetKind;
    Append(hints, {HintFor(path),
                   {path + "/imgSelect", K::Img, {}},
                   {path + "/imgUnSelect", K::Img, {}},
                   {path + "/txtName", K::Txt, {}}});
}

}  // namespace

// The dialog's widgets, each named once: the close button, the title, the first-reward, reward and rule tabs, the
// reward row template, the reward list with its content, the subtitle, the rules with their text and the package
// pop-up.
const BindTable<UISysCityRewardRule>& UISysCityRewardRule::Bindings() {
    static const BindTable<UISysCityRewardRule> table = [] {
        using K = eng::WidgetKind;
        using U = UISysCityRewardRule;
        return BindTable<U>{
            Bind::OnClick("btnClose", &U::Dispose),
            Bind::Text("txtTitle", &U::_txtTitle),
            Bind::Button(kFirstRewardTab, &U::_btnFirstReward, &U::OnFirstRewardClick),
            Bind::Button(kRewardTabButton, &U::_btnReward, &U::OnRewardClick),
            Bind::Button(kRuleTabButton, &U::_btnRule, &U::OnRuleClick),
            Bind::Widget(eng::WidgetRow{kItem, K::Registered, "UISysCityRewardItem"}, &U::_goItem),
            Bind::Object("goList", &U::_goList),
            Bind::Object("goList/goContent", &U::_goContent),
            Bind::Object("goSubTitle", &U::_goSubTitle),
            Bind::Object("goListRule", &U::_goListRule),
            Bind::Text("goListRule/txtDesc", &U::_txtDesc),
            Bind::Part("goPkgInfo", &U::_pkgInfo),
        };
    }();
    return table;
}

// How the widgets are laid out: each tab's selected and unselected images and its name, the reward rows one below the
// other, and the reward row template saved hidden.
const LayoutHintTable& UISysCityRewardRule::LayoutHints() {
    static const LayoutHintTable hints = [] {
        LayoutHintTable t;
        for (const char* tab : {kFirstRewardTab, kRewardTabButton, kRuleTabButton}) {
            AddTabHints(t, tab);
        }
        // The reward rows stand one below the other in the list, each copy placed by the list's group: copied from a
        // template laid out on its own, they kept the template's place, their package buttons off the screen.
        t.push_back(HintWithParts("goList/goContent", {"VerticalLayoutGroup"}));
        t.push_back(HiddenHint(kItem));
        return t;
    }();
    return hints;
}

void UISysCityRewardRule::RegisterClass() {
    RegisterBoundWithHints<UISysCityRewardRule, CGameUI>(kResKey, true, Bindings(), LayoutHints());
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
