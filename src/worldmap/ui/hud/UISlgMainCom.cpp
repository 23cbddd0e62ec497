// The world-map HUD's child widget base: the binder taken on creation, and the show, hide and dispose orders.
#include "worldmap/ui/hud/UISlgMainCom.h"

#include "engine/scene/SceneObject.h"
#include "events/CEventManager.h"
#include "ui/common/widgets/UILink.h"

namespace wendle {

void UISlgMainCom::Awake() {
    _uiLink = GameObject().GetComponent<UILink>();
    OnAwake();
}

void UISlgMainCom::Show() {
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
