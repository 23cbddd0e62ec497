// The month-card dialog: its cards, its close button and its purchase tip.
#include "activities/ui/monthcard/UIMonthlyPassDialog.h"

#include "engine/scene/SceneObject.h"
#include "ui/common/widgets/UILink.h"
#include "ui/framework/DialogRegistry.h"

namespace wendle {

// Registers the shared card widgets plus a close button, binds both on Awake, and follows shop
// purchases only between OnUIEnable and OnUIDisable.
void UIMonthlyPassDialog::RegisterClass() {
    std::vector<eng::WidgetRow> w = MonthCardHost::Widgets();
    w.push_back({"btnClose", eng::WidgetKind::Btn, {}});
    DialogRegistry::Register<UIMonthlyPassDialog, CGameUI>(kResKey, true, w);
}

void UIMonthlyPassDialog::Awake() {
    CGameUI::Awake();
    UILink* link = GameObject().GetComponent<UILink>();
    host_.Bind(link);
    // Only the click binding needs this guard here; Bind receives the link even when it is null.
    if (link) {
        link->AddClickEvent("btnClose", [this] { Close(); });
    }
}

void UIMonthlyPassDialog::OnUIEnable() {
    // Passing true asks for the purchase log line as well.
    MonthCardHost::OnShow(this, true);
    host_.OnCheckUI();
}

void UIMonthlyPassDialog::OnUIDisable() { MonthCardHost::OnHide(this); }

}  // namespace wendle
