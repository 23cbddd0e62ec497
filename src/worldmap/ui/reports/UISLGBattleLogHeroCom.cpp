// The heroes section of a battle report: one row per hero position, the own hero beside the enemy's.
#include "worldmap/ui/reports/UISLGBattleLogHeroCom.h"

#include <algorithm>
#include <any>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/RectTransform.h"
#include "engine/ui/UiTypeTable.h"
#include "ui/framework/LayoutHints.h"
#include "ui/shared/WidgetShow.h"
#include "worldmap/reports/SlgBattleSections.h"
#include "worldmap/ui/reports/BattleLogSectionUtil.h"
#include "worldmap/ui/reports/UISLGBattleLogHeroItem.h"
#include "worldmap/ui/reports/UISLGBattleLogLayout.h"
#include "worldmap/ui/WidgetPut.h"

namespace wendle {
namespace {

// Takes the section's record from the first show argument and fills a list with one row per hero
// position. OnShow narrows the record to hero data, InitHero turns its count into a row total, and
// the fill callback gives each row the own and the enemy hero of the same index. The widget
// handles come from the binding table, so binding must be done before InitHero can fill anything.
void RegisterTypes(eng::UiTypeTable& table) { table.Register<UISLGBattleLogHeroCom>("UISLGBattleLogHeroCom", {}); }

[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterTypes);
    return true;
}();

}  // namespace

// The block's widgets, each named once: the rows' parent and the row template.
const BindTable<UISLGBattleLogHeroCom>& UISLGBattleLogHeroCom::Bindings() {
    static const BindTable<UISLGBattleLogHeroCom> table = battle_log_section_util::ListBindings<UISLGBattleLogHeroCom>(
        "goContent", &UISLGBattleLogHeroCom::_goContent, "goTemp", "UISLGBattleLogHeroItem",
        &UISLGBattleLogHeroCom::_goTemp);
    return table;
}

// How the widgets are laid out: the row template saved hidden, with the own and the enemy hero's cards.
const LayoutHintTable& UISLGBattleLogHeroCom::LayoutHints() {
    static const LayoutHintTable hints = [] {
        using V = eng::LayoutValue;
        eng::WidgetRow row = HiddenHint("goTemp");
        // These values point the row's two card fields at objects below the template. The paths
        // must match those given to AddHeroCard below, or the fields would name cards that the
        // layout does not describe.
        row.values = {{"_selfHero", V::String("goTemp/goSelf")}, {"_targetHero", V::String("goTemp/goTarget")}};
        LayoutHintTable t{std::move(row)};
        UISLGBattleLogLayout::AddHeroCard(t, "goTemp/goSelf", "UISLGBattleLogHeroInfoItem", 0);
        UISLGBattleLogLayout::AddHeroCard(t, "goTemp/goTarget", "UISLGBattleLogHeroInfoItem", 0);
        return t;
    }();
    return hints;
}

std::vector<eng::WidgetRow> UISLGBattleLogHeroCom::Widgets(const std::string& path) {
    return widget_put::PartAt(Bindings(), LayoutHints(), path, {"UISLGBattleLogHeroCom"});
}

// The template stays in the layout as a pattern and is hidden so that it does not appear as an
// extra row.
void UISLGBattleLogHeroCom::OnBound() { widget_show::SetShown(_goTemp.get(), false); }

void UISLGBattleLogHeroCom::OnShow() {
    // The pointer form of any_cast gives null on a mismatch instead of throwing. It matches the
    // exact stored type, so the argument must hold a shared pointer to the base class; one to
    // SlgReportHeroData would not be recognised.
    const auto* base = args.empty() ? nullptr : std::any_cast<std::shared_ptr<SlgBattleLogItemBaseData>>(&args[0]);
    // A record of another section type becomes null here, which replaces the previous record and
    // leads to zero rows.
    _showData = base ? std::dynamic_pointer_cast<SlgReportHeroData>(*base) : nullptr;
    InitHero();
}

void UISLGBattleLogHeroCom::InitHero() {
    // The clamp must come before the cast to size_t below, where a count of -1 would turn into a
    // huge row total.
    const int32_t rows = _showData ? std::max(0, _showData->HeroCount()) : 0;
    _listItem.Fill(_goTemp.get(), _goContent.get(), static_cast<size_t>(rows),
                   [this](UISLGBattleLogHeroItem& row, size_t r) {
                       // True asks for the own side and false for the enemy's. Either result may
                       // be null, in which case the row hides that card and shows the other.
                       row.Show(_showData->GetIndexHero(static_cast<int32_t>(r), true),
                                _showData->GetIndexHero(static_cast<int32_t>(r), false));
                   });
}

}  // namespace wendle
