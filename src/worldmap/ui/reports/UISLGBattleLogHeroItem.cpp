// One row: each side's card, shown only when that side has a hero at the row's position.
#include "worldmap/ui/reports/UISLGBattleLogHeroItem.h"

#include <memory>
#include <utility>

#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "ui/shared/WidgetShow.h"
#include "worldmap/ui/reports/UISLGBattleLogHeroInfoItem.h"

namespace wendle {
namespace {

void RegisterTypes(eng::UiTypeTable& table) {
    using namespace eng::fields;
    using R = UISLGBattleLogHeroItem;
    table.Register<R>(
        "UISLGBattleLogHeroItem",
        {MemberComponentRef<UISLGBattleLogHeroInfoItem, &R::_selfHero>("_selfHero", "UISLGBattleLogHeroInfoItem"),
         MemberComponentRef<UISLGBattleLogHeroInfoItem, &R::_targetHero>("_targetHero", "UISLGBattleLogHeroInfoItem")});
    // The battle card has the report hero card's layout fields. It has no code of its own, so it is registered
    // beside the row that holds it: a source of registration alone would not be linked.
    table.Register<UISLGBattleLogHeroInfoItem>("UISLGBattleLogHeroInfoItem",
                                               UISLGBattleLogScoutHeroItem::LayoutFields());
}

[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterTypes);
    return true;
}();

}  // namespace

void UISLGBattleLogHeroItem::Show(std::shared_ptr<CJsonSlgReportBattleTeamHero> self,
                                  std::shared_ptr<CJsonSlgReportBattleTeamHero> target) {
    widget_show::SetShown(_selfHero.get(), self != nullptr);
    widget_show::SetShown(_targetHero.get(), target != nullptr);
    if (self && _selfHero) {
        _selfHero->Show(std::move(self));
    }
    if (target && _targetHero) {
        _targetHero->Show(std::move(target));
    }
}

}  // namespace wendle
