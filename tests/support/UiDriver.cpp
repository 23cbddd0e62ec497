// Driving UI widgets by injected pointer events.
#include "support/UiDriver.h"

#include <vector>

#include <gtest/gtest.h>

#include "engine/input/EventSystem.h"
#include "engine/input/ExecuteEvents.h"
#include "engine/input/Input.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Scene.h"

namespace eng::test {

SceneObject* UiDriver::Find(std::string_view path) const {
    SceneObject* o = SceneObject::Find(path);
    if (!o) {
        ADD_FAILURE() << "UiDriver: no active object at '" << path << "'";
    }
    return o;
}

Vector2 UiDriver::Centre(const SceneObject& o) {
    const auto* rt = dynamic_cast<const RectTransform*>(&o.transform());
    if (!rt) {
        const Vector3 p = o.transform().position();
        return {p.x, p.y};
    }
    const auto c = rt->GetWorldCorners();
    return {(c[0].x + c[2].x) * 0.5f, (c[0].y + c[2].y) * 0.5f};
}

bool UiDriver::CheckHit(const SceneObject& target, Vector2 at) const {
    EventSystem* es = EventSystem::Current();
    PointerEventData data(es);
    data.position = at;
    std::vector<RaycastResult> hits;
    es->RaycastAll(data, hits);
    SceneObject* hit = hits.empty() ? nullptr : hits.front().gameObject.get();
    // The press goes to the hit object's nearest handler: it must be the target or below it.
    for (SceneObject* o = hit; o; o = o->parent()) {
        if (o == &target) {
            return true;
        }
    }
    ADD_FAILURE() << "UiDriver: '" << target.Path() << "' at (" << at.x << ", " << at.y
                  << ") is covered: the press would hit " << (hit ? "'" + hit->Path() + "'" : std::string("nothing"));
    return false;
}

bool UiDriver::Press(std::string_view path) {
    SceneObject* o = Find(path);
    if (!o) {
        return false;
    }
    at_ = Centre(*o);
    if (!CheckHit(*o, at_)) {
        return false;
    }
    Input::Get().InjectTouch(finger_, TouchPhase::Began, at_);
    down_ = true;
    h_.Frame();
    return true;
}

void UiDriver::Release() {
    if (!down_) {
        return;
    }
    Input::Get().InjectTouch(finger_, TouchPhase::Ended, at_);
    down_ = false;
    h_.Frame();
}

bool UiDriver::Click(std::string_view path) {
    if (!Press(path)) {
        return false;
    }
    Release();
    return true;
}

bool UiDriver::Drag(std::string_view path, Vector2 delta, int steps) {
    if (!Press(path)) {
        return false;
    }
    steps = steps < 1 ? 1 : steps;
    const Vector2 start = at_;
    for (int i = 1; i <= steps; ++i) {
        at_ = start + delta * (static_cast<float>(i) / static_cast<float>(steps));
        Input::Get().InjectTouch(finger_, TouchPhase::Moved, at_);
        h_.Frame();
    }
    Release();
    return true;
}

bool UiDriver::Hold(std::string_view path, double seconds) {
    if (!Press(path)) {
        return false;
    }
    h_.RunFor(seconds);
    Release();
    return true;
}

void UiDriver::Type(std::string_view utf8) {
    Input::Get().InjectText(utf8);
    h_.Frame();
}

}  // namespace eng::test
