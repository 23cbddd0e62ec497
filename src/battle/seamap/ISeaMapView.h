// The loaded sea-map view as the sea-map manager reaches it.
#pragma once

#include "engine/math/Vector2.h"

namespace wendle {

/// What `SeaMapMgr` calls on the view at the root of the loaded map template (`SeaMapView`, in the battle
/// screens' library, implements it on its component).
class ISeaMapView {
public:
    virtual ~ISeaMapView() = default;
    /// `RefreshSeaMap()`: places the own, search, AI and activity markers again and asks for the player list.
    virtual void RefreshSeaMap() = 0;
    /// Sets `enAbleToMovingCamera`: panning and zooming are allowed.
    virtual void SetEnAbleToMovingCamera(bool canMoving) = 0;
    /// `OnEventShakeLand()`: shakes the player islands and their markers.
    virtual void OnEventShakeLand() = 0;
    /// `AIPositionToScreenPosition()`: the screen point of the first AI marker through the sea-map camera.
    [[nodiscard]] virtual eng::Vector2 AIPositionToScreenPosition() const = 0;
};

}  // namespace wendle
