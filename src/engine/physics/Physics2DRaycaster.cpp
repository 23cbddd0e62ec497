// A raycaster that lets the event system see flat colliders through the camera on its object.
#include "engine/physics/Physics2DRaycaster.h"

#include "engine/gfx/Camera.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/scene/SceneObject.h"

namespace eng {

// Casts a ray through the pointer's position from the camera on this object and appends one result
// for each flat collider it meets on an admitted layer. The physics query sorts the hits and the
// loop keeps their order, so results go in nearest first.
Camera* Physics2DRaycaster::eventCamera() const {
    Camera* cam = GetComponent<Camera>();
    return cam && cam->IsActiveAndEnabled() ? cam : nullptr;
}

void Physics2DRaycaster::Raycast(const PointerEventData& e, std::vector<RaycastResult>& results) {
    const Camera* cam = eventCamera();
    if (!cam) {
        return;
    }
    const Ray ray = cam->ScreenPointToRay({e.position.x, e.position.y, 0});
    Physics2D::GetRayIntersectionAll(ray, cam->farClipPlane - cam->nearClipPlane, hits_);
    for (const RaycastHit2D& hit : hits_) {
        SceneObject& obj = hit.collider->GameObject();
        const int layer = obj.layer();
        // The range test comes first because shifting by a negative count or by 32 and more is
        // undefined. With a mask of 5 (bits 0 and 2), layer 2 passes and layer 1 is skipped.
        if (layer < 0 || layer > 31 || (static_cast<uint32_t>(eventMask) & (1u << layer)) == 0) {
            continue;
        }
        RaycastResult r;
        r.gameObject = &obj;
        r.module = this;
        r.distance = hit.distance;
        // Counts what the list already held, so numbering continues across earlier entries.
        r.index = static_cast<int>(results.size());
        r.screenPosition = e.position;
        results.push_back(std::move(r));
    }
    hits_.clear();
}

}  // namespace eng
