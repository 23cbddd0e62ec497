// The monthly sign-in calendar: its registration, its close button and its showing.
#include "activities/ui/events/daily_sign/UIDailySignDialog.h"

#include "engine/scene/SceneObject.h"
#include "ui/common/widgets/UILink.h"
#include "ui/framework/DialogRegistry.h"

namespace wendle {

void UIDailySignDialog::RegisterClass() {
    std::vector<eng::WidgetRow> widgets = DailySignCalendar::Widgets();
    widgets.insert(widgets.end() - 1, {"btnClose", eng::WidgetKind::Btn, {}});
    DialogRegistry::Register<UIDailySignDialog, CGameUI>(kResKey, true, std::move(widgets));
}

void UIDailySignDialog::Awake() {
    SingleInstanceUI<UIDailySignDialog>::Awake();
    UILink* link = GameObject().GetComponent<UILink>();
    if (!link) {
        return;
    }
    calendar_.Bind(link);
    link->AddClickEvent("btnClose", [this] { Dispose(); });
}

void UIDailySignDialog::OnUIEnable() { calendar_.OnShow(this, &transform()); }

void UIDailySignDialog::OnUIDisable() { DailySignCalendar::OnHide(this); }

}  // namespace wendle
