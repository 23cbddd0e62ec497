// The outline of the map's drag-selection rectangle, drawn in screen pixels after each camera.
#pragma once

#include "engine/core/Subscription.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"
#include "engine/ui/Material.h"
#include "events/CEventOwner.h"

namespace eng {
class Camera;
}  // namespace eng

namespace wendle {

/// Listens to `CEvent.DrawSelectionBox` while enabled and, after each camera has rendered, draws
/// the four edges of the rectangle between the two points in green while a selection is shown (nothing while both
/// points are one).
class GLSelectionBox : public eng::Component, public CEventOwner {
public:
    eng::MaterialPtr lineMaterial;  ///< material of the lines (assigned in the scene)

    /// The rectangle's corners and whether it is shown, as the last event gave them.
    [[nodiscard]] eng::Vector2 StartPoint() const { return _startPoint; }
    [[nodiscard]] eng::Vector2 EndPoint() const { return _endPoint; }
    [[nodiscard]] bool IsSelecting() const { return _isSelecting; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // What is drawn after `camera` has rendered.
    void OnAfterCamera(eng::Camera& camera);

    eng::Vector2 _startPoint;   ///< first corner, screen pixels
    eng::Vector2 _endPoint;     ///< opposite corner, screen pixels
    bool _isSelecting = false;  ///< a selection is shown
    eng::Subscription afterCamera_;
};

}  // namespace wendle
