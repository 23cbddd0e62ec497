// The panel the city-move marker carries, as the marker's drag handler sees it.
#pragma once

#include "engine/math/Vector2Int.h"
#include "engine/scene/Component.h"

namespace wendle {

/// Filled by the drag handler with the grid cell under the marker; the panel itself is a screen of the map's UI.
class MoveCityPanel : public eng::Component {
public:
    /// Refreshes the panel for the grid cell.
    virtual void SetInfo(eng::Vector2Int pos) = 0;
};

}  // namespace wendle
