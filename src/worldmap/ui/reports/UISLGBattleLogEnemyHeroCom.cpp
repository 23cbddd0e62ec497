// The scouted heroes, one card each, with their skills.
#include "worldmap/ui/reports/UISLGBattleLogEnemyHeroCom.h"

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "engine/ui/UiTypeTable.h"
#include "worldmap/reports/SlgReportSections.h"
#include "worldmap/ui/reports/BattleLogSectionUtil.h"
#include "worldmap/ui/reports/UISLGBattleLogLayout.h"
#include "worldmap/ui/reports/UISLGBattleLogScoutHeroItem.h"
#include "worldmap/ui/WidgetPut.h"

namespace wendle {
namespace {

using battle_log_section_util::Arg;

// Lists the heroes of a scout report as cards. OnShow keeps the shared data and InitHero asks the
// cell list for one card per hero; the card fills in its own details.
void RegisterTypes(eng::UiTypeTable& table) {
    table.Register<UISLGBattleLogEnemyHeroCom>("UISLGBattleLogEnemyHeroCom", {});
}

[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterTypes);
    return true;
}();

}  // namespace

// The block's widgets, each named once: the cards' parent and the card template with its equipment and three skills.
const BindTable<UISLGBattleLogEnemyHeroCom>& UISLGBattleLogEnemyHeroCom::Bindings() {
    static const BindTable<UISLGBattleLogEnemyHeroCom> table = [] {
        std::vector<eng::WidgetRow> temp;
        // AddHeroCard appends the card's rows to temp, so it has to run before temp is moved into
        // ListRows. The 3 is the number of skill slots in the card.
        UISLGBattleLogLayout::AddHeroCard(temp, "goTemp", "UISLGBattleLogScoutHeroItem", 3);
        return battle_log_section_util::ListRows<UISLGBattleLogEnemyHeroCom>(
            "goContent", &UISLGBattleLogEnemyHeroCom::_goContent, std::move(temp),
            &UISLGBattleLogEnemyHeroCom::_goTemp);
    }();
    return table;
}

std::vector<eng::WidgetRow> UISLGBattleLogEnemyHeroCom::Widgets(const std::string& path) {
    return widget_put::PartAt(Bindings(), path, {"UISLGBattleLogEnemyHeroCom"});
}

void UISLGBattleLogEnemyHeroCom::OnBound() { widget_show::SetShown(_goTemp.get(), false); }

// The data is stored first because InitHero takes no parameter and works from the member alone.
void UISLGBattleLogEnemyHeroCom::OnShow() {
    _showData = Arg<SlgReportEnemyHeroData>(args, 0);
    InitHero();
}

// Cards are kept between fills: going from 5 heroes to 3 hides cards 3 and 4, and going back to 5
// shows them again without copying the template. The entry is passed on as it is, with no null
// test here.
void UISLGBattleLogEnemyHeroCom::InitHero() {
    const size_t rows = _showData ? _showData->HeroData().size() : 0;
    _listItem.Fill(_goTemp.get(), _goContent.get(), rows,
                   [this](UISLGBattleLogScoutHeroItem& card, size_t i) { card.Show(_showData->HeroData()[i]); });
}

}  // namespace wendle
