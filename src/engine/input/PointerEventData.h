// What the event system tells handlers about one pointer (a finger or the mouse).
#pragma once

#include <vector>

#include "engine/core/Life.h"
#include "engine/input/RaycastResult.h"
#include "engine/math/Vector2.h"

namespace eng {

class SceneObject;
class EventSystem;

/// Data handed to every handler; `used` lets a handler tell others it took the event.
struct BaseEventData {
    explicit BaseEventData(EventSystem* system) : eventSystem(system) {}
    virtual ~BaseEventData() = default;

    EventSystem* eventSystem = nullptr;  ///< the system that sent it
    bool used = false;                   ///< a handler consumed the event

    void Use() { used = true; }
};

/// Which button a pointer event is for.
enum class InputButton : uint8_t {
    Left,    ///< the first button, and every finger
    Right,   ///< second mouse button
    Middle,  ///< third mouse button
};

/// One pointer's state across frames: where it is, where it was pressed and what it is over,
/// pressing and dragging.
struct PointerEventData final : BaseEventData {
    explicit PointerEventData(EventSystem* system) : BaseEventData(system) {}

    int pointerId = -1;                      ///< finger id, or -1 for the mouse
    InputButton button = InputButton::Left;  ///< the button of this event
    Vector2 position;                        ///< current screen position
    Vector2 delta;                           ///< movement since the last frame
    Vector2 pressPosition;                   ///< where the press began
    Vector2 scrollDelta;                     ///< wheel movement this frame
    Ref<SceneObject> pointerEnter;           ///< the object the pointer is over (its enter handler)
    Ref<SceneObject> pointerPress;           ///< the object that took the press
    Ref<SceneObject> rawPointerPress;        ///< the object hit at the press, handler or not
    Ref<SceneObject> lastPress;              ///< the object that took the previous press
    Ref<SceneObject> pointerDrag;            ///< the object that takes drag events
    RaycastResult pointerCurrentRaycast;     ///< the first hit now
    RaycastResult pointerPressRaycast;       ///< the first hit at the press
    std::vector<Ref<SceneObject>> hovered;   ///< objects under the pointer that got an enter
    float clickTime = -1;                    ///< unscaled time of the last click
    int clickCount = 0;                      ///< clicks in a row on one object
    bool eligibleForClick = false;           ///< a release now would click
    bool dragging = false;                   ///< a drag began
    bool useDragThreshold = true;            ///< wait for the drag threshold before dragging
};

}  // namespace eng
