// The world map's orthographic camera: hold-drag pan, glide after a swipe, wheel and pinch zoom,
// the look point kept on the map, the mini-map mirror, the weather pick and the move notices.
#pragma once

#include <optional>
#include <vector>

#include "engine/core/Life.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/tween/Ease.h"
#include "events/CEventOwner.h"

namespace eng {
class Camera;
class SceneObject;
}  // namespace eng

namespace wendle {

namespace CEvent {
struct OnScreenDrag;
struct OnScreenHoldDrag;
struct OnShowOrCloseUI;
}  // namespace CEvent
class EventSender;

/// Sits on the world map's camera object. `isPanning`, `isShowUI` and the mini-map camera are
/// shared by every instance and keep their state across map visits.
class CameraController : public eng::Component, public CEventOwner {
public:
    // ---- shared ----
    static eng::Ref<eng::Camera> miniMapCamera;  ///< the camera of the child "MiniMapCamera"
    static bool isShowUI;                        ///< a world-map pop-up is open
    /// A drag or glide is in progress: taps on the map are ignored meanwhile.
    [[nodiscard]] static bool IsPanning() { return isPanning_; }
    static void SetIsPanning(bool on) { isPanning_ = on; }
    /// The dialog whose presence stops every zoom.
    static constexpr const char* kOverviewDialog = "UISlgThumbnail";

    // ---- per instance ----
    eng::Ref<eng::Camera> cam;  ///< the camera on this object
    float zoomSpeed = 2;
    float minOrthoSize = 40;
    float maxOrthoSize = 60;
    float initialDistance = 0;                            ///< finger distance when the pinch began, pixels
    std::vector<eng::Ref<eng::SceneObject>> weatherList;  ///< exactly one is active
    eng::Vector3 _lastPosition;                           ///< camera position at the last notice
    float inertiaMultiplier = 1.5F;
    eng::Vector2 dragVelocity;  ///< swipe velocity, pixels per second
    eng::Ease easeType = eng::Ease::OutExpo;
    float minTime = 0.6F;                           ///< shortest glide, seconds
    float maxTime = 2.5F;                           ///< longest glide, seconds
    float smooth = 0.8F;                            ///< swipe velocity to glide distance
    std::optional<eng::Vector2> _lastDragPosition;  ///< the previous hold-drag step of this drag

    /// Deactivates every weather object, then activates one chosen uniformly.
    void RondomWeather();
    /// True when the camera may stay; otherwise the camera jumps back onto the edge cell of the
    /// looked-at cell and the test fails. Decides on the looked-at cell, not on `targetPos`.
    bool IsPositionWithinBoundary(eng::Vector3 targetPos);
    /// One frame of wheel and pinch zoom.
    void HandleCameraZoom();
    /// Fires the move notice when the camera left `_lastPosition`.
    void CheckPositionChange();
    /// Starts the glide from `dragVelocity`.
    void ApplyInertiaTweed();

    void OnScreenHoldDragHandler(const EventSender& sender, const CEvent::OnScreenHoldDrag& e);
    void OnScreenDragHandler(const EventSender& sender, const CEvent::OnScreenDrag& e);
    void OnShowOrCloseUIHandler(const EventSender& sender, const CEvent::OnShowOrCloseUI& e);

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    /// A pop-up is open, the pointer is over the interface, or the city is being moved.
    [[nodiscard]] static bool IgnoresDrag();
    [[nodiscard]] float Size() const;
    void MirrorMiniMap() const;

    static bool isPanning_;
};

}  // namespace wendle
