// Two-finger gestures on a map: a quick tap selects the rectangle between the fingers, a move
// pinches the camera, a hold long-presses at every finger.
#pragma once

#include <cstdint>
#include <functional>

#include "engine/input/Input.h"
#include "engine/math/Vector2.h"

namespace wendle {

class IMultiHandler;
class MapMouseEventTrigger;
class MultiRectSelect;

/// One per map input handler; the owner calls `MobileHandle` once per frame and hears back
/// through `IMultiHandler`.
class MultiTouchHandler {
public:
    /// The gesture recognised for the current two-finger contact.
    enum class WorkingState : int32_t {
        None = 0,            ///< nothing recognised yet
        SelectAndScale = 1,  ///< pinch with the rectangle following the fingers
        LongPress = 2,       ///< two-finger hold
    };

    /// Seconds from the start of a contact in which it may still become a tap or a pinch.
    static constexpr float SelectLimitTime = 0.5f;

    explicit MultiTouchHandler(IMultiHandler* handler);
    MultiTouchHandler(const MultiTouchHandler&) = delete;
    MultiTouchHandler& operator=(const MultiTouchHandler&) = delete;

    /// Finds the rectangle selection and the owner's pointer trigger.
    void Initialize();
    /// Drops the rectangle selection, the owner and the trigger.
    void UnInitialize();
    /// The per-frame step on the touches of the screen.
    void MobileHandle();
    /// The same step on two touches simulated by the space key and the left mouse button.
    void PCHandle();
    /// Builds the simulated touches of this frame.
    void SimulateMultiTouch();

    [[nodiscard]] WorkingState CurState() const { return _curState; }
    [[nodiscard]] bool StartOperation() const { return _startOperation; }
    [[nodiscard]] int32_t TouchCnt() const { return _touchCnt; }
    [[nodiscard]] const eng::Touch& Touch1() const { return _touch1; }
    [[nodiscard]] const eng::Touch& Touch2() const { return _touch2; }

private:
    void Step(int count, const std::function<eng::Touch(int)>& touchAt, bool twoEventsOnHold);

    WorkingState _curState = WorkingState::None;
    MultiRectSelect* _rectSelect = nullptr;
    IMultiHandler* _mapHandler = nullptr;
    float _initDistance = 0;
    float _initDistanceOffset = 0;
    float _curDistance = 0;
    float _curDistanceOffset = 0;
    float _scaleRatio = 0.3f;  ///< distance change (pixels) to zoom offset
    float _selectElapseTime = 0;
    bool _selectValid = false;
    bool _startOperation = false;
    MapMouseEventTrigger* _mapMouseEventTrigger = nullptr;

public:
    bool Enable = true;  ///< the handler works at all

private:
    eng::Touch _touch1;
    eng::Touch _touch2;
    eng::Vector2 _screenCenter;
    int32_t _touchCnt = 0;
};

}  // namespace wendle
