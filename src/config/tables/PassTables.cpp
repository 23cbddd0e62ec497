// The gathering rules of the pass, sign-in and festival rows.
#include "config/tables/PassTables.h"

#include <algorithm>
#include <chrono>

namespace wendle {

// Collects rows from the pass, sign-in and calendar tables by scanning them or by looking up one
// key. The results hold pointers to the table's rows, so the table must outlive them and its rows
// must not move. When nothing matches, the gathering functions return an empty container and the
// single-row searches return null.
eng::OrderedMap<int32_t, const JCCampaignBattlePassData*> PassGroupLevels(const JCCampaignBattlePass& table,
                                                                          int32_t group) {
    eng::OrderedMap<int32_t, const JCCampaignBattlePassData*> levels;
    for (const auto& [key, rows] : table.battle_pass) {
        for (const auto& row : rows) {
            if (row.group == group) {
                // FindOrAdd keeps the position of an id already present while the assignment swaps
                // its row.
                levels.FindOrAdd(row.id) = &row;
            }
        }
    }
    return levels;
}

eng::OrderedMap<int32_t, const JCJudianZhanBattlePassSellData*> PassGroupPurchases(
    const JCJudianZhanBattlePassSell& table, int32_t group) {
    eng::OrderedMap<int32_t, const JCJudianZhanBattlePassSellData*> purchases;
    for (const auto& [id, row] : table.battle_pass_sell) {
        if (row.group == group) {
            // Keyed by the row's own id member, not by the key of the table's map.
            purchases.FindOrAdd(row.id) = &row;
        }
    }
    return purchases;
}

const JCJudianZhanBattlePassSellData* PassPurchaseOfLevel(const JCJudianZhanBattlePassSell& table, int32_t group,
                                                          int32_t level) {
    for (const auto& [id, row] : table.battle_pass_sell) {
        if (row.group == group && row.Lev == level) {
            return &row;
        }
    }
    return nullptr;
}

std::vector<const JCMonthLoginData*> MonthLoginDays(const JCMonthLogin& table, int32_t year, int32_t month) {
    std::vector<const JCMonthLoginData*> days;
    const auto* rows = table.month_login.Find(month);
    // The range test must come before the calendar arithmetic, which needs a real month, even if
    // the table has rows under such a number.
    if (!rows || month < 1 || month > 12) {
        return days;
    }
    using namespace std::chrono;
    // The calendar works out leap years: February has 29 days in 2024 but 28 in 2023, so a row for
    // day 29 is kept in the first case and dropped in the second.
    const auto last = year_month_day_last(std::chrono::year(year), month_day_last(std::chrono::month(month)));
    const int32_t length = static_cast<int32_t>(static_cast<unsigned>(last.day()));
    for (const auto& [id, row] : *rows) {
        if (row.day <= length) {
            days.push_back(&row);
        }
    }
    return days;
}

std::vector<const JCNormalLoginData*> NormalLoginDays(const JCNormalLogin& table, int32_t group) {
    std::vector<const JCNormalLoginData*> days;
    if (const auto* rows = table.normal_login.Find(group)) {
        for (const auto& [id, row] : *rows) {
            days.push_back(&row);
        }
    }
    // Rows arrive in table order, which need not follow the days; the stable sort keeps that order
    // among rows of the same day.
    std::stable_sort(days.begin(), days.end(), [](const auto* a, const auto* b) { return a->day < b->day; });
    return days;
}

const JCCalendarRewardsData* CalendarRewardsOf(const JCCalendarRewards& table, std::span<const int32_t> function) {
    for (const auto& [id, row] : table.calendar_rewards) {
        // The form with four iterators also compares lengths, so 1, 2 does not match 1, 2, 3.
        // Order matters too, and an empty request matches a row whose list is empty.
        if (std::equal(row.function.begin(), row.function.end(), function.begin(), function.end())) {
            return &row;
        }
    }
    return nullptr;
}

}  // namespace wendle
