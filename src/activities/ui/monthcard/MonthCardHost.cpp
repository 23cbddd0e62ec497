// What the month-card dialog and page share.
#include "activities/ui/monthcard/MonthCardHost.h"

#include <string>

#include "activities/ui/monthcard/UIMonthCardItem.h"
#include "events/catalog/CMessageEvent.gen.h"
#include "events/CEventManager.h"
#include "ui/common/widgets/UILink.h"
#include "ui/framework/UIPopupTips.h"
#include "util/log/DebugLogger.h"

namespace wendle {

std::vector<eng::WidgetRow> MonthCardHost::Widgets() {
    using K = eng::WidgetKind;
    std::vector<eng::WidgetRow> w;
    for (int i = 0; i < 3; ++i) {
        const std::string card = "UIMonthCardItem" + std::to_string(i);
        eng::WidgetRow row{card, K::Registered, "UIMonthCardItem"};
        row.values = {{"MonthCardShopGroup", eng::LayoutValue::Number(22 + i)}};
        w.push_back(row);
    }
    return w;
}

void MonthCardHost::Bind(UILink* link) {
    if (!link) {
        return;
    }
    _monthN = link->Get<UIMonthCardItem>("UIMonthCardItem0");
    _monthH = link->Get<UIMonthCardItem>("UIMonthCardItem1");
    _monthF = link->Get<UIMonthCardItem>("UIMonthCardItem2");
}

void MonthCardHost::OnShow(CEventOwner* owner, bool log) {
    CEventManager::RegEventHandler<CMessageEvent::MsgEventShopPurchaseSuccess>(
        owner, [log](const EventSender&, const CMessageEvent::MsgEventShopPurchaseSuccess&) {
            if (log) {
                DebugLogger::Log("OnShopPurchaseSuccess.");
            }
            UIPopupTips::ShowLocalized("continue_purchase_buy_success");
        });
}

void MonthCardHost::OnHide(CEventOwner* owner) { CEventManager::UnregEventHandler(owner); }

}  // namespace wendle
