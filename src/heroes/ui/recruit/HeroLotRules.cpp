// The recruitment pages' shared rules: rows, daily lines, discount cost, draw request and report, reply, rules.
#include "heroes/ui/recruit/HeroLotRules.h"

#include <any>
#include <string>
#include <utility>

#include "activities/ActivityMgr.h"
#include "activities/LotteryMgr.h"
#include "app/platform/PlatformBridge.h"
#include "config/tables/JCActivity.gen.h"
#include "config/tables/JCHero.gen.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "heroes/HeroMgr.h"
#include "net/CSTcpMsg.h"
#include "net/CSTcpMsgRsp.h"
#include "net/messages/ActivityMessages.gen.h"
#include "ui/common/localization/Localization.h"
#include "ui/common/Util.h"
#include "ui/framework/CUIManager.h"
#include "ui/framework/ImageRefHelperExt.h"
#include "ui/framework/UIContex.h"
#include "ui/framework/UINoticeDialog.h"
#include "ui/framework/UINoticeTopDialog.h"
#include "ui/framework/UIPopupTips.h"
#include "ui/shared/UIPopupReward.h"
#include "ui/shared/WidgetShow.h"
#include "util/log/DebugLogger.h"
#include "util/text/CompositeFormat.h"

namespace wendle::hero_lot {

using widget_show::SetShown;
using widget_show::SetText;

// Holds the steps the recruitment pages have in common, as free functions that keep no state of
// their own: counts and rows come from LotteryMgr, widgets and callbacks from the caller. A draw
// goes out through RequestDraw; its reply goes through DrawData, which sorts out refusals and
// empty replies, and HandleDrawReply then counts the draw, refreshes the page, shows the rewards
// and fires the event. The remaining functions build price, count, hero and rules displays from
// config rows and localized texts.
const JCLotteryData* Row(int32_t id, std::string_view page) {
    const JCLotteryData* row = LotteryMgr::Instance()->GetConfigFromType(id);
    if (!row) {
        DebugLogger::LogError(std::string(page) + ": no lottery row " + std::to_string(id) + "; its draw stays idle");
    }
    return row;
}

// Formats the count first and passes the result as the text's argument: 7 draws today with the
// default format hand "7/999" to "gacha_text_11".
std::string DailyLine(int32_t id, std::string_view format) {
    const int32_t today = LotteryMgr::Instance()->GetTodayCountFromType(id);
    return Localization::GetText("gacha_text_11", text::Format(format, today));
}

std::string TodayLine(int32_t id) {
    return Localization::GetText("system_tips_35") + std::to_string(LotteryMgr::Instance()->GetTodayCountFromType(id)) +
           "/999";
}

// The full price goes to two labels, the one beside the discount and the one of the full-price
// block, so both blocks are ready whichever is shown. Each row is tested on its own, so a missing
// one does not hold back the other's price.
void ShowPrices(const JCLotteryData* single, const JCLotteryData* three, const PriceTexts& texts) {
    if (single) {
        SetText(texts.salePriceORI, std::to_string(single->Price()));
        SetText(texts.salePrice, std::to_string(single->DiscountPrice()));
        SetText(texts.singlePrice, std::to_string(single->Price()));
    }
    if (three) {
        SetText(texts.threePrice, std::to_string(three->Price()));
    }
}

JCItemData DiscountCost(const JCLotteryData& row) {
    JCItemData cost = row.cost;
    // A discount price of 0 means no discount, not a free draw: price 300 with discount 240 costs
    // 240, with discount 0 it costs 300. The change is made on the copy, so the config row keeps
    // its own amount.
    cost.number = row.DiscountPrice() != 0 ? row.DiscountPrice() : row.Price();
    return cost;
}

void RequestDraw(int32_t id, std::function<void(const std::shared_ptr<CSTcpMsg>&)> onReply, bool report) {
    LotteryMgr::Instance()->ReqLottery(id, std::move(onReply), 1);
    // Runs as soon as the request call returns and does not depend on the reply, so a draw that is
    // refused later has been reported too.
    if (report) {
        PlatformBridge::Instance()->SetBuyHeroCnt(1);
    }
}

std::shared_ptr<MsgRspLottery_Data> DrawData(const std::shared_ptr<CSTcpMsg>& msg,
                                             const std::function<void()>& onNoData) {
    // Checked before the data, so a refusal ends with its tip and does not run onNoData.
    if (msg && msg->Rsp && msg->Rsp->code != 0) {
        UIPopupTips::ShowNetErrorCode(msg->Rsp->code);
        return nullptr;
    }
    // The typed view is asked for once a response is known to exist; a missing message, a missing
    // response and a response without data then share one path.
    const auto rsp = msg && msg->Rsp ? msg->RspAs<MsgRspLottery>() : nullptr;
    if (!rsp || !rsp->data) {
        if (onNoData) {
            onNoData();
        }
        return nullptr;
    }
    return rsp->data;
}

void HandleDrawReply(const std::shared_ptr<CSTcpMsg>& msg, const std::function<void()>& refresh, int32_t lightID,
                     const void* sender) {
    const std::shared_ptr<MsgRspLottery_Data> data = DrawData(msg);
    if (!data) {
        return;
    }
    // Counted before refresh runs, so a daily line rebuilt there already includes this draw. The
    // id is the one in the reply, not one remembered from the request.
    LotteryMgr::Instance()->AddTodayCountFromType(data->id);
    if (refresh) {
        refresh();
    }
    UIPopupReward::Show(data->rewards, {}, EUIPopupRewardBgType::Gold, EUIPopupRewardType::None, lightID, nullptr);
    // Comes last: listeners run after the count, the page and the reward pop-up are up to date.
    CEventManager::FireEvent(EventSender(sender), CEvent::LotterySuccess{});
}

const JCActivityData* OpenActivity(int32_t type) {
    ActivityMgr& activities = *ActivityMgr::Instance();
    const JCActivityData* row = activities.GetConfigFromType(type);
    return row && activities.IsActivityOpen(row->id) ? row : nullptr;
}

std::shared_ptr<JCHeroData> ShowFeaturedHero(int32_t heroID, const HeroTexts& texts) {
    constexpr int32_t kHeroItemType = 8;  // the reward picture of a hero
    HeroMgr& heroes = *HeroMgr::Instance();
    // Set ahead of the check below, so the mark of a hero shown earlier does not stay on when the
    // new id has no row.
    SetShown(texts.owned, heroes.GetHeroCount(heroID) > 0);
    std::shared_ptr<JCHeroData> hero = heroes.GetHeroConfig(heroID);
    if (!hero || heroID < 1) {
        return nullptr;
    }
    const std::string id = std::to_string(heroID);
    ImageRefHelperExt::SetSpriteDynamic(texts.picture, Util::GetPaintNameFromType(kHeroItemType, heroID),
                                        Util::GetPathRootFromType(kHeroItemType, heroID), false, 1);
    // A null key gives an empty prefix, and the name stands alone.
    const std::string prefix = texts.namePrefixKey ? Localization::GetText(texts.namePrefixKey) : std::string();
    // The keys are built from the id: hero 12 reads "unit12_name" and "hero12_des".
    SetText(texts.name, prefix + Localization::GetText("unit" + id + "_name"));
    SetText(texts.desc, Localization::GetText("hero" + id + "_des"));
    return hero;
}

void OpenRules(std::string_view descKey) {
    if (CUIManager* ui = CUIManager::Current()) {
        ui->OpenUI<UINoticeTopDialog>(std::make_shared<UIContex>(
            std::any(NoticeDialogTopData(Localization::GetText("gacha_text_14"), Localization::GetText(descKey)))));
    }
}

}  // namespace wendle::hero_lot
