// Map gestures from pointer callbacks, with the map point found by a ray cast from the scene camera.
#include "ecs/core/MapMouseEventTrigger.h"

#include <cmath>

#include "engine/app/Screen.h"
#include "engine/core/Engine.h"
#include "engine/gfx/Camera.h"
#include "engine/input/PointerEventData.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"

namespace wendle {
namespace {

using Type = CEvent::MapMouseEvent::eType;

// The position is already in map coordinates. Of the callers here, OnDrag alone passes a delta and
// Update alone passes `patchOver` as true.
void Fire(MapMouseEventTrigger* sender, Type type, eng::Vector2 at, eng::Vector2 delta = {}, bool patchOver = false) {
    CEvent::MapMouseEvent e;
    e.type = type;
    e.worldPosition = at;
    e.delta = delta;
    e.patchOver = patchOver;
    CEventManager::FireEvent(sender, e);
}

}  // namespace

// A miss and a missing camera both give (0, 0), which is also a valid map point, so callers cannot
// tell them apart.
eng::Vector2 MapMouseEventTrigger::GetFocusPointOnMap(eng::Vector2 screen) const {
    if (!SceneCamera) {
        return {};
    }
    // The camera's ray through the screen point: the inverse of its world-to-screen mapping.
    eng::Engine* engine = eng::Engine::Current();
    const float w = engine ? static_cast<float>(engine->Get<eng::Screen>().width) : 0.0f;
    const float h = engine ? static_cast<float>(engine->Get<eng::Screen>().height) : 0.0f;
    // Maps the screen to -1..1 on each axis with 0 in the middle: x 750 on a width of 1000 gives
    // 0.5. A zero screen size falls back to the centre instead of dividing by zero.
    const float nx = w > 0 ? screen.x / w * 2.0f - 1.0f : 0.0f;
    const float ny = h > 0 ? screen.y / h * 2.0f - 1.0f : 0.0f;
    const eng::Transform& t = SceneCamera->transform();
    eng::Vector3 origin = t.position();
    eng::Vector3 direction;
    if (SceneCamera->orthographic) {
        const float halfHeight = SceneCamera->orthographicSize;
        const float halfWidth = halfHeight * SceneCamera->Aspect();
        // Orthographic rays are parallel, so the start point shifts and the direction stays fixed.
        // With size 5, aspect 2 and nx 0.5 the ray starts 5 units to the camera's right.
        origin = origin + t.rotation() * eng::Vector3{nx * halfWidth, ny * halfHeight, 0};
        direction = t.rotation() * eng::Vector3{0, 0, 1};
    } else {
        // Perspective rays share the camera's position and fan out instead. The factor turns
        // degrees into radians; a 90 degree field of view gives a half height of 1 at depth 1.
        const float halfHeight = std::tan(SceneCamera->FieldOfView() * 0.5f * 0.017453292f);
        direction = t.rotation() * eng::Vector3{nx * halfHeight * SceneCamera->Aspect(), ny * halfHeight, 1};
    }
    eng::RaycastHit hit;
    if (eng::Physics::Raycast(origin, direction, hit, 1000.0f) && hit.collider &&
        hit.collider->GameObject().CompareTag("Map")) {
        return {hit.point.x, hit.point.y};
    }
    return {};
}

void MapMouseEventTrigger::OnPointerDown(eng::PointerEventData& e) {
    // Both flags describe the current press only; a long press left over from the last one would
    // suppress this one's click.
    triggerDrag_ = false;
    triggerLongPress_ = false;
    mouseDown_ = true;
    IsMultiTouched = false;
    downTime_ = eng::Time::RealtimeSinceStartup();
    curPressPosition_ = GetFocusPointOnMap(e.position);
    Fire(this, Type::MouseDown, curPressPosition_);
}

void MapMouseEventTrigger::Update() {
    if (IsMultiTouched || !mouseDown_) {
        return;
    }
    if (eng::Time::RealtimeSinceStartup() - downTime_ > kLongPressSeconds) {
        triggerLongPress_ = true;
        Fire(this, Type::LongPress, curPressPosition_, {}, true);
    }
}

void MapMouseEventTrigger::OnBeginDrag(eng::PointerEventData& e) {
    if (IsMultiTouched) {
        return;
    }
    // Stays set until OnEndDrag, so a release that arrives before the drag's end is not taken for
    // a click.
    triggerDrag_ = true;
    curPressPosition_ = GetFocusPointOnMap(e.position);
    Fire(this, Type::BeginDrag, curPressPosition_);
}

void MapMouseEventTrigger::OnDrag(eng::PointerEventData& e) {
    if (IsMultiTouched) {
        return;
    }
    curPressPosition_ = GetFocusPointOnMap(e.position);
    Fire(this, Type::Drag, curPressPosition_, e.delta);
}

void MapMouseEventTrigger::OnEndDrag(eng::PointerEventData& e) {
    if (IsMultiTouched) {
        return;
    }
    triggerDrag_ = false;
    Fire(this, Type::EndDrag, GetFocusPointOnMap(e.position));
}

void MapMouseEventTrigger::OnPointerUp(eng::PointerEventData& e) {
    if (IsMultiTouched) {
        return;
    }
    // A click needs a press with no long press and no drag still under way. This relies on
    // OnPointerUp coming before OnEndDrag, which clears the drag flag.
    if (!triggerDrag_ && !triggerLongPress_) {
        curPressPosition_ = GetFocusPointOnMap(e.position);
        Fire(this, Type::MouseClick, curPressPosition_);
    }
    // MouseUp carries no position, so its (0, 0) is not where the pointer was released.
    Fire(this, Type::MouseUp, {});
    mouseDown_ = false;
}

}  // namespace wendle
