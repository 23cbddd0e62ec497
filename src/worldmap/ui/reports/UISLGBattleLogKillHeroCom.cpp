// Starts folded on every showing; its arrow turns to (0, 0, −90) unfolded and (0, 0, 0) folded.
#include "worldmap/ui/reports/UISLGBattleLogKillHeroCom.h"

#include <algorithm>
#include <any>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/Instantiate.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/UiTypeTable.h"
#include "ui/common/localization/Localization.h"
#include "ui/framework/CUIManager.h"
#include "ui/framework/LayoutHints.h"
#include "ui/framework/UICommonTextDialog.h"
#include "ui/framework/UIContex.h"
#include "ui/shared/WidgetShow.h"
#include "worldmap/reports/SlgBattleSections.h"
#include "worldmap/ui/reports/BattleLogSectionUtil.h"
#include "worldmap/ui/reports/UISLGBattleLogKill.h"
#include "worldmap/ui/reports/UISLGBattleLogKillHeroItem.h"
#include "worldmap/ui/WidgetPut.h"

namespace wendle {
namespace {

constexpr const char* kRow = "goHeroTemp";  ///< the row template

void RegisterTypes(eng::UiTypeTable& table) {
    table.Register<UISLGBattleLogKillHeroCom>("UISLGBattleLogKillHeroCom", {});
}

[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterTypes);
    return true;
}();

/// A hero card of a hero row, with its skill cells' template and parent.
void AddHeroCard(std::vector<eng::WidgetRow>& w, const std::string& card) {
    using K = eng::WidgetKind;
    using V = eng::LayoutValue;
    eng::WidgetRow widgetRow{card, K::Registered, "UISLGBattleLogKillHeroInfoItem"};
    widgetRow.values = {{"_goTemp", V::String(card + "/goSkillTemp")}, {"_goContent", V::String(card + "/goSkills")}};
    w.push_back(std::move(widgetRow));
    // The skill cells stand side by side: made in one spot, each lay over the others and only the last took a press.
    w.push_back({card + "/goSkills", K::Go, "", {"HorizontalLayoutGroup"}});
    eng::WidgetRow skill{card + "/goSkillTemp", K::Registered, "UISLGBattleLogKillHeroSKillItem"};
    skill.inactive = true;
    skill.values = {{"_imgSkill", V::String(card + "/goSkillTemp/imgSkill")}};
    w.push_back(std::move(skill));
    w.push_back({card + "/goSkillTemp/imgSkill", K::Btn, ""});
}

}  // namespace

// The part's widgets, each named once: the fold arrow, the description and fold buttons, the rows' parent and the row
// template.
const BindTable<UISLGBattleLogKillHeroCom>& UISLGBattleLogKillHeroCom::Bindings() {
    static const BindTable<UISLGBattleLogKillHeroCom> table = [] {
        using U = UISLGBattleLogKillHeroCom;
        // The header (fold state, description and fold buttons) stands above the rows, so unfolding them leaves the
        // fold button where it was.
        return BindTable<U>{
            Bind::Object("imgState", &U::_goShowState),
            Bind::OnClick("btnDesc", &U::OnClickDesc),
            Bind::OnClick("btnShow", &U::OnClickShow),
            Bind::Object("goContent", &U::_goContent),
            Bind::Widget(eng::WidgetRow{kRow, eng::WidgetKind::Registered, "UISLGBattleLogKillHeroItem"}, &U::_goTemp),
        };
    }();
    return table;
}

// How the widgets are laid out: the row template saved hidden, with the own and the enemy hero's cards.
const LayoutHintTable& UISLGBattleLogKillHeroCom::LayoutHints() {
    static const LayoutHintTable hints = [] {
        using V = eng::LayoutValue;
        const std::string row = kRow;
        eng::WidgetRow heroRow = HiddenHint(row);
        heroRow.values = {{"_selfHero", V::String(row + "/goSelf")}, {"_targetHero", V::String(row + "/goTarget")}};
        // The rows stand one below the other: made in one spot, each lay over the others.
        LayoutHintTable t{std::move(heroRow), HintWithParts("goContent", {"VerticalLayoutGroup"})};
        AddHeroCard(t, row + "/goSelf");
        AddHeroCard(t, row + "/goTarget");
        return t;
    }();
    return hints;
}

std::vector<eng::WidgetRow> UISLGBattleLogKillHeroCom::Widgets(const std::string& path) {
    return widget_put::PartAt(Bindings(), LayoutHints(), path, {"UISLGBattleLogKillHeroCom"});
}

void UISLGBattleLogKillHeroCom::OnBound() { widget_show::SetShown(_goTemp.get(), false); }

void UISLGBattleLogKillHeroCom::Show(std::shared_ptr<SlgReportKillData> showData) {
    _showData = std::move(showData);
    _isShowHero = false;
    SetShowState();
}

void UISLGBattleLogKillHeroCom::SetShowState() {
    if (eng::RectTransform* arrow = _goShowState.get()) {
        arrow->SetLocalEulerAngles({0, 0, _isShowHero ? -90.0f : 0.0f});
    }
    InitHeroList(_isShowHero && _showData ? _showData->HeroCount() : 0);
    UISLGBattleLogKill::RebuildLayout();
}

void UISLGBattleLogKillHeroCom::InitHeroList(int32_t showCount) {
    for (const auto& row : _listItem) {
        widget_show::SetShown(row.get(), false);
    }
    eng::SceneObject* temp = _goTemp.get();
    eng::RectTransform* parent = _goContent.get();
    const auto shown = static_cast<int32_t>(heroes_.Take(static_cast<size_t>(std::max(showCount, 0))));
    for (int32_t r = 0; r < shown && _showData; ++r) {
        if (static_cast<size_t>(r) >= _listItem.size()) {
            eng::SceneObject* copy = temp && parent ? eng::Instantiate(*temp, parent) : nullptr;
            _listItem.emplace_back(copy ? copy->GetComponent<UISLGBattleLogKillHeroItem>() : nullptr);
        }
        if (UISLGBattleLogKillHeroItem* row = _listItem[static_cast<size_t>(r)].get()) {
            row->GameObject().SetActive(true);
            row->Show(_showData->GetHeroSkillData(r, true), _showData->GetHeroSkillData(r, false));
        }
    }
    if (parent) {
        eng::LayoutRebuilder::ForceRebuildLayoutImmediate(parent);
    }
}

void UISLGBattleLogKillHeroCom::OnClickShow() {
    _isShowHero = !_isShowHero;
    SetShowState();
}

void UISLGBattleLogKillHeroCom::OnClickDesc() {
    if (CUIManager* ui = CUIManager::Current()) {
        CommonTextDialogData data(Localization::GetText("ui_slg_log_41"), Localization::GetText("ui_slg_log_42"));
        ui->OpenUI<UICommonTextDialog>(std::make_shared<UIContex>(std::any(std::move(data))), true);
    }
}

}  // namespace wendle
