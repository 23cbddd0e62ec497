// Flat box colliders and bodies: the point and box tests, the pick through the main camera, the taps it sends and the
// fixed step's trigger contacts.
#include "engine/physics/Physics2D.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/gfx/Camera.h"
#include "engine/input/ExecuteEvents.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2DRaycaster.h"
#include "engine/physics/Physics2DSettings.h"
#include "engine/physics/Rigidbody2D.h"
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
                                            }),
                                        fields::Flag<B>(
                                            "isTrigger", [](const B& b) { return b.isTrigger; },
                                            [](B& b, bool v) { b.isTrigger = v; })});
    // Declared with the colliders it sees, so every program whose layouts carry colliders can lay out the raycaster
    // that lets a camera's presses and drags reach them.
    using R = Physics2DRaycaster;
    table.Register<R>("Physics2DRaycaster",
                      {fields::Number<R>(
                          "eventMask", [](const R& r) { return static_cast<double>(r.eventMask); },
                          [](R& r, double v) { r.eventMask = static_cast<int32_t>(static_cast<int64_t>(v)); })});
}

/// A box in the world: its centre, its first axis (the second is that turned a quarter left) and
/// its half extents along them.
struct WorldBox {
    float cx, cy;
    float ux, uy;
    float hx, hy;
};

WorldBox ToWorld(const BoxCollider2D& box) {
    const Transform& t = box.transform();
    const Vector3 scale = t.LossyScale();
    const Vector3 at = t.position();
    const float angle = t.EulerAngles().z * 0.017453292F;
    const float c = std::cos(angle);
    const float s = std::sin(angle);
    const float ox = box.offset.x * scale.x;
    const float oy = box.offset.y * scale.y;
    return {at.x + ox * c - oy * s,
            at.y + ox * s + oy * c,
            c,
            s,
            std::fabs(box.size.x * scale.x) * 0.5F,
            std::fabs(box.size.y * scale.y) * 0.5F};
}

/// Whether the axis (lx, ly) separates the two boxes' shadows on it.
bool Separates(const WorldBox& a, const WorldBox& b, float lx, float ly) {
    constexpr float kSlack = 1e-4F;  // boxes that touch along an edge overlap despite the turn's rounding
    const float ra = a.hx * std::fabs(a.ux * lx + a.uy * ly) + a.hy * std::fabs(-a.uy * lx + a.ux * ly);
    const float rb = b.hx * std::fabs(b.ux * lx + b.uy * ly) + b.hy * std::fabs(-b.uy * lx + b.ux * ly);
    const float d = std::fabs((b.cx - a.cx) * lx + (b.cy - a.cy) * ly);
    return d > ra + rb + kSlack;
}

[[maybe_unused]] const bool kShipped = [] {
    UiTypeTable::Ship(&RegisterTypes);
    UiTypeTable::Ship(&Physics2DSettings::RegisterType);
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

bool BoxCollider2D::Overlaps(const BoxCollider2D& other) const {
    // Two rectangles overlap unless an axis of one of them separates them.
    const WorldBox a = ToWorld(*this);
    const WorldBox b = ToWorld(other);
    return !Separates(a, b, a.ux, a.uy) && !Separates(a, b, -a.uy, a.ux) && !Separates(a, b, b.ux, b.uy) &&
           !Separates(a, b, -b.uy, b.ux);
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
    fixedHook_ = engine_.Loop().Add(Phase::EcsFixed, [this] { RunFixedSteps(); });
}

Physics2D::~Physics2D() {
    hook_.Reset();
    fixedHook_.Reset();
}

Vector2 Physics2D::Gravity() {
    Engine* e = Engine::Current();
    const Physics2D* self = e ? e->Find<Physics2D>() : nullptr;
    return self ? self->gravity_ : Vector2{0, -9.81F};
}

void Physics2D::SetGravity(Vector2 gravity) {
    if (!std::isfinite(gravity.x) || !std::isfinite(gravity.y)) {
        Logger::Write(LogType::Error, "flat gravity refused: not a finite value");
        return;
    }
    if (Engine* e = Engine::Current()) {
        e->Get<Physics2D>().gravity_ = gravity;
    }
}

void Physics2D::Add(Rigidbody2D* b) {
    if (bodies_.empty()) {
        // The steps begin anew with a body that comes while there is none, and count the frames' time from the next
        // frame on: the step of the frame it comes in (or of the last frame, between frames) passed before it was
        // there.
        startFrame_ = engine_.GetClock().FrameCount();
        unstepped_ = 0;
    }
    if (std::find(bodies_.begin(), bodies_.end(), b) == bodies_.end()) {
        bodies_.push_back(b);
    }
}

void Physics2D::Remove(Rigidbody2D* b) { std::erase(bodies_, b); }

void Physics2D::RunFixedSteps() {
    if (bodies_.empty() && contacts_.empty()) {
        return;  // without bodies there are no contacts to find or to end
    }
    const Clock& clock = engine_.GetClock();
    if (clock.FrameCount() > startFrame_) {
        unstepped_ += clock.DeltaTime();
    }
    const double step = clock.FixedDeltaTime();
    // A sum of frame steps must not miss a step by rounding (0.02 x 50 is not 1.0 exactly).
    constexpr double kEpsilon = 1e-9;
    while (unstepped_ + kEpsilon >= step) {
        unstepped_ -= step;
        Step(static_cast<float>(step));
    }
}

void Physics2D::Step(float dt) {
    // Moving calls no component, so the list cannot change under the loop.
    for (Rigidbody2D* b : bodies_) {
        if (!b->IsActiveAndEnabled()) {
            continue;
        }
        b->velocity += gravity_ * (b->gravityScale * dt);
        Transform& t = b->transform();
        const Vector3 p = t.position();
        t.SetPosition({p.x + b->velocity.x * dt, p.y + b->velocity.y * dt, p.z});
    }
    FindContacts();
    // The calls are listed before any is sent: handlers may enable, disable or destroy colliders.
    pending_.clear();
    const auto same = [](const Contact& x, const Contact& y) {
        BoxCollider2D* xa = x.a.get();
        BoxCollider2D* xb = x.b.get();
        BoxCollider2D* ya = y.a.get();
        BoxCollider2D* yb = y.b.get();
        return xa && xb && ((xa == ya && xb == yb) || (xa == yb && xb == ya));
    };
    for (const Contact& old : contacts_) {
        if (std::none_of(found_.begin(), found_.end(), [&](const Contact& f) { return same(old, f); })) {
            pending_.push_back({old, Call::Exit});
        }
    }
    for (const Contact& f : found_) {
        const bool was =
            std::any_of(contacts_.begin(), contacts_.end(), [&](const Contact& old) { return same(old, f); });
        pending_.push_back({f, was ? Call::Stay : Call::Enter});
    }
    contacts_.clear();
    for (Pending& p : pending_) {
        Send(p);
    }
}

void Physics2D::FindContacts() {
    boxes_.clear();
    for (BoxCollider2D* c : colliders_) {
        if (c->IsActiveAndEnabled()) {
            boxes_.push_back({c, Rigidbody2D::AttachedTo(c->GameObject())});
        }
    }
    found_.clear();
    for (size_t i = 0; i < boxes_.size(); ++i) {
        const Box& a = boxes_[i];
        for (size_t j = i + 1; j < boxes_.size(); ++j) {
            const Box& b = boxes_[j];
            if ((!a.collider->isTrigger && !b.collider->isTrigger) || (!a.body && !b.body) || a.body == b.body) {
                continue;
            }
            if (a.collider->Overlaps(*b.collider)) {
                found_.push_back({a.collider, b.collider});
            }
        }
    }
}

void Physics2D::Send(Pending& p) {
    const Call call = p.call;
    // Each call asks again for the other side: an earlier handler may have destroyed it.
    const auto deliver = [call](const Ref<BoxCollider2D>& to, const Ref<BoxCollider2D>& other) {
        BoxCollider2D* target = to.get();
        if (!target) {
            return;
        }
        ExecuteEvents::Execute<ITriggerHandler2D>(&target->GameObject(), [&](ITriggerHandler2D& h) {
            BoxCollider2D* o = other.get();
            if (!o) {
                return;
            }
            switch (call) {
                case Call::Enter:
                    h.OnTriggerEnter2D(*o);
                    break;
                case Call::Stay:
                    h.OnTriggerStay2D(*o);
                    break;
                case Call::Exit:
                    h.OnTriggerExit2D(*o);
                    break;
            }
        });
    };
    const auto touching = [&p] {
        const BoxCollider2D* a = p.contact.a.get();
        const BoxCollider2D* b = p.contact.b.get();
        return a && b && a->IsActiveAndEnabled() && b->IsActiveAndEnabled();
    };
    if (call == Call::Exit) {
        deliver(p.contact.a, p.contact.b);
        deliver(p.contact.b, p.contact.a);
        return;
    }
    if (!touching()) {
        // Ended by an earlier handler of this step. A contact that had begun is kept, so that the
        // next step sends its exit; one that was only beginning never was.
        if (call == Call::Stay) {
            contacts_.push_back(p.contact);
        }
        return;
    }
    contacts_.push_back(p.contact);
    deliver(p.contact.a, p.contact.b);
    if (touching()) {
        deliver(p.contact.b, p.contact.a);
    }
}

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
