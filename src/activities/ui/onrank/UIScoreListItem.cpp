// One rule row of the stage score list.
#include "activities/ui/onrank/UIScoreListItem.h"

#include <string>

#include "config/tables/JCShop.gen.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "util/log/DebugLogger.h"

namespace wendle {
namespace {

// Registers the row component with the fields of ScoreRuleRow and fills a row by handing the
// entry's rule data to that base class.
[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(
        [](eng::UiTypeTable& table) { table.Register<UIScoreListItem>("UIScoreListItem", ScoreRuleRow::Fields()); });
    return true;
}();

}  // namespace

void UIScoreListItem::InitUI(const JCTopRankData& data) {
    DebugLogger::Log("init groupID:" + std::to_string(data.groupId) + ", ID:" + std::to_string(data.id));
    // Only extraData reaches the row; the group and entry ids go no further than the log line.
    ShowRule(data.extraData);
}

}  // namespace wendle
