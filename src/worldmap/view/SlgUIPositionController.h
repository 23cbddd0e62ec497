// Places a head label or tile pop-up on the screen beside a map point, on the side facing the
// screen's centre.
#pragma once

#include "engine/core/Life.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

namespace eng {
class Camera;
class RectTransform;
class UiTypeTable;
}  // namespace eng

namespace wendle {

/// Sits on the label; `_disSize` comes from the label's template.
class SlgUIPositionController : public eng::Component {
public:
    eng::Ref<eng::RectTransform> _uiRoot;  ///< the label's own rectangle, taken on creation
    eng::Ref<eng::Camera> _mapCamera;      ///< the map's main camera, taken on creation
    float _disSize = 0;                    ///< vertical distance between the point and the label

    /// Anchors the label at the screen point of `worldPosition`, then moves it right by its width
    /// (left half of the screen) or left by half its width, and up (lower half) or down by `_disSize`.
    void AdjustPosition(eng::Vector3 worldPosition);

    /// Declares the type to layouts (the map's template registers it with its own).
    static void RegisterLayoutType(eng::UiTypeTable& table);

protected:
    void Awake() override;
};

}  // namespace wendle
