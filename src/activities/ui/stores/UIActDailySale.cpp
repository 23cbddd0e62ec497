// The daily sale page: its widgets.
#include "activities/ui/stores/UIActDailySale.h"

#include "engine/scene/SceneObject.h"
#include "ui/common/widgets/UILink.h"
#include "ui/framework/DialogRegistry.h"

namespace wendle {

// Registers the page with its core's widget table; Awake binds the core, which the enable and
// disable hooks then show and hide.
void UIActDailySale::RegisterClass() {
    DialogRegistry::Register<UIActDailySale, UIAttach>(kResKey, true, DailySaleCore::Widgets(true));
}

void UIActDailySale::Awake() { core_.Bind(GameObject().GetComponent<UILink>()); }

}  // namespace wendle
