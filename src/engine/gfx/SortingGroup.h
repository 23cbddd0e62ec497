// A sorting group: draws its object and everything below it as one unit, in its own order.
#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace eng {

/// Puts its object's renderers and those below it into one place of the draw order: the
/// group's layer and order stand for all of them, which keep their own order only among
/// themselves. Headless it keeps the two values.
class SortingGroup final : public Component {
public:
    std::string sortingLayerName = "Default";  ///< layer of the whole group
    int sortingOrder = 0;                      ///< order of the whole group within the layer
};

}  // namespace eng
