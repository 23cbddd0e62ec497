// The home-base map camera: pans, glides and zooms the orthographic game camera and keeps the
// visible rectangle inside the map.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Life.h"
#include "engine/math/Vector2.h"
#include "events/CEventOwner.h"

namespace eng {
class Camera;
class Tween;
}  // namespace eng

namespace wendle {

class CGameUI;
class IMapCommon;

/// One per map input handler. Its zoom is the camera's orthographic size (half the visible
/// height in world units).
class MapCameraCtr : public CEventOwner {
public:
    static constexpr float MINLIMITVIEWSIZE = 2.2f;  ///< smallest size a pinch may reach
    static constexpr float MINVIEWSIZE = 2.7f;       ///< smallest size of the wheel; spring-back target
    static constexpr float MAXVIEWSIZE = 6.0f;       ///< largest size
    static constexpr float DEFAULTVIEWSIZE = 4.5f;   ///< size set at creation
    static constexpr float SMOOTHMOVETIME = 0.8f;    ///< seconds of the glide after a drag
    static constexpr float ScaleRatio = 0.01f;       ///< pinch offset to size step
    static constexpr float MoveToTime = 1.5f;        ///< seconds of a smooth `MoveTo`
    static constexpr float WheelStep = 0.25f;        ///< size change per wheel event
    static constexpr float ReboundTime = 0.4f;       ///< seconds of the spring-back to `MINVIEWSIZE`

    explicit MapCameraCtr(IMapCommon* map);
    ~MapCameraCtr();
    MapCameraCtr(const MapCameraCtr&) = delete;
    MapCameraCtr& operator=(const MapCameraCtr&) = delete;

    /// Takes the game camera and the map bounds, glides to the world origin, sets the default size.
    /// Along an axis where the map gives no size (zero, or no map) there is no edge to keep to.
    void Initialize();
    /// Drops map and camera, kills both tweens and unregisters the events.
    void UnInitialize();

    /// Brings `worldPosition` to the screen centre (clamped), gliding for 1.5 s when `smoothMove`.
    void MoveTo(eng::Vector2 worldPosition, bool smoothMove);
    /// One drag step: the world point pressed stays under the pointer.
    void Move(eng::Vector2 worldPosition);
    /// Records the press point and time and stops a running glide.
    void SetBeforeMovePosition(eng::Vector2 worldPosition);
    /// The glide at the end of a drag.
    void SmoothMove(eng::Vector2 worldPosition);
    /// One pinch step (positive: zoom in).
    void SetViewSize(float offset);
    /// Sets the size clamped to [`MINVIEWSIZE`, `MAXVIEWSIZE`].
    void SetCameraViewSize(float viewSize);
    /// Sets the size as given.
    void SetCameraViewSizeWithoutLimit(float viewSize);
    /// True when a view of half-height `viewSize` around the camera lies wholly inside the map.
    [[nodiscard]] bool ViewSizeChangeTest(float viewSize) const;
    /// Shifts the camera so that a view of `viewSize` fits.
    void ZoomOutMapOffset(float viewSize);
    [[nodiscard]] bool IsViewPortOutOfMapSize(const std::vector<eng::Vector2>& corners) const;
    [[nodiscard]] std::vector<eng::Vector2> GetOutOfMapCorners(const std::vector<eng::Vector2>& corners) const;
    /// The shift that brings the outside corners back in; the last corner out on an axis decides it.
    [[nodiscard]] eng::Vector2 CalculateResetOffset(const std::vector<eng::Vector2>& outMapCorners) const;
    /// Strictly inside the map rectangle.
    [[nodiscard]] bool IsPointerInMap(float x, float y) const;
    /// The mouse-wheel zoom; called every frame by the owning handler.
    void Update();

    void SetEnable(bool on) { _enable = on; }
    void SetEnableMovePosition(bool on) { _enableMovePosition = on; }
    void SetEnableChangeViewSize(bool on) { _enableChangeViewSize = on; }
    [[nodiscard]] bool Enable() const { return _enable; }
    [[nodiscard]] bool EnableMovePosition() const { return _enableMovePosition; }
    [[nodiscard]] bool EnableChangeViewSize() const { return _enableChangeViewSize; }
    [[nodiscard]] eng::Camera* SceneCamera() const { return _mapCamera; }

    [[nodiscard]] float CameraAspect() const;
    [[nodiscard]] float CameraSizeHeight() const;
    [[nodiscard]] float CameraSizeWidth() const;
    [[nodiscard]] float CameraMinX() const;
    [[nodiscard]] float CameraMaxX() const;
    [[nodiscard]] float CameraMinY() const;
    [[nodiscard]] float CameraMaxY() const;

    /// The top dialog changed: zoom is allowed unless it is a dialogue or sub window.
    void OnFreezeSceneCamera(const CGameUI* topUI);
    /// The fingers lifted after a pinch: spring back to `MINVIEWSIZE` when the pinch went below it.
    void OnReboundViewSize();
    [[nodiscard]] float OnViewSizeGet() const;
    void OnViewSizeSet(float size);

    [[nodiscard]] bool NeedRebound() const { return _needRebound2MinViewSize; }
    [[nodiscard]] bool IsMoving() const { return static_cast<bool>(_moveTweener); }

private:
    [[nodiscard]] eng::Vector2 Position() const;
    void SetPosition(eng::Vector2 p);
    [[nodiscard]] eng::Vector2 Clamp(eng::Vector2 p) const;
    [[nodiscard]] std::vector<eng::Vector2> ViewCorners(float viewSize) const;
    void KillMove();
    void StartMove(eng::Vector2 target, float duration);

    IMapCommon* _iMapSize = nullptr;
    eng::Camera* _mapCamera = nullptr;
    eng::Vector2 _moveBeforePosition;
    eng::Vector2 _mapSize;
    eng::Vector2 _mapLeftBottom;
    eng::Vector2 _mapRightUp;
    bool _needRebound2MinViewSize = false;
    float _startTime = 0;
    eng::Ref<eng::Tween> _moveTweener;
    eng::Ref<eng::Tween> _reboundTweener;
    bool _enableChangeViewSize = true;
    bool _enableMovePosition = true;
    bool _enable = true;
    std::shared_ptr<eng::LifeToken> life_ = std::make_shared<eng::LifeToken>();  // ties the tweens to this
};

}  // namespace wendle
