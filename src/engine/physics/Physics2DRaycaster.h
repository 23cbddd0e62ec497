// A raycaster that lets the event system see flat colliders through the camera on its object.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/input/BaseRaycaster.h"
#include "engine/physics/Physics2D.h"

namespace eng {

class Camera;

/// Put on a camera's object, it hands the event system the flat colliders that camera sees under a
/// pointer, nearest first, so the objects of those colliders take presses, clicks and drags like UI
/// objects (a begin-drag, drag and end-drag handler on a collider's object gets its drags). Colliders
/// on a layer outside `eventMask` are not seen; it sees nothing without an enabled camera on its object.
class Physics2DRaycaster final : public BaseRaycaster {
public:
    /// Layer mask of the colliders it sees (every layer by default).
    int32_t eventMask = -1;

    void Raycast(const PointerEventData& e, std::vector<RaycastResult>& results) override;
    /// The camera on its object, or null.
    [[nodiscard]] Camera* eventCamera() const;

private:
    std::vector<RaycastHit2D> hits_;  // reused by every cast
};

}  // namespace eng
