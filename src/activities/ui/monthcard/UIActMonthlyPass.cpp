// The month-card page of the activity center: its cards and its purchase tip.
#include "activities/ui/monthcard/UIActMonthlyPass.h"

#include "engine/scene/SceneObject.h"
#include "ui/common/widgets/UILink.h"
#include "ui/framework/DialogRegistry.h"

namespace wendle {

void UIActMonthlyPass::RegisterClass() {
    DialogRegistry::Register<UIActMonthlyPass, UIAttach>(kResKey, true, MonthCardHost::Widgets());
}

void UIActMonthlyPass::Awake() { host_.Bind(GameObject().GetComponent<UILink>()); }

void UIActMonthlyPass::OnEnable() {
    MonthCardHost::OnShow(this, false);
    host_.OnCheckUI();
}

void UIActMonthlyPass::OnDisable() { MonthCardHost::OnHide(this); }

}  // namespace wendle
