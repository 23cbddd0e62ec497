// The base of in-dialog panels.
#include "ui/shared/UICommonBaseCom.h"

#include <utility>

#include "engine/scene/SceneObject.h"
#include "events/CEventManager.h"
#include "ui/common/widgets/UILink.h"

namespace wendle {

// Fixes the order in which a derived panel's hooks run: `Show` stores the arguments before
// `RegisterEvent` and `OnShow`, so both can read them, and `Dispose` goes through `Hide` even when
// the panel is already hidden.
void UICommonBaseCom::Awake() {
    _uiLink = GetComponent<UILink>();
    OnAwake();
}

void UICommonBaseCom::Show(std::vector<std::any> showArgs) {
    GameObject().SetActive(true);
    args = std::move(showArgs);
    RegisterEvent();
    OnShow();
}

void UICommonBaseCom::Hide() {
    CEventManager::UnregEventHandler(this);
    UnRegisterEvent();
    GameObject().SetActive(false);
    OnHide();
}

void UICommonBaseCom::Dispose() {
    Hide();
    OnDispose();
}

}  // namespace wendle
