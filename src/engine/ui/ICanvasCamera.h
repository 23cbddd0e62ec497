// What a world-space canvas needs of the camera it is seen through.
#pragma once

#include "engine/math/Ray.h"
#include "engine/math/Vector3.h"

namespace eng {

/// The camera of a world-space canvas (`Canvas::WorldCamera`), as the canvas's ray casts use it; the camera
/// class lives in a module above this one and implements it.
class ICanvasCamera {
public:
    virtual ~ICanvasCamera() = default;
    /// The ray from the camera through the screen point (`screen.z` unused).
    [[nodiscard]] virtual Ray ScreenPointToRay(Vector3 screen) const = 0;
    /// The screen point of the world point `p`: where a press reaches what the canvas shows there.
    [[nodiscard]] virtual Vector3 WorldToScreenPoint(Vector3 p) const = 0;
};

}  // namespace eng
