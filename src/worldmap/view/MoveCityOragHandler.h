// The city-move drag handler on the tile selection's highlight: the city icon that follows the
// finger, and the markers that say where the city can and cannot stand.
#pragma once

#include <vector>

#include "engine/core/Life.h"
#include "engine/scene/Component.h"

namespace eng {
class SceneObject;
}  // namespace eng

namespace wendle {

/// Sits on the highlight; the two marker lists have equal length, one pair per covered cell. (sic)
class MoveCityOragHandler : public eng::Component {
public:
    eng::Ref<eng::SceneObject> _cityIcon;
    std::vector<eng::Ref<eng::SceneObject>> _canMoveList;
    std::vector<eng::Ref<eng::SceneObject>> _canNotMoveList;

    /// The look once the move ends: no city icon, every can-move marker shown, every cannot-move
    /// marker hidden.
    void ResetMarkers();
};

}  // namespace wendle
