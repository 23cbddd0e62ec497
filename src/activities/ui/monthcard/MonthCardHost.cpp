// What the month-card dialog and page share.
#include "activities/ui/monthcard/MonthCardHost.h"

#include <string>

#include "activities/ui/monthcard/UIMonthCardItem.h"
#include "events/catalog/CMessageEvent.gen.h"
#include "events/CEventManager.h"
#include "ui/common/widgets/UILink.h"
#include "ui/framework/UIPopupTips.h"
#include "ui/framework/WidgetBinding.h"
#include "util/log/DebugLogger.h"

namespace wendle {

// The cards' widgets, each named once, each card's kind a layout value: the three cards in shop-group order.
const BindTable<MonthCardHost>& MonthCardHost::Bindings() {
    static const BindTable<MonthCardHost> table = [] {
        using K = eng::WidgetKind;
        using H = MonthCardHost;
        eng::Ref<UIMonthCardItem> H::*const cards[] = {&H::_monthN, &H::_monthH, &H::_monthF};
        BindTable<H> t;
        for (int i = 0; i < 3; ++i) {
            eng::WidgetRow row{"UIMonthCardItem" + std::to_string(i), K::Registered, "UIMonthCardItem"};
            row.values = {{"MonthCardShopGroup", eng::LayoutValue::Number(22 + i)}};
            t.push_back(Bind::Widget(std::move(row), cards[i]));
        }
        return t;
    }();
    return table;
}

std::vector<eng::WidgetRow> MonthCardHost::Widgets() { return WidgetRows(Bindings()); }

void MonthCardHost::Bind(UILink* link) {
    if (link) {
        BindWidgets(Bindings(), *this, *link);
    }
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
