// The scouted heroes, one card each, with their skills.
#include "worldmap/ui/reports/UISLGBattleLogEnemyHeroCom.h"

#include <cstddef>

#include "engine/ui/UiTypeTable.h"
#include "worldmap/reports/SlgReportSections.h"
#include "worldmap/ui/reports/BattleLogSectionUtil.h"
#include "worldmap/ui/reports/UISLGBattleLogScoutHeroItem.h"

namespace wendle {
namespace {

using battle_log_section_util::Arg;
using battle_log_section_util::BindList;

void RegisterTypes(eng::UiTypeTable& table) {
    table.Register<UISLGBattleLogEnemyHeroCom>("UISLGBattleLogEnemyHeroCom", {});
}

[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterTypes);
    return true;
}();

}  // namespace

void UISLGBattleLogEnemyHeroCom::OnAwake() { BindList(_uiLink, "goContent", _goContent, _goTemp); }

void UISLGBattleLogEnemyHeroCom::OnShow() {
    _showData = Arg<SlgReportEnemyHeroData>(args, 0);
    InitHero();
}

void UISLGBattleLogEnemyHeroCom::InitHero() {
    const size_t rows = _showData ? _showData->HeroData().size() : 0;
    _listItem.Fill(_goTemp.get(), _goContent.get(), rows,
                   [this](UISLGBattleLogScoutHeroItem& card, size_t i) { card.Show(_showData->HeroData()[i]); });
}

}  // namespace wendle
