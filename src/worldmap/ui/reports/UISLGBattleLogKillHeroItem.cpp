// One row of the hero part: the own hero's card and the enemy's.
#include "worldmap/ui/reports/UISLGBattleLogKillHeroItem.h"

#include <memory>
#include <utility>

#include "engine/scene/RectTransform.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "worldmap/reports/SlgBattleSections.h"
#include "worldmap/ui/reports/UISLGBattleLogKillHeroInfoItem.h"

namespace wendle {
namespace {

// Pairs two hero cards in one row: Show hands each side's record to its card and then rebuilds the
// content around both. A null record is passed on as it is, because the card itself handles that
// case. The row keeps no record of its own.
void RegisterTypes(eng::UiTypeTable& table) {
    using namespace eng::fields;
    using R = UISLGBattleLogKillHeroItem;
    table.Register<R>("UISLGBattleLogKillHeroItem",
                      {MemberComponentRef<UISLGBattleLogKillHeroInfoItem, &R::_selfHero>(
                           "_selfHero", "UISLGBattleLogKillHeroInfoItem"),
                       MemberComponentRef<UISLGBattleLogKillHeroInfoItem, &R::_targetHero>(
                           "_targetHero", "UISLGBattleLogKillHeroInfoItem"),
                       MemberComponentRef<eng::RectTransform, &R::_infoContent>("_infoContent", "RectTransform")});
}

// Registers the row type during static initialization, before any layout can ask for it by name.
[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterTypes);
    return true;
}();

}  // namespace

void UISLGBattleLogKillHeroItem::Show(std::shared_ptr<ReportHeroKillData> self,
                                      std::shared_ptr<ReportHeroKillData> target) {
    // Each side is filled independently, so a missing card skips only its own record.
    if (UISLGBattleLogKillHeroInfoItem* card = _selfHero.get()) {
        card->Show(std::move(self));
    }
    if (UISLGBattleLogKillHeroInfoItem* card = _targetHero.get()) {
        card->Show(std::move(target));
    }
    // Must follow both cards, since they show or hide widgets and the layout has to measure the
    // result.
    if (eng::RectTransform* content = _infoContent.get()) {
        eng::LayoutRebuilder::ForceRebuildLayoutImmediate(content);
    }
}

}  // namespace wendle
