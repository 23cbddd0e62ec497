// The map's pointer trigger: raw pointer callbacks of the map's input surface turned into map
// gestures (press, click, long press, drag) on the event bus.
#pragma once

#include <cstdint>

#include "engine/input/EventHandlers.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"

namespace eng {
class Camera;
struct PointerEventData;
}  // namespace eng

namespace wendle {

/// Fires `CEvent.MapMouseEvent` for the pointer callbacks it receives. Held on the map's input
/// surface; `SceneCamera` is the camera looking at the map.
class MapMouseEventTrigger final : public eng::Component,
                                   public eng::IPointerDownHandler,
                                   public eng::IPointerUpHandler,
                                   public eng::IBeginDragHandler,
                                   public eng::IDragHandler,
                                   public eng::IEndDragHandler {
public:
    /// Seconds a press must last to become a long press.
    static constexpr double kLongPressSeconds = 1.0;

    eng::Camera* SceneCamera = nullptr;  ///< the camera that looks at the map
    bool IsMultiTouched = false;         ///< two fingers in use; cleared by the next press

    void OnPointerDown(eng::PointerEventData& e) override;
    void OnPointerUp(eng::PointerEventData& e) override;
    void OnBeginDrag(eng::PointerEventData& e) override;
    void OnDrag(eng::PointerEventData& e) override;
    void OnEndDrag(eng::PointerEventData& e) override;

    /// The map point under screen point `screen`: where a ray from the camera meets a collider
    /// tagged "Map" within 1000 units, else (0, 0).
    [[nodiscard]] eng::Vector2 GetFocusPointOnMap(eng::Vector2 screen) const;

protected:
    void Update() override;

private:
    bool triggerDrag_ = false;       // `__triggerDrag`
    bool triggerLongPress_ = false;  // `__triggerLongPress`
    bool mouseDown_ = false;         // `__mouseDown`
    // `__downTimeTicks`: the press's time on the engine's monotonic real clock, so a change of
    // the device's date cannot fire or hold back a long press.
    double downTime_ = 0;
    eng::Vector2 curPressPosition_;  // `__curPressPosition`
};

}  // namespace wendle
