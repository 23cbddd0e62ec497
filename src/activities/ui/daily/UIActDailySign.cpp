// The monthly sign-in page of the activity center: its registration, its bound widgets and its showing.
#include "activities/ui/daily/UIActDailySign.h"

#include "ui/framework/DialogRegistry.h"
#include "ui/framework/LayoutHints.h"
#include "ui/framework/WidgetBinding.h"

namespace wendle {

const BindTable<UIActDailySign>& UIActDailySign::Bindings() {
    static const BindTable<UIActDailySign> table = DailySignCalendar::Rows(&UIActDailySign::calendar_);
    return table;
}

void UIActDailySign::RegisterClass() {
    RegisterBoundWithHints<UIActDailySign, UIAttach>(kResKey, true, Bindings(), DailySignCalendar::LayoutHints());
}

void UIActDailySign::OnEnable() { calendar_.OnShow(this, &transform()); }

void UIActDailySign::OnDisable() { DailySignCalendar::OnHide(this); }

}  // namespace wendle
