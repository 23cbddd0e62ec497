// The login pass page: its widgets and its rows' end.
#include "activities/ui/pass/UIActLoginBP.h"

#include "engine/scene/SceneObject.h"
#include "ui/common/widgets/UILink.h"
#include "ui/framework/DialogRegistry.h"

namespace wendle {

void UIActLoginBP::RegisterClass() {
    DialogRegistry::Register<UIActLoginBP, UIAttach>(kResKey, true, LoginPassCore::Widgets(true));
}

void UIActLoginBP::Awake() { core_.Bind(GameObject().GetComponent<UILink>()); }

void UIActLoginBP::Dispose(bool disposing) {
    (void)disposing;
    core_.Dispose();
}

}  // namespace wendle
