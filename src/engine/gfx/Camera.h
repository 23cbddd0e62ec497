// A camera: how it projects the world onto the screen, and which camera is the main one.
#pragma once

#include <vector>

#include "engine/core/fwd.h"
#include "engine/core/Service.h"
#include "engine/math/Color.h"
#include "engine/math/Ray.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/ui/ICanvasCamera.h"

namespace eng {

/// What a camera clears before it draws.
enum class CameraClearFlags : uint8_t {
    Skybox,      ///< the sky
    SolidColor,  ///< the background colour
    Depth,       ///< the depth only: what was drawn before stays
    Nothing,     ///< nothing
};

/// How a camera orders transparent pictures among themselves.
enum class TransparencySortMode : uint8_t {
    Default,       ///< as its projection suggests
    Perspective,   ///< by distance from the camera
    Orthographic,  ///< by distance along the view direction
    CustomAxis,    ///< by position along `transparencySortAxis`: farther along it is drawn first
};

/// A camera at its object's position, looking along its forward axis, covering the whole
/// screen. Headless it draws nothing; it maps world points to screen pixels as a camera would:
/// x from the screen's left, y from its bottom, z the distance in front of the camera along its
/// forward axis (negative behind it). Scale of the object does not change the projection.
class Camera : public Component, public ICanvasCamera {
public:
    /// The first enabled camera on an active object tagged "MainCamera", in the order the
    /// cameras were enabled; null when none (or without an engine).
    [[nodiscard]] static Camera* main();

    /// Vertical field of view in degrees (perspective cameras).
    [[nodiscard]] float FieldOfView() const { return fieldOfView_; }
    void SetFieldOfView(float degrees);
    bool orthographic = false;                     ///< parallel projection instead of perspective
    float orthographicSize = 5;                    ///< half the height of the view, in world units, when orthographic
    float nearClipPlane = 0.3f;                    ///< nearest distance drawn
    float farClipPlane = 1000;                     ///< farthest distance drawn
    float depth = 0;                               ///< draw order among cameras (lower first)
    Color backgroundColor{0.19f, 0.3f, 0.47f, 0};  ///< what SolidColor clears to
    CameraClearFlags clearFlags = CameraClearFlags::Skybox;  ///< what is cleared before drawing
    /// How transparent pictures are ordered; headless only kept.
    TransparencySortMode transparencySortMode = TransparencySortMode::Default;
    Vector3 transparencySortAxis{0, 0, 1};  ///< the axis of `TransparencySortMode::CustomAxis`

    /// Width over height of the screen (1 for a screen without a height).
    [[nodiscard]] float Aspect() const;
    /// The screen point of the world point `p`. A point in the camera's own plane (z 0) maps to
    /// the screen's centre.
    [[nodiscard]] Vector3 WorldToScreenPoint(Vector3 p) const override;
    /// The world point at screen point (`s.x`, `s.y`) and distance `s.z` in front of the camera:
    /// the inverse of `WorldToScreenPoint`.
    [[nodiscard]] Vector3 ScreenToWorldPoint(Vector3 s) const;
    /// The ray through screen point (`s.x`, `s.y`): from that point of the near clip plane, away from the
    /// camera (along its forward axis when orthographic); `s.z` is not used.
    [[nodiscard]] Ray ScreenPointToRay(Vector3 s) const override;
    /// The world point `p` in viewport units: x and y from 0 at the screen's left and bottom to 1 at its
    /// right and top, z as `WorldToScreenPoint` gives it (0, 0 for a screen without pixels).
    [[nodiscard]] Vector3 WorldToViewportPoint(Vector3 p) const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    float fieldOfView_ = 60;  ///< vertical, degrees
};

/// The enabled cameras of one engine, in the order they were enabled.
class CameraRegistry final : public Service {
public:
    explicit CameraRegistry(Engine& engine);

    void Add(Camera* c);
    void Remove(Camera* c);
    [[nodiscard]] const std::vector<Camera*>& Cameras() const { return cameras_; }

private:
    std::vector<Camera*> cameras_;  // enabled cameras, oldest first
};

}  // namespace eng
