// The hospital's cure-cancel tip.
#include "worldmap/ui/defense/UICureCancelTip.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "events/catalog/CEvent.h"
#include "events/catalog/WorldMapEvents.gen.h"
#include "events/CEventManager.h"
#include "util/game/UtilityScene.h"

namespace wendle {
namespace {

// Null when the node or its button component is missing; Bind then leaves that button without a
// listener.
eng::Button* ButtonOf(eng::SceneObject& root, std::string_view name) {
    eng::SceneObject* o = Utility::FindDeepChild(root, name);
    return o ? o->GetComponent<eng::Button>() : nullptr;
}

}  // namespace

void UICureCancelTip::Bind() {
    // A repeated call must not add the listeners again, or one press on confirm would fire the
    // event twice.
    if (bound_) {
        return;
    }
    bound_ = true;
    _btnCancel = ButtonOf(GameObject(), "btnTipCancel");
    _btnConfirm = ButtonOf(GameObject(), "btnTipConfirm");
    _btnClose = ButtonOf(GameObject(), "btnTipClose");
    if (_btnClose) {
        _btnClose->onClick.AddListener(eng::Delegate<void()>([this] { OnCloseClick(); }));
    }
    if (_btnConfirm) {
        _btnConfirm->onClick.AddListener(eng::Delegate<void()>([this] { OnConfirmClick(); }));
    }
    if (_btnCancel) {
        _btnCancel->onClick.AddListener(eng::Delegate<void()>([this] { OnCancelClick(); }));
    }
}

// Closing only hides the node, so the tip and its bindings remain for the next showing. No event
// is sent, just as with OnCancelClick.
void UICureCancelTip::OnCloseClick() { GameObject().SetActive(false); }

void UICureCancelTip::OnCancelClick() { GameObject().SetActive(false); }

void UICureCancelTip::OnConfirmClick() {
    // The tip cancels no cure itself: it announces the answer and then hides, without waiting for
    // a result.
    CEventManager::FireEvent(EventSender(this), CEvent::ConfirmCureCancel());
    GameObject().SetActive(false);
}

}  // namespace wendle
