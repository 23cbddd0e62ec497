// What the month-card dialog and page share.
#include "activities/ui/monthcard/MonthCardHost.h"

#include <string>

#include "activities/ui/monthcard/UIMonthCardItem.h"
#include "events/catalog/CMessageEvent.gen.h"
#include "events/CEventManager.h"
#include "ui/common/widgets/UILink.h"
#include "ui/framework/LayoutHints.h"
#include "ui/framework/UIPopupTips.h"
#include "ui/framework/WidgetBinding.h"
#include "util/log/DebugLogger.h"

namespace wendle {
namespace {

constexpr int kCards = 3;            ///< the cards, in shop-group order
constexpr int kFirstShopGroup = 22;  ///< the first card's shop group

/// The widget of card `i`.
std::string Card(int i) { return "UIMonthCardItem" + std::to_string(i); }

}  // namespace

// The cards' widgets, each named once: the three cards in shop-group order.
const BindTable<MonthCardHost>& MonthCardHost::Bindings() {
    static const BindTable<MonthCardHost> table = [] {
        using H = MonthCardHost;
        eng::Ref<UIMonthCardItem> H::*const cards[] = {&H::_monthN, &H::_monthH, &H::_monthF};
        BindTable<H> t;
        for (int i = 0; i < kCards; ++i) {
            t.push_back(Bind::Part(Card(i), cards[i]));
        }
        return t;
    }();
    return table;
}

// Each card's kind is a layout value: its shop group.
const LayoutHintTable& MonthCardHost::LayoutHints() {
    static const LayoutHintTable hints = [] {
        LayoutHintTable rows;
        for (int i = 0; i < kCards; ++i) {
            eng::WidgetRow row = HintFor(Card(i));
            row.values = {{"MonthCardShopGroup", eng::LayoutValue::Number(kFirstShopGroup + i)}};
            rows.push_back(std::move(row));
        }
        return rows;
    }();
    return hints;
}

std::vector<eng::WidgetRow> MonthCardHost::Widgets() {
    return PartLayoutRows("MonthCardHost", Bindings(), LayoutHints());
}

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
