// Pressing UI widgets by injected pointer events.
#include "engine/ui/UiPresser.h"

#include <sstream>
#include <utility>
#include <vector>

#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ICanvasCamera.h"

namespace eng {
namespace {

/// The root canvas the object is drawn on, or null.
const Canvas* CanvasAbove(const SceneObject& o) {
    for (const SceneObject* at = &o; at; at = at->parent()) {
        if (const auto* canvas = at->GetComponent<Canvas>(); canvas && canvas->IsRootCanvas()) {
            return canvas;
        }
    }
    return nullptr;
}

}  // namespace

std::string PressRefusal::Message() const {
    std::ostringstream out;
    if (!found) {
        out << "no active object at '" << path << "'";
        return out.str();
    }
    out << "'" << path << "' at (" << at.x << ", " << at.y << ") is covered: the press would hit "
        << (covered.empty() ? std::string("nothing") : "'" + covered + "'");
    return out.str();
}

UiPresser::UiPresser(Frame frame, RunFor runFor, int finger)
    : frame_(std::move(frame)), runFor_(std::move(runFor)), finger_(finger) {}

SceneObject* UiPresser::Find(std::string_view path) { return SceneObject::Find(path); }

Vector2 UiPresser::Centre(const SceneObject& o) {
    const auto* rt = dynamic_cast<const RectTransform*>(&o.transform());
    if (!rt) {
        const Vector3 p = o.transform().position();
        return {p.x, p.y};
    }
    const auto c = rt->GetWorldCorners();
    const Vector3 centre = (c[0] + c[2]) * 0.5f;
    // A widget on a world-space canvas lies in the world: the player presses where its camera shows it.
    if (const Canvas* canvas = CanvasAbove(o); canvas && canvas->RenderMode() == CanvasRenderMode::WorldSpace) {
        if (const auto* camera = dynamic_cast<const ICanvasCamera*>(canvas->WorldCamera())) {
            const Vector3 s = camera->WorldToScreenPoint(centre);
            return {s.x, s.y};
        }
    }
    return {centre.x, centre.y};
}

SceneObject* UiPresser::HitAt(Vector2 at) {
    EventSystem* es = EventSystem::Current();
    if (!es) {
        return nullptr;
    }
    PointerEventData data(es);
    data.position = at;
    std::vector<RaycastResult> hits;
    es->RaycastAll(data, hits);
    return hits.empty() ? nullptr : hits.front().gameObject.get();
}

Result<Vector2, PressRefusal> UiPresser::ReachPoint(std::string_view path) {
    PressRefusal refusal{std::string(path), {}, {}, false};
    SceneObject* target = Find(path);
    if (!target) {
        return Fail(std::move(refusal));
    }
    refusal.found = true;
    refusal.at = Centre(*target);
    SceneObject* hit = HitAt(refusal.at);
    // The press goes to the hit object's nearest handler: it must be the target or below it.
    for (SceneObject* o = hit; o; o = o->parent()) {
        if (o == target) {
            return refusal.at;
        }
    }
    refusal.covered = hit ? hit->Path() : std::string();
    return Fail(std::move(refusal));
}

PressResult UiPresser::Press(std::string_view path) {
    Result<Vector2, PressRefusal> reach = ReachPoint(path);
    if (!reach) {
        return Fail(reach.error());
    }
    at_ = *reach;
    Input::Get().InjectTouch(finger_, TouchPhase::Began, at_);
    down_ = true;
    frame_();
    return {};
}

void UiPresser::Release() {
    if (!down_) {
        return;
    }
    Input::Get().InjectTouch(finger_, TouchPhase::Ended, at_);
    down_ = false;
    frame_();
}

PressResult UiPresser::Click(std::string_view path) {
    PressResult pressed = Press(path);
    if (pressed) {
        Release();
    }
    return pressed;
}

PressResult UiPresser::Drag(std::string_view path, Vector2 delta, int steps) {
    PressResult pressed = Press(path);
    if (!pressed) {
        return pressed;
    }
    steps = steps < 1 ? 1 : steps;
    const Vector2 start = at_;
    for (int i = 1; i <= steps; ++i) {
        at_ = start + delta * (static_cast<float>(i) / static_cast<float>(steps));
        Input::Get().InjectTouch(finger_, TouchPhase::Moved, at_);
        frame_();
    }
    Release();
    return pressed;
}

PressResult UiPresser::Hold(std::string_view path, double seconds) {
    PressResult pressed = Press(path);
    if (!pressed) {
        return pressed;
    }
    if (runFor_) {
        runFor_(seconds);
    } else {
        frame_();  // no clock to hold by: the press lasts one frame
    }
    Release();
    return pressed;
}

void UiPresser::Type(std::string_view utf8) {
    Input::Get().InjectText(utf8);
    frame_();
}

}  // namespace eng
