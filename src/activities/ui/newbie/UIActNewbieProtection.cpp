// The newbie protection page: its widgets and its showing.
#include "activities/ui/newbie/UIActNewbieProtection.h"

#include "engine/scene/SceneObject.h"
#include "ui/common/widgets/UILink.h"
#include "ui/framework/DialogRegistry.h"

namespace wendle {

void UIActNewbieProtection::RegisterClass() {
    DialogRegistry::Register<UIActNewbieProtection, UIAttach>(kResKey, true, NewbieProtectionCore::Widgets());
}

void UIActNewbieProtection::Awake() { core_.Bind(GameObject().GetComponent<UILink>()); }

void UIActNewbieProtection::OnEnable() {
    core_.InitConfig();
    core_.OnCheckUI();
}

}  // namespace wendle
