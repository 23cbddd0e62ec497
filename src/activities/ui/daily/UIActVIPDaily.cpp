// The VIP daily rewards page: its rules, its table and its showing.
#include "activities/ui/daily/UIActVIPDaily.h"

#include <utility>

#include "ui/framework/DialogRegistry.h"
#include "ui/framework/WidgetBinding.h"

namespace wendle {

// Fixes the rule flags of the shared VIP daily screen for this page, turns the screen's widget
// rows into a table of the page's own type and registers the page with it. Showing the page goes
// straight to the base's ShowDaily.
UIActVIPDaily::UIActVIPDaily()
    : VipDailyScreen(VipDailyRules{.announcesReward = true,
                                   .logsEmptyClaim = false,
                                   .logsCoinWithoutPlayer = false,
                                   .storeWaits = true,
                                   .roundsToNearest = true}) {}

const BindTable<UIActVIPDaily>& UIActVIPDaily::Bindings() {
    static const BindTable<UIActVIPDaily> table = [] {
        BindTable<UIActVIPDaily> rows;
        // The base's rows are of another type, so each one is converted as it is moved into this
        // table.
        for (auto& row : Rows()) {
            rows.emplace_back(std::move(row));
        }
        return rows;
    }();
    return table;
}

void UIActVIPDaily::RegisterClass() {
    DialogRegistry::RegisterBound<UIActVIPDaily, UIAttach>(kResKey, true, Bindings());
}

void UIActVIPDaily::OnEnable() { ShowDaily(); }

}  // namespace wendle
