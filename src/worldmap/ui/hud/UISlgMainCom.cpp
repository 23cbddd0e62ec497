// The world-map HUD's child widget base: the binder taken and the widgets bound on creation, and the show, hide and
// dispose orders.
#include "worldmap/ui/hud/UISlgMainCom.h"

#include "engine/scene/SceneObject.h"
#include "events/CEventManager.h"
#include "ui/common/widgets/UILink.h"

namespace wendle {

void UISlgMainCom::Awake() { Create(); }

void UISlgMainCom::Create() {
    if (created_) {
        return;
    }
    created_ = true;
    _uiLink = GameObject().GetComponent<UILink>();
    if (_uiLink) {
        BindOwnWidgets(*_uiLink);
    }
    OnAwake();
}

// The HUD's first showing comes from its own enable, which runs before the engine wakes the HUD's children: a widget
// shown then is created first, as it would have been when its layout was made.
void UISlgMainCom::Show() {
    Create();
    GameObject().SetActive(true);
    RegisterEvent();
    OnShow();
}

void UISlgMainCom::Hide() {
    CEventManager::UnregEventHandler(this);
    UnRegisterEvent();
    GameObject().SetActive(false);
    OnHide();
}

void UISlgMainCom::Dispose() {
    Hide();
    OnDispose();
}

}  // namespace wendle
