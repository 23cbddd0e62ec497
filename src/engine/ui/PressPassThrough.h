// A mask that hands a press on it on to a widget under it.
#pragma once

#include "engine/math/Vector2.h"

namespace eng {

class SceneObject;

/// Carried by a component of a mask that takes a press only to pass it on (a pop-up's full-screen mask that ends the
/// pop-up and hands the tap to the widget under it): a press that lands on the mask goes on to `PassedTo`, so the
/// presser counts a widget there as reached through the mask.
class PressPassThrough {
public:
    virtual ~PressPassThrough() = default;
    /// The object a press at screen point `at` on the mask goes on to, or null when it goes nowhere.
    [[nodiscard]] virtual SceneObject* PassedTo(Vector2 at) const = 0;
};

}  // namespace eng
