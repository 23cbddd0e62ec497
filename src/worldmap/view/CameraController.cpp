/*
 * Moves and zooms the world map's camera from player input. Every frame Update applies wheel or
 * pinch zoom and then reports any movement, whatever caused it, as CamPosChangeEvent. Drag events
 * either pan the camera directly or start a glide tween, and both first stop a tween that is still
 * running. Pan, glide and zoom all consult IsPositionWithinBoundary, which can itself move the
 * camera back onto the map. The panning flag, the pop-up flag and the mini-map camera are static,
 * so all instances share them.
 */
#include "worldmap/view/CameraController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/RandomSource.h"
#include "engine/gfx/Camera.h"
#include "engine/input/Input.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweener.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "events/catalog/WorldMapEvents.gen.h"
#include "events/CEventManager.h"
#include "ui/framework/CUIManager.h"
#include "worldmap/grid/SlgMapTileMgr.h"
#include "worldmap/view/TileSelectionController.h"

namespace wendle {

namespace {

// Being squared, it corresponds to a length of 0.00001.
constexpr float kStill = 1e-10F;        // squared lengths below this count as no movement
constexpr float kPanFactor = 0.003F;    // screen pixels to world units, per unit of orthographic size
constexpr float kGlideSeconds = 0.04F;  // glide duration per world unit
constexpr int32_t kLastCell = 499;      // the map's last grid cell on each axis

float Length(eng::Vector2 v) { return std::sqrt(v.x * v.x + v.y * v.y); }

bool OverviewOpen() {
    const CUIManager* ui = CUIManager::Current();
    return ui && ui->Get(CameraController::kOverviewDialog) != nullptr;
}

using T = CameraController;

eng::UiField Float(const char* name, float T::*member) {
    return eng::fields::Number<T>(
        name, [member](const T& t) { return t.*member; },
        [member](T& t, double v) { t.*member = static_cast<float>(v); });
}

// The weather objects as layouts write them: [{"$ref": path}, ...], resolved in order.
eng::UiField WeatherListField() {
    eng::UiField f;
    f.name = "weatherList";
    f.kind = eng::UiFieldKind::List;
    f.set = [](eng::Component& c, const eng::LayoutValue& v, const std::vector<eng::UiRef>& refs) {
        auto* self = dynamic_cast<T*>(&c);
        // A null value is accepted and empties the list when it comes without references; any
        // other value that is not a list is refused and leaves the old entries untouched.
        if (!self || !(v.IsList() || v.IsNull())) {
            return false;
        }
        self->weatherList.clear();
        for (const eng::UiRef& r : refs) {
            // A reference that resolved to nothing still takes its place in the list, which is why
            // the readers of weatherList test each entry.
            self->weatherList.emplace_back(r.object);
        }
        return true;
    };
    f.get = [](const eng::Component& c) {
        std::vector<eng::LayoutValue> items;
        if (auto* self = dynamic_cast<const T*>(&c)) {
            for (const auto& w : self->weatherList) {
                items.push_back(
                    eng::LayoutValue::Record({{"$ref", w ? eng::LayoutValue::String(w->name()) : eng::LayoutValue{}}}));
            }
        }
        return eng::LayoutValue::List(std::move(items));
    };
    f.copy = [](const eng::Component& from, eng::Component& to, const eng::CloneMap& map) {
        auto* a = dynamic_cast<const T*>(&from);
        auto* b = dynamic_cast<T*>(&to);
        if (a && b) {
            b->weatherList.clear();
            for (const auto& w : a->weatherList) {
                // Entries go through the clone map, so a cloned camera can refer to the cloned
                // weather objects instead of the originals.
                b->weatherList.emplace_back(map.Map(w.get()));
            }
        }
    };
    return f;
}

void RegisterType(eng::UiTypeTable& table) {
    table.Register<T>(
        "CameraController",
        {Float("zoomSpeed", &T::zoomSpeed), Float("minOrthoSize", &T::minOrthoSize),
         Float("maxOrthoSize", &T::maxOrthoSize), WeatherListField(), Float("inertiaMultiplier", &T::inertiaMultiplier),
         Float("minTime", &T::minTime), Float("maxTime", &T::maxTime), Float("smooth", &T::smooth)});
}

// The initialiser runs during static initialisation, so the type is announced without anyone
// calling a function; the constant itself is never read.
[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterType);
    return true;
}();

}  // namespace

eng::Ref<eng::Camera> CameraController::miniMapCamera;
bool CameraController::isShowUI = false;
bool CameraController::isPanning_ = false;

void CameraController::Awake() {
    cam = GameObject().GetComponent<eng::Camera>();
    // Without such a child the shared reference keeps its earlier value.
    if (eng::Transform* child = transform().Find("MiniMapCamera")) {
        miniMapCamera = child->GameObject().GetComponent<eng::Camera>();
    }
}

// Taking the starting position here keeps the first Update from reporting a move that did not
// happen.
void CameraController::Start() { _lastPosition = transform().position(); }

void CameraController::OnEnable() {
    CEventManager::RegEventHandler<CEvent::OnShowOrCloseUI>(
        this, [this](const EventSender& s, const CEvent::OnShowOrCloseUI& e) { OnShowOrCloseUIHandler(s, e); });
    CEventManager::RegEventHandler<CEvent::OnScreenDrag>(
        this, [this](const EventSender& s, const CEvent::OnScreenDrag& e) { OnScreenDragHandler(s, e); });
    CEventManager::RegEventHandler<CEvent::OnScreenHoldDrag>(
        this, [this](const EventSender& s, const CEvent::OnScreenHoldDrag& e) { OnScreenHoldDragHandler(s, e); });
    RondomWeather();
    MirrorMiniMap();
}

void CameraController::OnDisable() { CEventManager::UnregEventHandler(this); }

void CameraController::Update() {
    // An open overview stops only the zoom. The position check still runs, so glides and jumps are
    // reported meanwhile.
    if (!OverviewOpen()) {
        HandleCameraZoom();
    }
    CheckPositionChange();
}

float CameraController::Size() const { return cam ? cam->orthographicSize : 0.0F; }

void CameraController::MirrorMiniMap() const {
    if (eng::Camera* mini = miniMapCamera.get(); mini && cam) {
        // The mini-map shows twice the extent: a main size of 50 gives 100. Every zoom change has
        // to be followed by this call to keep the two in step.
        mini->orthographicSize = 2 * cam->orthographicSize;
    }
}

void CameraController::RondomWeather() {
    for (const auto& w : weatherList) {
        if (w) {
            w->SetActive(false);
        }
    }
    // An empty list has nothing to pick from.
    if (weatherList.empty()) {
        return;
    }
    // With three entries the index is 0, 1 or 2. If the chosen entry is null, no weather is
    // active.
    const int32_t i = eng::RandomSource::Current().Range(0, static_cast<int32_t>(weatherList.size()));
    if (const auto& w = weatherList[static_cast<size_t>(i)]) {
        w->SetActive(true);
    }
}

bool CameraController::IsPositionWithinBoundary(eng::Vector3 targetPos) {
    (void)targetPos;
    SlgMapTileMgr* mgr = SlgMapTileMgr::Instance();
    if (!mgr) {
        return true;
    }
    // The cell is where the camera looks now, not where a pending step would take it, so a pan
    // step that leaves the map is corrected at the next check.
    const eng::Vector2Int look = mgr->CameraLookPos();
    if (look.x >= 0 && look.x <= kLastCell && look.y >= 0 && look.y <= kLastCell) {
        return true;
    }
    // Each axis is clamped by itself: looking at (512, -3) jumps to (499, 0). On false the camera
    // has already been moved, so a caller must not apply its own target afterwards.
    mgr->JumpPos(eng::Vector2Int{std::clamp(look.x, 0, kLastCell), std::clamp(look.y, 0, kLastCell)});
    return false;
}

bool CameraController::IgnoresDrag() {
    if (isShowUI || SlgMapTileMgr::IsPointerOverWidget()) {
        return true;
    }
    const SlgMapTileMgr* mgr = SlgMapTileMgr::HasInstance() ? SlgMapTileMgr::Instance() : nullptr;
    const TileSelectionController* tiles = mgr ? mgr->m_TileSelectionController() : nullptr;
    return tiles && tiles->isMoveCity();
}

void CameraController::OnScreenHoldDragHandler(const EventSender&, const CEvent::OnScreenHoldDrag& e) {
    if (IgnoresDrag()) {
        return;
    }
    // A glide still running would keep writing the position and fight the finger.
    eng::DOKill(&transform());
    // The first step of a drag only records where the finger is; without a previous point the
    // camera would leap.
    if (!_lastDragPosition) {
        _lastDragPosition = e.CurrentPosition;
        return;
    }
    const eng::Vector2 delta = e.CurrentPosition - *_lastDragPosition;
    _lastDragPosition = e.CurrentPosition;
    if (delta.x * delta.x + delta.y * delta.y < kStill) {
        return;
    }
    const float size = Size();
    const eng::Vector3 p = transform().position();
    // The camera moves against the finger, so the map appears to follow it. At size 50 a drag of
    // 100 pixels to the right moves the camera 100 * 50 * 0.003 = 15 units to the left.
    const eng::Vector3 target{p.x - delta.x * size * kPanFactor, p.y - delta.y * size * kPanFactor, p.z};
    if (IsPositionWithinBoundary(target)) {
        transform().SetPosition(target);
    }
    isPanning_ = true;
}

void CameraController::OnScreenDragHandler(const EventSender&, const CEvent::OnScreenDrag& e) {
    if (IgnoresDrag()) {
        return;
    }
    eng::DOKill(&transform());
    // A swipe without a duration has no speed: it glides nowhere.
    const float speed = e.Duration > 0 ? e.NormalizedDistance * inertiaMultiplier / e.Duration : 0.0F;
    dragVelocity = e.DragDirection * speed;
    isPanning_ = true;
    // The next hold-drag must begin with a fresh point, or its first delta would span the gap
    // between two gestures.
    _lastDragPosition.reset();
    ApplyInertiaTweed();
}

void CameraController::ApplyInertiaTweed() {
    if (dragVelocity.x * dragVelocity.x + dragVelocity.y * dragVelocity.y < kStill) {
        // With no speed there is no tween whose end could clear the flag, so it is cleared here.
        isPanning_ = false;
        return;
    }
    const float size = Size();
    const auto dt = static_cast<float>(eng::Time::deltaTime());
    const float dx = dragVelocity.x * size * dt * smooth;
    const float dy = dragVelocity.y * size * dt * smooth;
    // With the default limits, 30 units take 1.2 s, anything below 15 units takes 0.6 s and
    // anything above 62.5 units takes 2.5 s.
    const float duration = std::clamp(Length({dx, dy}) * kGlideSeconds, minTime, maxTime);
    eng::Transform& t = transform();
    const eng::Vector3 p = t.position();
    eng::Tweener<eng::Vector3>& glide = eng::DOMove(t, {p.x - dx, p.y - dy, p.z}, duration);
    glide.SetEase(easeType)
        .OnUpdate([this] {
            // The check has already jumped the camera back to the edge, so the tween must die or
            // it would pull the camera out again. The flag is cleared here because a killed glide
            // does not reach its normal end.
            if (!IsPositionWithinBoundary(transform().position())) {
                eng::DOKill(&transform());
                isPanning_ = false;
            }
        })
        .OnComplete([this] {
            isPanning_ = false;
            dragVelocity = {};
        });
    // The target is already computed, so the velocity is used up and cannot feed a second glide.
    dragVelocity = {};
}

void CameraController::HandleCameraZoom() {
    if (!cam) {
        return;
    }
    const eng::Input& input = eng::Input::Get();
    if (const float a = input.MouseScrollDelta().y; a != 0) {
        // Scrolling up shrinks the size and so zooms in: at size 50 and speed 2, one notch of +1
        // gives 48.
        cam->orthographicSize = std::clamp(cam->orthographicSize - a * zoomSpeed, minOrthoSize, maxOrthoSize);
        if (!IsPositionWithinBoundary(transform().position())) {
            cam->orthographicSize += a * zoomSpeed;
        }
        MirrorMiniMap();
    }
    if (input.TouchCount() != 2) {
        return;
    }
    const eng::Touch t0 = input.GetTouch(0);
    const eng::Touch t1 = input.GetTouch(1);
    const float distance = Length(t0.position - t1.position);
    // A finger that has just landed sets the distance the pinch is measured from, and nothing
    // zooms in that frame.
    if (t0.phase == eng::TouchPhase::Began || t1.phase == eng::TouchPhase::Began) {
        initialDistance = distance;
        return;
    }
    // The step is measured from the start of the pinch and not from the last frame, so without
    // this test fingers held still would go on zooming.
    if (t0.phase != eng::TouchPhase::Moved && t1.phase != eng::TouchPhase::Moved) {
        return;
    }
    // Spreading the fingers zooms in. At speed 2, 30 pixels more than at the start give -0.6 per
    // frame, and 100 pixels give -2, which is limited to -1.
    const float step = std::clamp(zoomSpeed * (distance - initialDistance) * -0.01F, -1.0F, 1.0F);
    cam->orthographicSize = std::clamp(cam->orthographicSize + step, minOrthoSize, maxOrthoSize);
    if (!IsPositionWithinBoundary(transform().position())) {
        cam->orthographicSize -= step;
    }
    MirrorMiniMap();
}

void CameraController::CheckPositionChange() {
    const eng::Vector3 p = transform().position();
    if ((p - _lastPosition).SqrMagnitude() < kStill) {
        return;
    }
    // Updated before the event is fired, so the same move is not reported twice. The event carries
    // this new position.
    _lastPosition = p;
    CEvent::CamPosChangeEvent e;
    e.lastPosition = p;
    CEventManager::FireEvent(EventSender(this), e);
}

void CameraController::OnShowOrCloseUIHandler(const EventSender&, const CEvent::OnShowOrCloseUI& e) {
    // The flag makes the drag handlers return early; zooming does not look at it.
    isShowUI = e.isShow;
}

}  // namespace wendle
