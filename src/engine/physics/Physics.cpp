// Ray casts against box colliders.
#include "engine/physics/Physics.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/physics/BoxCollider.h"
#include "engine/scene/LayerMask.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"

namespace eng {

// Finds the nearest box a ray enters by testing every listed collider in turn. Colliders add
// themselves when enabled and remove themselves when disabled, so the list holds plain pointers
// that it does not own. Each cast asks a collider for its world bounds afresh, so moved or
// rescaled objects need no update here.
Physics::Physics(Engine& engine) {
    engine.Get<Scene>();  // older, so colliders leave this list while the scene ends
}

void Physics::Add(BoxCollider* c) {
    if (std::find(colliders_.begin(), colliders_.end(), c) == colliders_.end()) {
        colliders_.push_back(c);
    }
}

void Physics::Remove(BoxCollider* c) { std::erase(colliders_, c); }

bool Physics::Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance, int32_t layerMask) {
    Engine* e = Engine::Current();
    Physics* self = e ? e->Find<Physics>() : nullptr;
    const float len = std::sqrt(direction.x * direction.x + direction.y * direction.y + direction.z * direction.z);
    // Written as negations so that a NaN length or distance is refused as well.
    if (!self || !(len > 0) || !std::isfinite(len) || !(maxDistance > 0)) {
        return false;
    }
    // With a unit direction, the slab values below are distances in world units and compare
    // directly with maxDistance.
    const float dir[3] = {direction.x / len, direction.y / len, direction.z / len};
    const float org[3] = {origin.x, origin.y, origin.z};
    float best = std::numeric_limits<float>::infinity();
    BoxCollider* bestCollider = nullptr;
    for (BoxCollider* c : self->colliders_) {
        if (!c->IsActiveAndEnabled() || !LayerMask::Contains(layerMask, c->GameObject().layer())) {
            continue;
        }
        Vector3 mn, mx;
        c->WorldBounds(mn, mx);
        const float lo[3] = {mn.x, mn.y, mn.z};
        const float hi[3] = {mx.x, mx.y, mx.z};
        // Slab test: the ray is inside the box between the largest entry and the smallest exit.
        float enter = -std::numeric_limits<float>::infinity();
        float exit = std::numeric_limits<float>::infinity();
        bool miss = false;
        for (int a = 0; a < 3 && !miss; ++a) {
            // A ray parallel to this pair of faces never crosses them, so it misses unless its
            // origin lies between them. Dividing by zero could also give NaN for an origin exactly
            // on a face.
            if (dir[a] == 0) {
                miss = org[a] < lo[a] || org[a] > hi[a];
                continue;
            }
            float t0 = (lo[a] - org[a]) / dir[a];
            float t1 = (hi[a] - org[a]) / dir[a];
            // A negative direction meets the high face first. From 5 along -1, a slab from 1 to 2
            // gives t0 = 4 and t1 = 3, swapped to enter at 3 and exit at 4.
            if (t0 > t1) {
                std::swap(t0, t1);
            }
            enter = std::max(enter, t0);
            exit = std::min(exit, t1);
            miss = enter > exit;
        }
        // A negative entry means the origin is inside the box or already past it; an origin
        // exactly on the entry face gives 0 and hits. At equal distances the collider listed first
        // is kept.
        if (miss || enter < 0 || enter > maxDistance || enter >= best) {
            continue;
        }
        best = enter;
        bestCollider = c;
    }
    if (!bestCollider) {
        return false;
    }
    hit.distance = best;
    hit.point = {org[0] + dir[0] * best, org[1] + dir[1] * best, org[2] + dir[2] * best};
    hit.collider = bestCollider;
    return true;
}

void BoxCollider::WorldBounds(Vector3& min, Vector3& max) const {
    const Transform& t = transform();
    const Vector3 scale = t.LossyScale();
    const Vector3 c = t.position() + Vector3::Scale(center, scale);
    const Vector3 s = Vector3::Scale(size, scale);
    // A negative scale would make the extents negative and swap the corners: size 2 at scale -3
    // gives -6, and the absolute value restores a half extent of 3.
    const Vector3 half(std::fabs(s.x) * 0.5f, std::fabs(s.y) * 0.5f, std::fabs(s.z) * 0.5f);
    min = c - half;
    max = c + half;
}

void BoxCollider::OnEnable() { GameObject().scene().GetEngine().Get<Physics>().Add(this); }

void BoxCollider::OnDisable() {
    if (Physics* p = GameObject().scene().GetEngine().Find<Physics>()) {
        p->Remove(this);
    }
}

}  // namespace eng
