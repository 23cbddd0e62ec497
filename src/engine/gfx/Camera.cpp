// Cameras: the projection and the main camera.
#include "engine/gfx/Camera.h"

#include <algorithm>
#include <cmath>

#include "engine/app/Screen.h"
#include "engine/core/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"

namespace eng {

namespace {

// Maps points between world space and screen pixels for a camera, and keeps the per-engine list
// from which the main camera is picked. Enabling a camera puts it on that list and disabling takes
// it off, so finding the main one is a scan in enabling order. Both mapping directions rest on the
// same figure, half the view's height at a given distance, widened by the screen's aspect. Rays
// and viewport points are built on those two mappings, and the screen size is read afresh at each
// call.
void RegisterTypes(UiTypeTable& table) {
    using fields::Flag;
    using fields::Number;
    table.Register<Camera>("Camera", {Flag<Camera>(
                                          "orthographic", [](const Camera& c) { return c.orthographic; },
                                          [](Camera& c, bool v) { c.orthographic = v; }),
                                      Number<Camera>(
                                          "orthographicSize", [](const Camera& c) { return c.orthographicSize; },
                                          [](Camera& c, double v) { c.orthographicSize = static_cast<float>(v); }),
                                      Number<Camera>(
                                          "nearClipPlane", [](const Camera& c) { return c.nearClipPlane; },
                                          [](Camera& c, double v) { c.nearClipPlane = static_cast<float>(v); }),
                                      Number<Camera>(
                                          "farClipPlane", [](const Camera& c) { return c.farClipPlane; },
                                          [](Camera& c, double v) { c.farClipPlane = static_cast<float>(v); }),
                                      Number<Camera>(
                                          "depth", [](const Camera& c) { return c.depth; },
                                          [](Camera& c, double v) { c.depth = static_cast<float>(v); })});
}

// The initialiser runs for its side effect: the constant exists so that RegisterTypes reaches the
// type table during static initialisation.
[[maybe_unused]] const bool kShipped = [] {
    UiTypeTable::Ship(&RegisterTypes);
    return true;
}();

}  // namespace

CameraRegistry::CameraRegistry(Engine& engine) {
    // The scene is made first, so it outlives this list: cameras leave it while the scene ends.
    engine.Get<Scene>();
}

void CameraRegistry::Add(Camera* c) {
    // A camera already listed keeps its place, so adding it twice neither moves it in the order
    // main() scans nor makes a render pass visit it twice.
    if (std::find(cameras_.begin(), cameras_.end(), c) == cameras_.end()) {
        cameras_.push_back(c);
    }
}

void CameraRegistry::Remove(Camera* c) { std::erase(cameras_, c); }

Camera* Camera::main() {
    Engine* e = Engine::Current();
    CameraRegistry* reg = e ? e->Find<CameraRegistry>() : nullptr;
    if (!reg) {
        return nullptr;
    }
    for (Camera* c : reg->Cameras()) {
        if (c->IsActiveAndEnabled() && c->GameObject().CompareTag("MainCamera")) {
            return c;
        }
    }
    return nullptr;
}

void Camera::SetFieldOfView(float degrees) {
    // NaN and infinity leave the old angle in place; std::clamp alone would let NaN through. The
    // upper limit stays short of 180 degrees, where the tangent of the half angle has no finite
    // value, so 200 becomes 179.
    if (std::isfinite(degrees)) {
        fieldOfView_ = std::clamp(degrees, 0.00001f, 179.0f);
    }
}

float Camera::Aspect() const {
    Engine* e = Engine::Current();
    if (!e) {
        return 1;
    }
    const Screen& s = e->Get<Screen>();
    return s.height > 0 ? static_cast<float>(s.width) / static_cast<float>(s.height) : 1.0f;
}

Vector3 Camera::WorldToScreenPoint(Vector3 p) const {
    Engine* e = Engine::Current();
    const float w = e ? static_cast<float>(e->Get<Screen>().width) : 0.0f;
    const float h = e ? static_cast<float>(e->Get<Screen>().height) : 0.0f;
    const Transform& t = transform();
    // Taking off the position and then undoing the rotation gives the point along the camera's own
    // axes. Scale is not undone, so z stays a world distance.
    const Vector3 local = t.rotation().Inverse() * (p - t.position());
    float halfHeight = 0;  // half the view's height at the point's distance
    if (orthographic) {
        halfHeight = orthographicSize;
    } else {
        // In perspective the view shrinks to nothing at distance 0, and the divisions below would
        // be by zero.
        if (local.z == 0) {
            return {w * 0.5f, h * 0.5f, 0};
        }
        // The tangent needs radians, hence the factor. With 60 degrees and z 10 the half height is
        // about 5.77. Behind the camera z is negative and so is the half height, which mirrors x
        // and y about the screen's centre.
        halfHeight = local.z * std::tan(fieldOfView_ * 0.5f * 0.017453292f);
    }
    if (halfHeight == 0) {
        return {w * 0.5f, h * 0.5f, local.z};
    }
    const float halfWidth = halfHeight * Aspect();
    // Dividing by the half extents gives -1 to 1 across the view, then 0 to 1, then pixels. With
    // orthographicSize 5 on a 200 by 100 screen the half width is 10, so a point 5 to the right
    // lands at x 150.
    return {(local.x / halfWidth * 0.5f + 0.5f) * w, (local.y / halfHeight * 0.5f + 0.5f) * h, local.z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 s) const {
    Engine* e = Engine::Current();
    const float w = e ? static_cast<float>(e->Get<Screen>().width) : 0.0f;
    const float h = e ? static_cast<float>(e->Get<Screen>().height) : 0.0f;
    // When orthographic, the distance does not widen the view; in perspective a distance of 0 puts
    // every pixel at the camera's own position.
    const float halfHeight = orthographic ? orthographicSize : s.z * std::tan(fieldOfView_ * 0.5f * 0.017453292f);
    const float halfWidth = halfHeight * Aspect();
    // A screen without pixels has only its centre.
    const float nx = w > 0 ? s.x / w * 2.0f - 1.0f : 0.0f;
    const float ny = h > 0 ? s.y / h * 2.0f - 1.0f : 0.0f;
    const Transform& t = transform();
    // Reverses the steps of WorldToScreenPoint: x 150 of 200 pixels gives nx 0.5, which times a
    // half width of 10 is 5 to the right, before rotation and position are applied.
    return t.position() + t.rotation() * Vector3{nx * halfWidth, ny * halfHeight, s.z};
}

Ray Camera::ScreenPointToRay(Vector3 s) const {
    // Two points under the same pixel, one unit of depth apart, give the direction by subtraction.
    // In perspective the second lies farther from the axis, so the ray leans outwards; when
    // orthographic the offsets are equal and cancel.
    const Vector3 nearPoint = ScreenToWorldPoint({s.x, s.y, nearClipPlane});
    const Vector3 beyond = ScreenToWorldPoint({s.x, s.y, nearClipPlane + 1});
    return Ray(nearPoint, beyond - nearPoint);
}

Vector3 Camera::WorldToViewportPoint(Vector3 p) const {
    Engine* e = Engine::Current();
    const float w = e ? static_cast<float>(e->Get<Screen>().width) : 0.0f;
    const float h = e ? static_cast<float>(e->Get<Screen>().height) : 0.0f;
    const Vector3 s = WorldToScreenPoint(p);
    return {w > 0 ? s.x / w : 0.0f, h > 0 ? s.y / h : 0.0f, s.z};
}

// The engine is reached through the object's scene, not Engine::Current(), so the camera joins the
// list of the engine it lives in.
void Camera::OnEnable() { GameObject().scene().GetEngine().Get<CameraRegistry>().Add(this); }

void Camera::OnDisable() {
    // Find rather than Get: if there is no registry there is nothing to leave, and none is made
    // just for that.
    if (CameraRegistry* reg = GameObject().scene().GetEngine().Find<CameraRegistry>()) {
        reg->Remove(this);
    }
}

}  // namespace eng
