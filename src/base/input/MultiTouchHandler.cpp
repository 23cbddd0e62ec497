// The two-finger gesture step: start of a contact, the select window, then pinch or hold.
#include "base/input/MultiTouchHandler.h"

#include <cmath>

#include "app/HallState.h"
#include "base/input/IMultiHandler.h"
#include "base/input/MultiRectSelect.h"
#include "ecs/core/MapMouseEventTrigger.h"
#include "engine/app/Screen.h"
#include "engine/core/Engine.h"
#include "engine/gfx/Camera.h"
#include "engine/input/KeyCode.h"
#include "engine/scene/SceneObject.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"

namespace wendle {
namespace {

float Distance(eng::Vector2 a, eng::Vector2 b) {
    const float dx = a.x - b.x;
    const float dy = a.y - b.y;
    return std::sqrt(dx * dx + dy * dy);
}

bool InSeaView() { return HallState::HasInstance() && HallState::Instance()->CurState == EMainState::Sea; }

eng::Vector2 WorldPoint(const eng::Camera& camera, eng::Vector2 screen) {
    const eng::Vector3 p = camera.ScreenToWorldPoint({screen.x, screen.y, 0});
    return {p.x, p.y};
}

// The phase a simulated touch takes from a key or button: pressed, held or released this frame.
bool SimulatedPhase(bool down, bool held, bool up, eng::TouchPhase& phase) {
    // The order matters when several flags are true in one frame: a press that also counts as held
    // must give Began, not Moved.
    if (down) {
        phase = eng::TouchPhase::Began;
    } else if (held) {
        phase = eng::TouchPhase::Moved;
    } else if (up) {
        phase = eng::TouchPhase::Ended;
    } else {
        return false;
    }
    return true;
}

}  // namespace

MultiTouchHandler::MultiTouchHandler(IMultiHandler* handler) : _mapHandler(handler) {
    const eng::Screen& screen = eng::Screen::Get();
    // The centre is taken once, at construction, and serves as the fixed position of the first
    // simulated finger.
    _screenCenter = {static_cast<float>(screen.width) * 0.5f, static_cast<float>(screen.height) * 0.5f};
    eng::Input::Get().multiTouchEnabled = true;
    Initialize();
}

// Both lookups may end in null, when the scene object or the owner is absent. Step checks each
// pointer before using it, so gestures then run with that part left out.
void MultiTouchHandler::Initialize() {
    eng::SceneObject* holder = eng::SceneObject::Find("SceneObject/MapDefine/MultiRectSelect");
    _rectSelect = holder ? holder->GetComponent<MultiRectSelect>() : nullptr;
    _mapMouseEventTrigger = _mapHandler ? _mapHandler->GetTrigger() : nullptr;
}

void MultiTouchHandler::UnInitialize() {
    _rectSelect = nullptr;
    _mapHandler = nullptr;
    _mapMouseEventTrigger = nullptr;
}

void MultiTouchHandler::MobileHandle() {
    eng::Input& input = eng::Input::Get();
    // Step reads touches through a callback, which lets real and simulated fingers share one
    // gesture logic.
    Step(
        input.TouchCount(), [&input](int i) { return input.GetTouch(i); }, false);
}

void MultiTouchHandler::PCHandle() {
    SimulateMultiTouch();
    // With Space up and the mouse down the only touch sits in _touch2, yet index 0 would return
    // _touch1. That does no harm because Step asks for touches only when the count is at least
    // two.
    Step(
        _touchCnt, [this](int i) { return i == 0 ? _touch1 : _touch2; }, true);
}

void MultiTouchHandler::SimulateMultiTouch() {
    eng::Input& input = eng::Input::Get();
    // The count is rebuilt from zero each frame; a touch whose key is idle keeps its old value but
    // is not counted.
    _touchCnt = 0;
    eng::TouchPhase phase{};
    if (SimulatedPhase(input.GetKeyDown(eng::KeyCode::Space), input.GetKey(eng::KeyCode::Space),
                       input.GetKeyUp(eng::KeyCode::Space), phase)) {
        _touch1 = eng::Touch{1, _screenCenter, {}, phase, 1};
        ++_touchCnt;
    }
    if (SimulatedPhase(input.GetMouseButtonDown(0), input.GetMouseButton(0), input.GetMouseButtonUp(0), phase)) {
        _touch2 = eng::Touch{2, input.mousePosition(), {}, phase, 1};
        ++_touchCnt;
    }
}

// Runs one frame of the gesture. A contact opens with the second finger, closes when fewer than
// two remain, and in between leaves the None state at most once, so a pinch cannot turn into a
// hold or the reverse.
void MultiTouchHandler::Step(int count, const std::function<eng::Touch(int)>& touchAt, bool twoEventsOnHold) {
    if (!Enable) {
        return;
    }
    if (count < 2) {
        // Only the first frame after a contact does the closing work; clearing _startOperation
        // keeps the rebound event from being sent again while no gesture runs.
        if (_startOperation) {
            if (_mapHandler) {
                _mapHandler->SetIsMultiTouchWorking(false);
            }
            _startOperation = false;
            CEventManager::FireEvent(this, CEvent::ReboundViewSize{});
        }
        return;
    }
    const eng::Touch t1 = touchAt(0);
    const eng::Touch t2 = touchAt(1);
    if (!_startOperation) {
        _startOperation = true;
        if (_mapHandler) {
            _mapHandler->SetIsMultiTouchWorking(true);
        }
        _selectElapseTime = 0;
        const float d = Distance(t1.position, t2.position);
        // Both distances start equal, so the first frame has an offset of zero and the zoom does
        // not jump.
        _initDistance = _curDistance = d;
        _initDistanceOffset = _curDistanceOffset = 0;
        // The trigger stays silent until its next press.
        if (_mapMouseEventTrigger) {
            _mapMouseEventTrigger->IsMultiTouched = true;
        }
        _curState = WorkingState::None;
    }
    // Tested before this frame's time is added, so the first frame of a contact is always inside
    // the window. With frames of 0.25 seconds the tested values are 0, 0.25, 0.5 and 0.75, and the
    // fourth is the first to fail.
    _selectValid = _selectElapseTime <= SelectLimitTime;
    _selectElapseTime += static_cast<float>(eng::Time::deltaTime());
    const float d = Distance(t1.position, t2.position);
    _initDistanceOffset = d - _initDistance;
    // The offset must be taken before _curDistance is overwritten. It is the change since the last
    // frame, whereas _initDistanceOffset is the change since the contact began.
    _curDistanceOffset = d - _curDistance;
    _curDistance = d;

    const bool sea = InSeaView();
    eng::Camera* camera = eng::Camera::main();
    if (_selectValid) {
        const bool ended = t1.phase == eng::TouchPhase::Ended || t2.phase == eng::TouchPhase::Ended;
        // A tap: a finger lifts inside the window before a pinch was recognised. The sea view has
        // no rectangle selection, so it is left out here.
        if (ended && !sea && _curState == WorkingState::None && camera) {
            if (_rectSelect) {
                _rectSelect->SetRectSelect(WorldPoint(*camera, t1.position), WorldPoint(*camera, t2.position));
            }
            return;
        }
        // Both fingers must move in the same frame; one moving finger alone leaves the state at
        // None.
        if (t1.phase == eng::TouchPhase::Moved && t2.phase == eng::TouchPhase::Moved &&
            _curState == WorkingState::None) {
            _curState = WorkingState::SelectAndScale;
        }
    } else if ((t1.phase == eng::TouchPhase::Stationary || t2.phase == eng::TouchPhase::Stationary) &&
               _curState == WorkingState::None) {
        // Reached only after the window has passed, and one resting finger is enough. The state
        // then holds until a new contact resets it, even if the fingers move later.
        _curState = WorkingState::LongPress;
    }

    switch (_curState) {
        case WorkingState::None:
            return;
        case WorkingState::LongPress: {
            if (!camera) {
                return;
            }
            // On a touch screen every finger gets its own event, so three fingers send three, and
            // only the last carries patchOver. The events go out again each frame while the hold
            // lasts.
            const int events = twoEventsOnHold ? 2 : count;
            for (int i = 0; i < events; ++i) {
                CEvent::MapMouseEvent e;
                e.type = CEvent::MapMouseEvent::eType::LongPress;
                e.worldPosition = WorldPoint(*camera, touchAt(i).position);
                e.delta = {};
                e.patchOver = i == events - 1;
                e.onlyBuilding = false;
                CEventManager::FireEvent(this, e);
            }
            return;
        }
        case WorkingState::SelectAndScale: {
            // The selection is repeated every frame of the pinch, so units enter and leave it as
            // the fingers move.
            if (!sea && camera && _rectSelect) {
                _rectSelect->SetRectSelect(WorldPoint(*camera, t1.position), WorldPoint(*camera, t2.position));
            }
            // Fingers moving from 100 to 110 pixels apart give an offset of 10 times 0.3, which is
            // 3; moving closer gives a negative value.
            const float offset = _scaleRatio * _curDistanceOffset;
            if (sea) {
                CEvent::SeaMapScale e;
                e.distanceOffset = offset;
                CEventManager::FireEvent(this, e);
            } else if (_mapHandler) {
                _mapHandler->SetCameraViewSize(offset);
            }
            return;
        }
    }
}

}  // namespace wendle
