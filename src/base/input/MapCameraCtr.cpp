// The map camera's clamping, moves, glides, zoom steps, wheel, spring-back and dialog freeze.
#include "base/input/MapCameraCtr.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "app/Boot.h"
#include "app/HallState.h"
#include "base/map/IMapCommon.h"
#include "base/map/MapBuildModel.h"
#include "engine/app/Screen.h"
#include "engine/core/Engine.h"
#include "engine/gfx/Camera.h"
#include "engine/input/Input.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweener.h"
#include "engine/tween/TweenManager.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "guide/tutorial/GuideMgr.h"
#include "ui/framework/CGameUI.h"
#include "ui/framework/CUILayer.h"

namespace wendle {
namespace {

// Counts as false while no HallState exists, so the wheel zoom in Update is not blocked then.
bool InSeaView() { return HallState::HasInstance() && HallState::Instance()->CurState == EMainState::Sea; }

bool SameLayer(const CUILayer& a, const CUILayer& b) { return a.layer == b.layer && a.weight == b.weight; }

}  // namespace

MapCameraCtr::MapCameraCtr(IMapCommon* map) : _iMapSize(map) {
    // The camera and the map edges are taken before the events are registered, so a handler finds
    // them set.
    Initialize();
    CEventManager::RegEventHandler<CEvent::FreezeSceneCamera>(
        this, [this](const EventSender&, CEvent::FreezeSceneCamera e) { OnFreezeSceneCamera(e.topUI.get()); });
    CEventManager::RegEventHandler<CEvent::ReboundViewSize>(
        this, [this](const EventSender&, CEvent::ReboundViewSize) { OnReboundViewSize(); });
}

MapCameraCtr::~MapCameraCtr() { UnInitialize(); }

void MapCameraCtr::Initialize() {
    _mapCamera = Boot::HasInstance() ? Boot::Instance()->GameCamera() : nullptr;
    _mapSize = _iMapSize ? _iMapSize->GetMapSize() : eng::Vector2{};
    const eng::Vector2 centre = _iMapSize ? _iMapSize->GetMapCenter() : eng::Vector2{};
    // The edges lie half a size either side of the centre: a 20 by 12 map centred on (0, 0) runs
    // from (-10, -6) to (10, 6).
    _mapLeftBottom = centre - _mapSize * 0.5f;
    _mapRightUp = centre + _mapSize * 0.5f;
    // A map that does not know its size along an axis sets no edge there: with a size of zero
    // the limits would cross, and every move would end in one corner.
    constexpr float kNoEdge = std::numeric_limits<float>::infinity();
    if (!(std::isfinite(_mapSize.x) && _mapSize.x > 0)) {
        _mapLeftBottom.x = -kNoEdge;
        _mapRightUp.x = kNoEdge;
    }
    if (!(std::isfinite(_mapSize.y) && _mapSize.y > 0)) {
        _mapLeftBottom.y = -kNoEdge;
        _mapRightUp.y = kNoEdge;
    }
    MoveTo({0, 0}, true);
    SetCameraViewSize(DEFAULTVIEWSIZE);
}

// The destructor calls this too, so it can run a second time; the tween references are cleared
// after the kill so that nothing is killed twice.
void MapCameraCtr::UnInitialize() {
    KillMove();
    if (eng::Tween* t = _reboundTweener.get()) {
        t->Kill();
    }
    _reboundTweener = nullptr;
    _iMapSize = nullptr;
    _mapCamera = nullptr;
    // The spring-back tween's callbacks hold this object, and ending the token tells the tween
    // system that they may no longer be used.
    life_->End();
    CEventManager::UnregEventHandler(this);
}

float MapCameraCtr::CameraAspect() const {
    const eng::Screen& s = eng::Screen::Get();
    // A screen without a height counts as square, which avoids a division by zero.
    return s.height > 0 ? static_cast<float>(s.width) / static_cast<float>(s.height) : 1.0f;
}

// The orthographic size is half the visible height, hence the factor of two: at size 4.5 on a 2:1
// screen the view is 9 units high and 18 wide.
float MapCameraCtr::CameraSizeHeight() const { return 2 * OnViewSizeGet(); }
float MapCameraCtr::CameraSizeWidth() const { return CameraSizeHeight() * CameraAspect(); }
// These four limits apply to the camera's centre, half a view inside each map edge. With edges at
// -20 and 20 and a view 18 wide, x may run from -11 to 11. They follow the current zoom, and an
// infinite edge gives an infinite limit that never holds the camera back.
float MapCameraCtr::CameraMinX() const { return _mapLeftBottom.x + CameraSizeWidth() / 2; }
float MapCameraCtr::CameraMaxX() const { return _mapRightUp.x - CameraSizeWidth() / 2; }
float MapCameraCtr::CameraMinY() const { return _mapLeftBottom.y + CameraSizeHeight() / 2; }
float MapCameraCtr::CameraMaxY() const { return _mapRightUp.y - CameraSizeHeight() / 2; }

eng::Vector2 MapCameraCtr::Position() const {
    if (!_mapCamera) {
        return {};
    }
    const eng::Vector3 p = _mapCamera->transform().position();
    return {p.x, p.y};
}

void MapCameraCtr::SetPosition(eng::Vector2 p) {
    if (!_mapCamera) {
        return;
    }
    const eng::Vector3 old = _mapCamera->transform().position();
    // The old z is kept, so panning never changes the camera's depth.
    _mapCamera->transform().SetPosition({p.x, p.y, old.z});
}

// The minimum goes first, so a view larger than the map sits at the maximum.
eng::Vector2 MapCameraCtr::Clamp(eng::Vector2 p) const {
    if (p.x < CameraMinX()) {
        p.x = CameraMinX();
    }
    // With edges at -8 and 8 and a view 18 wide, the limits cross at 1 and -1: an x of 0 is first
    // raised to 1 and then set to -1.
    if (p.x > CameraMaxX()) {
        p.x = CameraMaxX();
    }
    if (p.y < CameraMinY()) {
        p.y = CameraMinY();
    }
    if (p.y > CameraMaxY()) {
        p.y = CameraMaxY();
    }
    return p;
}

void MapCameraCtr::KillMove() {
    if (eng::Tween* t = _moveTweener.get()) {
        t->Kill();
    }
    _moveTweener = nullptr;
}

void MapCameraCtr::StartMove(eng::Vector2 target, float duration) {
    // Two glides writing the same position would fight each other, so the old one goes first.
    KillMove();
    if (!_mapCamera) {
        return;
    }
    eng::Transform* t = &_mapCamera->transform();
    const eng::Vector3 end{target.x, target.y, t->position().z};
    eng::Tweener<eng::Vector3>& tw = eng::TweenManager::Get().To<eng::Vector3>(
        [t] { return t->position(); }, [t](const eng::Vector3& v) { t->SetPosition(v); }, end, duration);
    // The callbacks use a raw transform pointer, so the tween is bound to the transform's life and
    // not to this controller's.
    tw.SetTarget(t, t->Life());
    tw.SetEase(eng::Ease::OutExpo);
    _moveTweener = &tw;
}

void MapCameraCtr::MoveTo(eng::Vector2 worldPosition, bool smoothMove) {
    const eng::Vector3 c = MapBuildModel::ScreenCenterWorldPosition();
    // The camera shifts by the distance from the world point now at the screen centre to the
    // wanted one, and the clamp then keeps the view on the map.
    const eng::Vector2 target = Clamp(Position() + (worldPosition - eng::Vector2{c.x, c.y}));
    if (smoothMove) {
        StartMove(target, MoveToTime);
    } else {
        // A glide left running would pull the camera away again on its next step.
        KillMove();
        SetPosition(target);
    }
}

void MapCameraCtr::SetBeforeMovePosition(eng::Vector2 worldPosition) {
    // Move and SmoothMove both measure from this point, and the glide's speed from this time, so a
    // press must be recorded before its drag is handled.
    _moveBeforePosition = worldPosition;
    _startTime = static_cast<float>(eng::Time::time());
    KillMove();
}

void MapCameraCtr::Move(eng::Vector2 worldPosition) {
    if (!_enable || !_enableMovePosition) {
        return;
    }
    // The camera moves against the drag: pressed at x 3 with the pointer now over x 5, it goes 2
    // to the left, which brings point 3 back under the pointer. The press point therefore stays
    // valid for the whole drag and is not updated.
    SetPosition(Clamp(Position() - (worldPosition - _moveBeforePosition)));
}

void MapCameraCtr::SmoothMove(eng::Vector2 worldPosition) {
    if (!_enable || !_enableMovePosition) {
        return;
    }
    const eng::Vector2 d = worldPosition - _moveBeforePosition;
    const float dist = std::sqrt(d.x * d.x + d.y * d.y);
    // A drag of almost no length has no direction; zero avoids dividing by it, and the glide then
    // ends where the camera already is.
    const eng::Vector2 direction = dist > 0.00001f ? d * (1.0f / dist) : eng::Vector2{0, 0};
    const float elapsed = static_cast<float>(eng::Time::time()) - _startTime;
    // A drag that ended in the frame it was pressed has no speed to glide with.
    const float speed = elapsed > 0 ? dist / elapsed : 0.0f;
    // The speed serves as the glide's length: 3 units dragged in 0.5 seconds give 6 units per
    // second, so the camera aims 6 units further on, or up to the map's limit.
    StartMove(Clamp(Position() - direction * speed), SMOOTHMOVETIME);
}

float MapCameraCtr::OnViewSizeGet() const { return _mapCamera ? _mapCamera->orthographicSize : 0.0f; }

void MapCameraCtr::OnViewSizeSet(float size) {
    if (_mapCamera) {
        _mapCamera->orthographicSize = size;
    }
}

void MapCameraCtr::SetCameraViewSize(float viewSize) { OnViewSizeSet(std::clamp(viewSize, MINVIEWSIZE, MAXVIEWSIZE)); }

void MapCameraCtr::SetCameraViewSizeWithoutLimit(float viewSize) { OnViewSizeSet(viewSize); }

std::vector<eng::Vector2> MapCameraCtr::ViewCorners(float viewSize) const {
    const eng::Vector2 p = Position();
    const float halfW = viewSize * CameraAspect();
    return {{p.x - halfW, p.y - viewSize},
            {p.x + halfW, p.y - viewSize},
            {p.x + halfW, p.y + viewSize},
            {p.x - halfW, p.y + viewSize}};
}

bool MapCameraCtr::IsPointerInMap(float x, float y) const {
    // The comparison is strict, so a corner lying exactly on an edge counts as outside.
    return x > _mapLeftBottom.x && x < _mapRightUp.x && y > _mapLeftBottom.y && y < _mapRightUp.y;
}

bool MapCameraCtr::ViewSizeChangeTest(float viewSize) const { return !IsViewPortOutOfMapSize(ViewCorners(viewSize)); }

bool MapCameraCtr::IsViewPortOutOfMapSize(const std::vector<eng::Vector2>& corners) const {
    return std::any_of(corners.begin(), corners.end(), [this](eng::Vector2 c) { return !IsPointerInMap(c.x, c.y); });
}

std::vector<eng::Vector2> MapCameraCtr::GetOutOfMapCorners(const std::vector<eng::Vector2>& corners) const {
    std::vector<eng::Vector2> out;
    for (eng::Vector2 c : corners) {
        if (!IsPointerInMap(c.x, c.y)) {
            out.push_back(c);
        }
    }
    return out;
}

eng::Vector2 MapCameraCtr::CalculateResetOffset(const std::vector<eng::Vector2>& outMapCorners) const {
    eng::Vector2 offset{0, 0};
    for (eng::Vector2 c : outMapCorners) {
        // Only the overshoot is undone: with the upper edge at 10, a corner at 10.5 gives -0.5. A
        // corner exactly on an edge adds no shift, although IsPointerInMap rejects it.
        if (c.y > _mapRightUp.y) {
            offset.y = _mapRightUp.y - c.y;
        } else if (c.y < _mapLeftBottom.y) {
            offset.y = _mapLeftBottom.y - c.y;
        }
        if (c.x > _mapRightUp.x) {
            offset.x = _mapRightUp.x - c.x;
        } else if (c.x < _mapLeftBottom.x) {
            offset.x = _mapLeftBottom.x - c.x;
        }
    }
    return offset;
}

void MapCameraCtr::ZoomOutMapOffset(float viewSize) {
    // The corners are those of the coming size, while MoveTo clamps with the size still set,
    // because callers change the size afterwards.
    const eng::Vector2 offset = CalculateResetOffset(GetOutOfMapCorners(ViewCorners(viewSize)));
    MoveTo(Position() + offset, false);
}

void MapCameraCtr::Update() {
    if (!_enable || !_enableChangeViewSize || InSeaView()) {
        return;
    }
    const float axis = eng::Input::Get().MouseScrollDelta().y;
    const float size = OnViewSizeGet();
    if (axis < 0) {
        if (size <= MAXVIEWSIZE) {
            // When the wider view would cross an edge, the camera is shifted before the size
            // grows.
            if (!ViewSizeChangeTest(size + WheelStep)) {
                ZoomOutMapOffset(size + WheelStep);
            }
            OnViewSizeSet(std::min(size + WheelStep, MAXVIEWSIZE));
        }
    } else if (axis > 0) {
        // Zooming in is skipped unless the smaller view lies wholly inside the map. The result
        // stops at the minimum: 2.8 less 0.25 would be 2.55 and becomes 2.7.
        if (size >= MINVIEWSIZE && ViewSizeChangeTest(size - WheelStep)) {
            OnViewSizeSet(std::max(size - WheelStep, MINVIEWSIZE));
        }
    }
}

void MapCameraCtr::SetViewSize(float offset) {
    if (!_enable || !_enableChangeViewSize) {
        return;
    }
    // An offset of 25 changes the size by 0.25, as much as one wheel step; the sign only chooses
    // the direction.
    const float step = std::fabs(offset) * ScaleRatio;
    const float size = OnViewSizeGet();
    if (offset < 0) {
        if (size <= MAXVIEWSIZE) {
            if (!ViewSizeChangeTest(size + step)) {
                ZoomOutMapOffset(size + step);
            }
            OnViewSizeSet(std::min(size + step, MAXVIEWSIZE));
        }
    } else if (offset > 0) {
        if (size >= MINLIMITVIEWSIZE && ViewSizeChangeTest(size - step)) {
            const float next = std::max(size - step, MINLIMITVIEWSIZE);
            OnViewSizeSet(next);
            // A pinch may go below the resting minimum for a while: from 2.8, an offset of 30
            // gives 2.5 and asks for the spring-back, while an offset of 5 gives 2.75 and does
            // not.
            _needRebound2MinViewSize = next < MINVIEWSIZE;
        }
    }
}

void MapCameraCtr::OnReboundViewSize() {
    if (!_needRebound2MinViewSize) {
        return;
    }
    // A spring-back still running is stopped first, so that only one tween writes the size.
    if (eng::Tween* t = _reboundTweener.get()) {
        t->Kill();
    }
    _reboundTweener = nullptr;
    if (_mapCamera) {
        eng::Tweener<float>& tw = eng::TweenManager::Get().To<float>(
            [this] { return OnViewSizeGet(); }, [this](const float& v) { OnViewSizeSet(v); }, MINVIEWSIZE, ReboundTime);
        tw.SetTarget(this, life_);
        _reboundTweener = &tw;
    }
    _needRebound2MinViewSize = false;
}

void MapCameraCtr::OnFreezeSceneCamera(const CGameUI* topUI) {
    // During the new-player guide, or while the camera is disabled, the zoom permission stays as
    // it was.
    if (!_enable || GuideMgr::Instance()->IsNewPlayerGuide()) {
        return;
    }
    bool allow = true;
    if (topUI) {
        const CUILayer* layer = topUI->GetLayer();
        // No dialog, or one without a layer, allows zooming. Only zoom is switched here, so
        // dragging still works under a dialog.
        allow = !(layer && (SameLayer(*layer, CUILayer::DIALOGUE_WINDOW) || SameLayer(*layer, CUILayer::SUB_WINDOW)));
    }
    SetEnableChangeViewSize(allow);
}

}  // namespace wendle
