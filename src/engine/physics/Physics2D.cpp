// Flat box colliders: the point test, the pick through the main camera and the taps it sends.
#include "engine/physics/Physics2D.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/gfx/Camera.h"
#include "engine/input/ExecuteEvents.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"

namespace eng {

namespace {

void RegisterTypes(UiTypeTable& table) {
    using B = BoxCollider2D;
    table.Register<B>("BoxCollider2D", {fields::Vector<B, 2>(
                                            "offset",
                                            [](const B& b) {
                                                return std::array<float, 2>{b.offset.x, b.offset.y};
                                            },
                                            [](B& b, std::array<float, 2> v) {
                                                b.offset = {v[0], v[1]};
                                            }),
                                        fields::Vector<B, 2>(
                                            "size",
                                            [](const B& b) {
                                                return std::array<float, 2>{b.size.x, b.size.y};
                                            },
                                            [](B& b, std::array<float, 2> v) {
                                                b.size = {v[0], v[1]};
                                            })});
}

[[maybe_unused]] const bool kShipped = [] {
    UiTypeTable::Ship(&RegisterTypes);
    return true;
}();

}  // namespace

bool BoxCollider2D::OverlapPoint(Vector2 worldPoint) const {
    const Transform& t = transform();
    const Vector3 scale = t.LossyScale();
    const Vector3 at = t.position();
    // Into the box's own frame: undo the position and the turn about z, then compare with the
    // scaled half extents around the scaled offset.
    const float angle = t.EulerAngles().z * 0.017453292F;
    const float dx = worldPoint.x - at.x;
    const float dy = worldPoint.y - at.y;
    const float c = std::cos(angle);
    const float s = std::sin(angle);
    const float lx = dx * c + dy * s;
    const float ly = -dx * s + dy * c;
    const float cx = offset.x * scale.x;
    const float cy = offset.y * scale.y;
    const float hx = std::fabs(size.x * scale.x) * 0.5F;
    const float hy = std::fabs(size.y * scale.y) * 0.5F;
    // A tiny slack keeps a point exactly on an edge inside despite the turn's rounding.
    constexpr float kSlack = 1e-4F;
    return std::fabs(lx - cx) <= hx + kSlack && std::fabs(ly - cy) <= hy + kSlack;
}

void BoxCollider2D::OnEnable() { GameObject().scene().GetEngine().Get<Physics2D>().Add(this); }

void BoxCollider2D::OnDisable() {
    if (Physics2D* p = GameObject().scene().GetEngine().Find<Physics2D>()) {
        p->Remove(this);
    }
}

Physics2D::Physics2D(Engine& engine) : engine_(engine) {
    engine_.Get<Scene>();  // older, so colliders leave this list while the scene ends
    engine_.Get<Input>();  // its state is applied first in the Input phase
    hook_ = engine_.Loop().Add(Phase::Input, [this] { ProcessTaps(); });
}

Physics2D::~Physics2D() { hook_.Reset(); }

void Physics2D::Add(BoxCollider2D* c) {
    if (std::find(colliders_.begin(), colliders_.end(), c) == colliders_.end()) {
        colliders_.push_back(c);
    }
}

void Physics2D::Remove(BoxCollider2D* c) { std::erase(colliders_, c); }

BoxCollider2D* Physics2D::OverlapPoint(Vector2 worldPoint) {
    Engine* e = Engine::Current();
    Physics2D* self = e ? e->Find<Physics2D>() : nullptr;
    if (!self) {
        return nullptr;
    }
    for (auto it = self->colliders_.rbegin(); it != self->colliders_.rend(); ++it) {
        if ((*it)->IsActiveAndEnabled() && (*it)->OverlapPoint(worldPoint)) {
            return *it;
        }
    }
    return nullptr;
}

BoxCollider2D* Physics2D::PickAtScreen(Vector2 screenPoint) const {
    const Camera* cam = Camera::main();
    if (!cam) {
        return nullptr;
    }
    // The camera's ray through the point: P(d) = a + d × b, d the distance in front of the camera.
    const Vector3 a = cam->ScreenToWorldPoint({screenPoint.x, screenPoint.y, 0});
    const Vector3 b = cam->ScreenToWorldPoint({screenPoint.x, screenPoint.y, 1}) - a;
    if (b.z == 0 || !std::isfinite(b.z)) {
        return nullptr;  // a camera looking along its plane sees no flat collider
    }
    BoxCollider2D* best = nullptr;
    float bestDistance = 0;
    for (BoxCollider2D* c : colliders_) {
        if (!c->IsActiveAndEnabled()) {
            continue;
        }
        const float d = (c->transform().position().z - a.z) / b.z;
        if (!(d >= 0) || !std::isfinite(d)) {
            continue;
        }
        const Vector3 p = a + b * d;
        if (c->OverlapPoint({p.x, p.y}) && (!best || d <= bestDistance)) {
            best = c;
            bestDistance = d;
        }
    }
    return best;
}

void Physics2D::GetRayIntersectionAll(const Ray& ray, float maxDistance, std::vector<RaycastHit2D>& hits) {
    hits.clear();
    Engine* e = Engine::Current();
    const Physics2D* self = e ? e->Find<Physics2D>() : nullptr;
    const Vector3 d = ray.direction;
    if (!self || d.z == 0 || !std::isfinite(d.z)) {
        return;  // a ray along the colliders' planes meets none of them
    }
    for (auto it = self->colliders_.rbegin(); it != self->colliders_.rend(); ++it) {
        BoxCollider2D* c = *it;
        if (!c->IsActiveAndEnabled()) {
            continue;
        }
        const float t = (c->transform().position().z - ray.origin.z) / d.z;
        if (!(t >= 0) || !(t <= maxDistance)) {
            continue;
        }
        const Vector3 p = ray.GetPoint(t);
        if (c->OverlapPoint({p.x, p.y})) {
            hits.push_back({p, t, c});
        }
    }
    std::stable_sort(hits.begin(), hits.end(),
                     [](const RaycastHit2D& a, const RaycastHit2D& b) { return a.distance < b.distance; });
}

RaycastHit2D Physics2D::GetRayIntersection(const Ray& ray, float maxDistance) {
    std::vector<RaycastHit2D> hits;
    GetRayIntersectionAll(ray, maxDistance, hits);
    return hits.empty() ? RaycastHit2D{} : hits.front();
}

void Physics2D::Pressed(int pointerId, Vector2 screenPoint) {
    std::erase_if(presses_, [pointerId](const Press& p) { return p.pointerId == pointerId; });
    if (BoxCollider2D* c = PickAtScreen(screenPoint)) {
        presses_.push_back({pointerId, c});
    }
}

void Physics2D::Released(int pointerId, Vector2 screenPoint, bool cancelled) {
    const auto it = std::find_if(presses_.begin(), presses_.end(),
                                 [pointerId](const Press& p) { return p.pointerId == pointerId; });
    if (it == presses_.end()) {
        return;
    }
    const Ref<BoxCollider2D> pressed = it->collider;
    presses_.erase(it);
    BoxCollider2D* c = pressed.get();
    if (cancelled || !c || PickAtScreen(screenPoint) != c) {
        return;
    }
    ExecuteEvents::Execute<IColliderTapHandler>(&c->GameObject(), [](IColliderTapHandler& h) { h.OnColliderTap(); });
}

void Physics2D::ProcessTaps() {
    if (colliders_.empty() && presses_.empty()) {
        return;
    }
    Input& in = engine_.Get<Input>();
    for (int i = 0; i < in.TouchCount(); ++i) {
        const Touch t = in.GetTouch(i);
        if (t.phase == TouchPhase::Began) {
            Pressed(t.fingerId, t.position);
        } else if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled) {
            Released(t.fingerId, t.position, t.phase == TouchPhase::Canceled);
        }
    }
    if (!in.MousePresent()) {
        return;
    }
    const bool down = in.GetMouseButtonDown(0);
    const bool up = in.GetMouseButtonUp(0);
    const bool held = in.GetMouseButton(0);
    if (down && up && held) {
        Released(-1, in.mousePosition(), false);  // released and pressed again within one frame
        Pressed(-1, in.mousePosition());
        return;
    }
    if (down) {
        Pressed(-1, in.mousePosition());
    }
    if (up) {
        Released(-1, in.mousePosition(), false);
    }
}

}  // namespace eng
