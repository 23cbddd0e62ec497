// What the two-finger gesture handler asks of the map input handler that owns it.
#pragma once

namespace wendle {

class MapMouseEventTrigger;

/// The owner of a `MultiTouchHandler`; the operations are in the interface's slot order.
class IMultiHandler {
public:
    virtual ~IMultiHandler() = default;
    /// A two-finger gesture is in progress; single-pointer gestures are ignored meanwhile.
    [[nodiscard]] virtual bool IsMultiTouchWorking() const = 0;
    virtual void SetIsMultiTouchWorking(bool working) = 0;
    /// Switches the two-finger handler on or off.
    virtual void SetMultiTouchEnable(bool enable) = 0;
    /// One pinch step of `offset` (positive: the fingers opened).
    virtual void SetCameraViewSize(float offset) = 0;
    /// The map's pointer trigger; null without one.
    [[nodiscard]] virtual MapMouseEventTrigger* GetTrigger() = 0;
};

}  // namespace wendle
