// The rules every hero recruitment page shares: the row look-up, the daily-count line, the discounted draw's cost,
// the draw request with its host report, the draw reply and the rules pop-up.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "config/items/JCItemData.gen.h"
#include "engine/core/Life.h"

namespace eng {
class Image;
class SceneObject;
class Text;
}  // namespace eng

namespace wendle {

class CSTcpMsg;
struct JCActivityData;
struct JCHeroData;
struct JCLotteryData;
struct MsgRspLottery_Data;

namespace hero_lot {

/// What a recruitment page's daily-count line shows of today's count; 999 is a display figure, no limit.
inline constexpr std::string_view kDailyFormat = "{0}/999";

/// The lottery row `id`, or null with one error line naming `page`: a page leaves a block without its row inert.
[[nodiscard]] const JCLotteryData* Row(int32_t id, std::string_view page);
/// "gacha_text_11" with one argument: `format` applied to today's local draw count of lottery `id`.
[[nodiscard]] std::string DailyLine(int32_t id, std::string_view format = kDailyFormat);
/// "system_tips_35" followed by today's local draw count of lottery `id` and "/999" (the draw dialogs' line).
[[nodiscard]] std::string TodayLine(int32_t id);
/// The texts a page shows the single and three-draw prices on.
struct PriceTexts {
    eng::Text* salePriceORI;  ///< the discounted block's full price
    eng::Text* salePrice;     ///< its discount price
    eng::Text* singlePrice;   ///< the full-price single draw's price
    eng::Text* threePrice;
};
/// Shows the prices of the single draw's row `single` and the three-draw's row `three`; a missing row leaves its
/// texts as they are.
void ShowPrices(const JCLotteryData* single, const JCLotteryData* three, const PriceTexts& texts);
/// A copy of the row's cost whose amount is the row's discount price, or its full price when that is 0.
[[nodiscard]] JCItemData DiscountCost(const JCLotteryData& row);
/// Sends one draw of lottery `id` with `onReply`, then, with `report`, reports the hero draw to the host; the report
/// is made even when the lottery manager drops the request (a draw already waiting, or id 0).
void RequestDraw(int32_t id, std::function<void(const std::shared_ptr<CSTcpMsg>&)> onReply, bool report = true);
/// Sends one draw of lottery `id` whose reply reaches `page`'s `OnLotteryCallback` only while the page lives;
/// `report` as for `RequestDraw`.
template <class Page>
void DrawFor(Page* page, int32_t id, bool report) {
    RequestDraw(
        id,
        [ref = eng::Ref<Page>(page)](const std::shared_ptr<CSTcpMsg>& msg) {
            if (Page* p = ref.get(); p && !p->disposed()) {
                p->OnLotteryCallback(msg);
            }
        },
        report);
}
/// What a draw reply drew: a refusal shows its error tip and draws nothing; a missing reply, or one without data,
/// draws nothing and runs `onNoData` (when given).
[[nodiscard]] std::shared_ptr<MsgRspLottery_Data> DrawData(const std::shared_ptr<CSTcpMsg>& msg,
                                                           const std::function<void()>& onNoData = {});
/// The draw reply: a refusal shows its error tip; a success counts the drawn lottery for today, runs `refresh`,
/// shows the rewards (gold, no title, no buttons, framing item `lightID`) and fires the lottery success with
/// `sender`. A missing reply or a reply without data does nothing.
void HandleDrawReply(const std::shared_ptr<CSTcpMsg>& msg, const std::function<void()>& refresh, int32_t lightID,
                     const void* sender);
/// The activity row of type `type` while that activity is open; null otherwise.
[[nodiscard]] const JCActivityData* OpenActivity(int32_t type);
/// The widgets a featured-hero page shows its hero on.
struct HeroTexts {
    eng::SceneObject* owned;    ///< shown while the player has the hero
    eng::Image* picture;        ///< the hero's painting
    eng::Text* name;            ///< its name, after the page's prefix
    eng::Text* desc;            ///< its description
    const char* namePrefixKey;  ///< the key of the text before the name; none when null
};
/// Shows hero `heroID` on `texts` and returns its row; for no such hero (or an id below 1) only the owned mark
/// changes and none is returned.
std::shared_ptr<JCHeroData> ShowFeaturedHero(int32_t heroID, const HeroTexts& texts);
/// The rules pop-up: "gacha_text_14" over `descKey`, without the waiting screen.
void OpenRules(std::string_view descKey);

}  // namespace hero_lot
}  // namespace wendle
