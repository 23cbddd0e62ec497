// How the pass, sign-in and festival managers gather their rows from the pass, sign-in and calendar tables.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "config/tables/PassTables.gen.h"
#include "engine/json/OrderedMap.h"

namespace wendle {

/// The level rows of pass `group` from every list of the table, by id (a later row of an id
/// replaces the earlier one in its place). The rows live with the table.
[[nodiscard]] eng::OrderedMap<int32_t, const JCCampaignBattlePassData*> PassGroupLevels(
    const JCCampaignBattlePass& table, int32_t group);

/// The purchases of pass `group`, by id, in table order.
[[nodiscard]] eng::OrderedMap<int32_t, const JCJudianZhanBattlePassSellData*> PassGroupPurchases(
    const JCJudianZhanBattlePassSell& table, int32_t group);

/// The first purchase of pass `group` in table order whose `Lev` is `level`; null when none.
[[nodiscard]] const JCJudianZhanBattlePassSellData* PassPurchaseOfLevel(const JCJudianZhanBattlePassSell& table,
                                                                        int32_t group, int32_t level);

/// The monthly sign-in rows of `month` (1 to 12) of `year`, in table order, without the days past
/// the month's last day; empty for a month the table lacks.
[[nodiscard]] std::vector<const JCMonthLoginData*> MonthLoginDays(const JCMonthLogin& table, int32_t year,
                                                                  int32_t month);

/// The sign-in rows of group `group`, stably sorted by `day`.
[[nodiscard]] std::vector<const JCNormalLoginData*> NormalLoginDays(const JCNormalLogin& table, int32_t group);

/// The first calendar row in table order whose `function` list equals `function` element by
/// element; null when none.
[[nodiscard]] const JCCalendarRewardsData* CalendarRewardsOf(const JCCalendarRewards& table,
                                                             std::span<const int32_t> function);

}  // namespace wendle
