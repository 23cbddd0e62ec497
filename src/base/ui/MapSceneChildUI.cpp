// The overlay widget base: attach, place, close and detach.
#include "base/ui/MapSceneChildUI.h"

#include "base/ui/IMapUICtrl.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"

namespace wendle {

// Ties an overlay widget to a map object from attach to detach. `Initialize` stores the holder,
// enters the widget in its list, then parents, shows and places it; `UpdatePosition` follows the
// holder afterwards. `CloseUI` only fires an event, and the detaching itself is done by
// `UnInitialize`, or by `OnDestroy` for a widget that was never closed.
void MapSceneChildUI::Initialize(IMapUICtrl* holder, eng::Transform* parent) {
    holder_ = holder;
    if (holder) {
        holder->AddUIData(this);
    }
    ParentAndShow(parent);
    UpdatePosition();
}

void MapSceneChildUI::ParentAndShow(eng::Transform* parent) {
    if (parent) {
        GameObject().SetParent(&parent->GameObject());
    }
    GameObject().SetActive(true);
}

void MapSceneChildUI::PlaceAt(eng::Vector2 p) {
    eng::Transform& t = GameObject().transform();
    t.SetPosition(eng::Vector3{p.x, p.y, 0});
    const eng::Vector3 local = t.LocalPosition();
    // The world position is set first, then the depth is flattened relative to the parent, so the
    // widget must already be under its final parent.
    t.SetLocalPosition(eng::Vector3{local.x, local.y, 0});
}

void MapSceneChildUI::UpdatePosition() {
    if (IMapUICtrl* holder = holder_.get()) {
        PlaceAt(holder->VPosition());
    }
}

void MapSceneChildUI::CloseUI() {
    CEventManager::FireEvent(nullptr, CEvent::CloseMapSceneChildUI(eng::Ref<MapSceneChildUI>(this)));
}

void MapSceneChildUI::UnInitialize() {
    IMapUICtrl* holder = holder_.get();
    // Cleared before the holder is called, so a nested or later detach, `OnDestroy` included,
    // finds no holder and doesn't remove the widget twice.
    holder_ = nullptr;
    if (holder) {
        holder->RemoveUIData(this);
    }
    GameObject().SetActive(false);
}

void MapSceneChildUI::SetTop() { GameObject().transform().SetAsLastSibling(); }

void MapSceneChildUI::SetBottom() { GameObject().transform().SetAsFirstSibling(); }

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
