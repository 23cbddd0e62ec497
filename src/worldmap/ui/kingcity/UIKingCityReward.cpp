// The king-city rewards: the reward row, the effect lines made on first need, the package panel and the rules text.
#include "worldmap/ui/kingcity/UIKingCityReward.h"

#include <string>
#include <utility>

#include "config/JCManager.h"
#include "config/tables/SlgPlaceTables.gen.h"
#include "config/tables/SlgUnitTables.gen.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Text.h"
#include "events/catalog/WorldMapEvents.gen.h"
#include "events/CEventManager.h"
#include "ui/common/localization/Localization.h"
#include "ui/common/widgets/TabButtonGroup.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/LayoutHints.h"
#include "ui/framework/UIContex.h"
#include "ui/framework/WidgetBinding.h"
#include "ui/shared/WidgetShow.h"
#include "util/text/CompositeFormat.h"
#include "worldmap/season/SLGHelpMgr.h"
#include "worldmap/ui/season/UISysCityRewardItem.h"
#include "worldmap/ui/season/UISysPkgInfo.h"

namespace wendle {
namespace {

using widget_show::SetShown;

// Positions in the tab bar. `Refresh` picks the page by these values, so they have to follow the
// order of the tabs.
constexpr int32_t kRewardTab = 0;
constexpr int32_t kRuleTab = 1;
constexpr const char* kInfo = "goRewardInfo";  ///< the reward page

/// The buff lines' parent on the reward page.
std::string BuffParent() { return std::string(kInfo) + "/goBuffs"; }

/// The buff line template.
std::string BuffLine() { return BuffParent() + "/txtBuff"; }

/// The localized description of effect `id`; empty when the effect table has no such row.
std::string EffectDesc(int32_t id) {
    // A missing table and a missing row both end in an empty text, so the bonus line still
    // appears, with only its number after the colon.
    const auto table = JCManager::Instance()->GetConfig<JCSlgEffect>();
    const JCSlgEffectData* row = table ? table->GetCfg(id) : nullptr;
    return row ? Localization::GetText(row->des) : std::string();
}

}  // namespace

// The dialog's widgets, each named once: the close button, the tabs with their two buttons, the reward page with its
// package cell and its bonus lines, the rules page with its text, the package panel and the bonus line template.
const BindTable<UIKingCityReward>& UIKingCityReward::Bindings() {
    static const BindTable<UIKingCityReward> table = [] {
        using K = eng::WidgetKind;
        using U = UIKingCityReward;
        // Child paths are put together from their page's name, for example "goRewardInfo/goItem".
        // Renaming a page here moves its children along with it.
        const std::string info = kInfo;
        const std::string rule = "goListRule";
        return BindTable<U>{Bind::OnClick("btnClose", &U::Dispose),
                            Bind::Part("goTabs", &U::tabButtonGroup),
                            Bind::OnClick("btnFirstReward", &U::OnFirstRewardClick),
                            Bind::Button("btnRule", &U::_btnRule, &U::OnRuleClick),
                            Bind::Object(info, &U::_goRewardInfo),
                            Bind::Part(info + "/goItem", &U::_goItem),
                            Bind::Object(BuffParent(), &U::_goBuffs),
                            Bind::Object(rule, &U::_goListRule),
                            Bind::Text(rule + "/txtDesc", &U::_txtDesc),
                            Bind::Part("goPkgInfo", &U::pkgInfo),
                            Bind::Widget(eng::WidgetRow{BuffLine(), K::Txt, {}}, &U::_txtBuff)};
    }();
    return table;
}

// How the widgets are laid out: the buff line template is saved hidden.
const LayoutHintTable& UIKingCityReward::LayoutHints() {
    // Uses the same `BuffLine()` path as the binding, so the hint and the widget cannot drift
    // apart.
    static const LayoutHintTable hints{HiddenHint(BuffLine())};
    return hints;
}

void UIKingCityReward::RegisterClass() {
    RegisterBoundWithHints<UIKingCityReward, CGameUI>(kResKey, true, Bindings(), LayoutHints());
}

void UIKingCityReward::Awake() {
    SingleInstanceUI::Awake();
    // The package panel starts hidden; the tap handler set up in `OnUIEnable` is what gives it
    // data.
    SetShown(pkgInfo.get(), false);
}

void UIKingCityReward::OnUIEnable() {
    CGameUI::OnUIEnable();
    RegEventHandler<CEvent::OnClickSysRewardPkg>([this](const EventSender&, const CEvent::OnClickSysRewardPkg& e) {
        // An event without data is ignored, as is a tap when the layout has no package panel.
        if (UISysPkgInfo* info = pkgInfo.get(); info && e.data) {
            info->SetData(*e.data, e.pkgIndex, e.firstReward, e.position);
        }
    });
    // Compared with the opening context's tab index, 2, and not with `kRuleTab`, which is 1 and
    // counts tabs in the bar. Without a context the button is hidden.
    SetShown(_btnRule.get(), uicontext && uicontext->tabIndex == kRuleContextTab);
    // Takes the same path as a press on the first tab, so a dialog shown again does not stay on
    // the rules page.
    OnFirstRewardClick();
}

void UIKingCityReward::OnUIDisable() {
    CGameUI::OnUIDisable();
    CEventManager::UnregEventHandler(this);
}

// -1 matches neither tab, so without a tab bar `Refresh` leaves both pages as they are.
int32_t UIKingCityReward::TabIndex() const { return tabButtonGroup ? tabButtonGroup->CurIndex() : -1; }

// The tab bar holds the only record of the current page. It has to be switched before `Refresh`,
// which reads the index back from it.
void UIKingCityReward::OnFirstRewardClick() {
    if (TabButtonGroup* tabs = tabButtonGroup.get()) {
        tabs->SetCurIndex(kRewardTab);
    }
    Refresh();
}

void UIKingCityReward::OnRuleClick() {
    if (TabButtonGroup* tabs = tabButtonGroup.get()) {
        tabs->SetCurIndex(kRuleTab);
    }
    Refresh();
}

void UIKingCityReward::Refresh() {
    const int32_t index = TabIndex();
    if (index == kRewardTab) {
        SetShown(_goRewardInfo.get(), true);
        SetShown(_goListRule.get(), false);
        RefreshRewards();
    } else if (index == kRuleTab) {
        SetShown(_goRewardInfo.get(), false);
        SetShown(_goListRule.get(), true);
        widget_show::SetText(_txtDesc.get(), Localization::GetText("slg_syscity_text_88"));
        // The text has just changed its length, so the parent is laid out at once instead of
        // keeping the old size until the next layout pass.
        if (eng::Text* desc = _txtDesc.get(); desc && desc->GameObject().parent()) {
            eng::LayoutRebuilder::ForceRebuildLayoutImmediate(
                desc->GameObject().parent()->GetComponent<eng::RectTransform>());
        }
    }
}

void UIKingCityReward::RefreshRewards() {
    const JCSlgSystemCityData* row = SLGHelpMgr::Instance()->GetSysCfg(ConfigId);
    if (!row) {
        // Lines from an earlier showing are kept for reuse, so without a city row they have to be
        // hidden explicitly or they would show old effects.
        for (const auto& line : listBuffs) {
            SetShown(line.get(), false);
        }
        return;
    }
    if (UISysCityRewardItem* item = _goItem.get()) {
        item->SetData(*row, true);
    }
    // Counts the lines in use. With three lines made, two effects reuse two and hide the third;
    // five effects reuse three and make two more.
    size_t i = 0;
    for (const auto& [id, value] : row->city_effect) {
        // The table holds hundredths of a percent: 1500 becomes "15%".
        const std::string text = text::Format("{0}:{1}%", EffectDesc(id), value / 100);
        // True only when every line made so far is taken. New lines are appended, so index `i` is
        // valid right after this block.
        if (i == listBuffs.size()) {
            eng::SceneObject* tmpl = _txtBuff.get();
            eng::SceneObject* parent = _goBuffs.get();
            eng::SceneObject* copy = tmpl && parent ? eng::Instantiate(*tmpl, &parent->transform()) : nullptr;
            auto* made = copy ? copy->GetComponent<eng::Text>() : nullptr;
            // Without a template, a parent or a text on the copy no further line can be made
            // either, so the loop ends and the lines already filled stay.
            if (!made) {
                break;
            }
            listBuffs.emplace_back(made);
        }
        eng::Text* line = listBuffs[i].get();
        ++i;
        // Needed for new copies as well as reused lines: the template is saved hidden and a copy
        // starts in that state.
        SetShown(line, true);
        widget_show::SetText(line, text);
    }
    // Hides what is left over from a longer list; the lines stay in the vector for the next
    // refresh.
    for (size_t k = i; k < listBuffs.size(); ++k) {
        SetShown(listBuffs[k].get(), false);
    }
}

}  // namespace wendle
