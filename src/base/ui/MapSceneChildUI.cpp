// The overlay widget base: attach, place, close and detach.
#include "base/ui/MapSceneChildUI.h"

#include "base/ui/IMapUICtrl.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"

namespace wendle {

void MapSceneChildUI::Initialize(IMapUICtrl* holder) {
    holder_ = holder;
    if (holder) {
        holder->AddUIData(this);
    }
    GameObject().SetActive(true);
    UpdatePosition();
}

void MapSceneChildUI::UpdatePosition() {
    if (IMapUICtrl* holder = holder_.get()) {
        const eng::Vector2 p = holder->VPosition();
        GameObject().transform().SetPosition(eng::Vector3{p.x, p.y, 0});
    }
}

void MapSceneChildUI::CloseUI() {
    CEventManager::FireEvent(EventSender(this), CEvent::CloseMapSceneChildUI(eng::Ref<MapSceneChildUI>(this)));
}

void MapSceneChildUI::UnInitialize() {
    IMapUICtrl* holder = holder_.get();
    holder_ = nullptr;
    if (holder) {
        holder->RemoveUIData(this);
    }
    GameObject().SetActive(false);
}

void MapSceneChildUI::OnDestroy() {
    // A widget destroyed without closing must not stay in its record's list (when the record
    // still exists).
    IMapUICtrl* holder = holder_.get();
    holder_ = nullptr;
    if (holder) {
        holder->RemoveUIData(this);
    }
}

}  // namespace wendle
