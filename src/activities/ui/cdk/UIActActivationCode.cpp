// The gift code page: its widgets and its showing.
#include "activities/ui/cdk/UIActActivationCode.h"

#include "engine/scene/SceneObject.h"
#include "ui/common/widgets/UILink.h"
#include "ui/framework/DialogRegistry.h"

namespace wendle {

// Forwards the page's lifecycle to the shared core: Awake hands it the layout's widgets, and
// OnEnable resets it at every activation. The empty callback means a success triggers nothing
// further on this page.
UIActActivationCode::UIActActivationCode() : core_(ActivationCodeHost{true, {}}) {}

void UIActActivationCode::RegisterClass() {
    DialogRegistry::Register<UIActActivationCode, UIAttach>(kResKey, true, ActivationCodeCore::Widgets());
}

void UIActActivationCode::Awake() { core_.Bind(GameObject().GetComponent<UILink>()); }

void UIActActivationCode::OnEnable() { core_.OnShow(); }

}  // namespace wendle
