// The world map's touch state: one finger's touches turned into a click, a drag and, while a long
// drag goes on, a hold-drag sample per moved frame, announced on the event bus.
#pragma once

#include "engine/math/Vector2.h"
#include "foundation/design/MonoSingleton.h"

namespace eng {
class UiTypeTable;
}  // namespace eng

namespace wendle {

/// Placed with the world-map scene (the map's template carries it). Keeps the one interaction in
/// progress; two or more fingers leave it open and untouched.
class TouchStateManager : public MonoSingleton<TouchStateManager> {
public:
    float clickThreshold = 0.3F;  ///< seconds a drag must last before its samples are hold-drags
    float dragThreshold = 15;     ///< pixels a finger must move, strictly beyond, to drag
    eng::Vector2 _startPosition;  ///< where the interaction began
    float _startTime = 0;         ///< engine time when it began
    bool _isPotentialClick = false;

    [[nodiscard]] bool IsClicking() const { return isClicking_; }
    void SetIsClicking(bool v) { isClicking_ = v; }
    [[nodiscard]] bool IsDragging() const { return isDragging_; }
    void SetIsDragging(bool v) { isDragging_ = v; }
    [[nodiscard]] eng::Vector2 DragDirection() const { return dragDirection_; }
    void SetDragDirection(eng::Vector2 v) { dragDirection_ = v; }

    /// The frame's step: the touch screen only.
    void HandleInput() { HandleTouch(); }
    /// Dispatches the only finger by its phase; none or several fingers do nothing.
    void HandleTouch();
    /// The same steps from the mouse's left button; the frame's step does not call it.
    void HandleMouse();
    void StartInteraction(eng::Vector2 position);
    void UpdateInteraction(eng::Vector2 currentPosition);
    void EndInteraction(eng::Vector2 endPosition);

    /// Declares the type to layouts (the map's template registers it with its own).
    static void RegisterLayoutType(eng::UiTypeTable& table);

protected:
    void Update() override { HandleInput(); }

private:
    bool isClicking_ = false;
    bool isDragging_ = false;
    eng::Vector2 dragDirection_;
};

}  // namespace wendle
