// What every map shows of its background: size, centre, pointer trigger and visibility.
#pragma once

#include "engine/math/Vector2.h"

namespace wendle {

class MapMouseEventTrigger;

/// The common face of a home-base map; the operations are in the interface's slot order.
class IMapCommon {
public:
    virtual ~IMapCommon() = default;
    /// Size of the map background (sprite size times local scale).
    [[nodiscard]] virtual eng::Vector2 GetMapSize() = 0;
    /// Position of the map background.
    [[nodiscard]] virtual eng::Vector2 GetMapCenter() = 0;
    /// The background's pointer-event trigger; null without one.
    [[nodiscard]] virtual MapMouseEventTrigger* GetTrigger() = 0;
    /// Shows or hides the map background.
    virtual void ActiveMapSize(bool active) = 0;
};

}  // namespace wendle
