// The monthly sign-in calendar: its registration, its bound widgets with the close button, and its showing.
#include "activities/ui/events/daily_sign/UIDailySignDialog.h"

#include "ui/framework/DialogRegistry.h"
#include "ui/framework/LayoutHints.h"
#include "ui/framework/WidgetBinding.h"

namespace wendle {

// The calendar's widgets, with the close button before the month-card button.
const BindTable<UIDailySignDialog>& UIDailySignDialog::Bindings() {
    static const BindTable<UIDailySignDialog> table = [] {
        using U = UIDailySignDialog;
        BindTable<U> rows = DailySignCalendar::Rows(&U::calendar_);
        rows.insert(rows.end() - 1, Bind::OnClick("btnClose", &U::OnClickClose));
        return rows;
    }();
    return table;
}

void UIDailySignDialog::RegisterClass() {
    RegisterBoundWithHints<UIDailySignDialog, CGameUI>(kResKey, true, Bindings(), DailySignCalendar::LayoutHints());
}

void UIDailySignDialog::OnClickClose() { Dispose(); }

void UIDailySignDialog::OnUIEnable() { calendar_.OnShow(this, &transform()); }

void UIDailySignDialog::OnUIDisable() { DailySignCalendar::OnHide(this); }

}  // namespace wendle
