// The recruitment pages' shared rules: rows, daily lines, discount cost, draw request and report, reply, rules.
#include "heroes/ui/recruit/HeroLotRules.h"

#include <any>
#include <string>
#include <utility>

#include "activities/LotteryMgr.h"
#include "app/platform/PlatformBridge.h"
#include "config/tables/JCActivity.gen.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "net/CSTcpMsg.h"
#include "net/CSTcpMsgRsp.h"
#include "net/messages/ActivityMessages.gen.h"
#include "ui/common/localization/Localization.h"
#include "ui/framework/CUIManager.h"
#include "ui/framework/UIContex.h"
#include "ui/framework/UINoticeDialog.h"
#include "ui/framework/UINoticeTopDialog.h"
#include "ui/framework/UIPopupTips.h"
#include "ui/shared/UIPopupReward.h"
#include "util/log/DebugLogger.h"
#include "util/text/CompositeFormat.h"

namespace wendle::hero_lot {

const JCLotteryData* Row(int32_t id, std::string_view page) {
    const JCLotteryData* row = LotteryMgr::Instance()->GetConfigFromType(id);
    if (!row) {
        DebugLogger::LogError(std::string(page) + ": no lottery row " + std::to_string(id) + "; its draw stays idle");
    }
    return row;
}

std::string DailyLine(int32_t id, std::string_view format) {
    const int32_t today = LotteryMgr::Instance()->GetTodayCountFromType(id);
    return Localization::GetText("gacha_text_11", text::Format(format, today));
}

JCItemData DiscountCost(const JCLotteryData& row) {
    JCItemData cost = row.cost;
    cost.number = row.DiscountPrice() != 0 ? row.DiscountPrice() : row.Price();
    return cost;
}

void RequestDraw(int32_t id, std::function<void(const std::shared_ptr<CSTcpMsg>&)> onReply, bool report) {
    LotteryMgr::Instance()->ReqLottery(id, std::move(onReply), 1);
    if (report) {
        PlatformBridge::Instance()->SetBuyHeroCnt(1);
    }
}

void HandleDrawReply(const std::shared_ptr<CSTcpMsg>& msg, const std::function<void()>& refresh, int32_t lightID,
                     const void* sender) {
    if (!msg || !msg->Rsp) {
        return;
    }
    if (msg->Rsp->code != 0) {
        UIPopupTips::ShowNetErrorCode(msg->Rsp->code);
        return;
    }
    const auto rsp = msg->RspAs<MsgRspLottery>();
    if (!rsp || !rsp->data) {
        return;
    }
    LotteryMgr::Instance()->AddTodayCountFromType(rsp->data->id);
    if (refresh) {
        refresh();
    }
    UIPopupReward::Show(rsp->data->rewards, {}, EUIPopupRewardBgType::Gold, EUIPopupRewardType::None, lightID, nullptr);
    CEventManager::FireEvent(EventSender(sender), CEvent::LotterySuccess{});
}

void OpenRules(std::string_view descKey) {
    if (CUIManager* ui = CUIManager::Current()) {
        ui->OpenUI<UINoticeTopDialog>(std::make_shared<UIContex>(
            std::any(NoticeDialogTopData(Localization::GetText("gacha_text_14"), Localization::GetText(descKey)))));
    }
}

}  // namespace wendle::hero_lot
