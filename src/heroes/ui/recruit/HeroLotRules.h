// The rules every hero recruitment page shares: the row look-up, the daily-count line, the discounted draw's cost,
// the draw request with its host report, the draw reply and the rules pop-up.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "config/items/JCItemData.gen.h"

namespace wendle {

class CSTcpMsg;
struct JCLotteryData;

namespace hero_lot {

/// What a recruitment page's daily-count line shows of today's count; 999 is a display figure, no limit.
inline constexpr std::string_view kDailyFormat = "{0}/999";

/// The lottery row `id`, or null with one error line naming `page`: a page leaves a block without its row inert.
[[nodiscard]] const JCLotteryData* Row(int32_t id, std::string_view page);
/// "gacha_text_11" with one argument: `format` applied to today's local draw count of lottery `id`.
[[nodiscard]] std::string DailyLine(int32_t id, std::string_view format = kDailyFormat);
/// A copy of the row's cost whose amount is the row's discount price, or its full price when that is 0.
[[nodiscard]] JCItemData DiscountCost(const JCLotteryData& row);
/// Sends one draw of lottery `id` with `onReply`, then, with `report`, reports the hero draw to the host; the report
/// is made even when the lottery manager drops the request (a draw already waiting, or id 0).
void RequestDraw(int32_t id, std::function<void(const std::shared_ptr<CSTcpMsg>&)> onReply, bool report = true);
/// The draw reply: a refusal shows its error tip; a success counts the drawn lottery for today, runs `refresh`,
/// shows the rewards (gold, no title, no buttons, framing item `lightID`) and fires the lottery success with
/// `sender`. A missing reply or a reply without data does nothing.
void HandleDrawReply(const std::shared_ptr<CSTcpMsg>& msg, const std::function<void()>& refresh, int32_t lightID,
                     const void* sender);
/// The rules pop-up: "gacha_text_14" over `descKey`, without the waiting screen.
void OpenRules(std::string_view descKey);

}  // namespace hero_lot
}  // namespace wendle
