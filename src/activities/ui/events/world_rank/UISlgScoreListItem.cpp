// One rule row of the world-map ranking's score rules.
#include "activities/ui/events/world_rank/UISlgScoreListItem.h"

#include "config/tables/JCShop.gen.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"

namespace wendle {
namespace {

[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship([](eng::UiTypeTable& table) {
        table.Register<UISlgScoreListItem>("UISlgScoreListItem", ScoreRuleRow::Fields());
    });
    return true;
}();

}  // namespace

void UISlgScoreListItem::InitUI(const JCSlgTopRankData& rule) { ShowRule(rule.extraData); }

}  // namespace wendle
