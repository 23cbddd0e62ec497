/*
 * Turns one finger or the left mouse button into click and drag events. HandleTouch and
 * HandleMouse feed the same three steps: StartInteraction records the start, UpdateInteraction
 * decides whether the press has become a drag, and EndInteraction fires the closing event and
 * clears the flags. They share the start position, start time and state flags, so a press has to
 * begin with StartInteraction for its distance and duration to be right.
 */
#include "worldmap/view/TouchStateManager.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "events/catalog/WorldMapEvents.gen.h"
#include "events/CEventManager.h"
#include "worldmap/grid/SlgMapTileMgr.h"

namespace wendle {

namespace {

constexpr float kNoDirection = 0.00001F;  // shorter offsets give no direction
constexpr float kMouseStill = 0.1F;       // pointer moves within this of the start are not followed

float Length(eng::Vector2 v) { return std::sqrt(v.x * v.x + v.y * v.y); }

// Offsets too short to divide by give (0, 0); otherwise the result has length 1, so going from (0,
// 0) to (3, 4) gives (0.6, 0.8).
eng::Vector2 Direction(eng::Vector2 from, eng::Vector2 to) {
    const eng::Vector2 d = to - from;
    const float len = Length(d);
    return len > kNoDirection ? eng::Vector2{d.x / len, d.y / len} : eng::Vector2{0, 0};
}

float Now() { return static_cast<float>(eng::Time::time()); }

}  // namespace

void TouchStateManager::RegisterLayoutType(eng::UiTypeTable& table) {
    using T = TouchStateManager;
    table.Register<T>("TouchStateManager", {eng::fields::Number<T>(
                                                "clickThreshold", [](const T& t) { return t.clickThreshold; },
                                                [](T& t, double v) { t.clickThreshold = static_cast<float>(v); }),
                                            eng::fields::Number<T>(
                                                "dragThreshold", [](const T& t) { return t.dragThreshold; },
                                                [](T& t, double v) { t.dragThreshold = static_cast<float>(v); })});
}

void TouchStateManager::HandleTouch() {
    const eng::Input& input = eng::Input::Get();
    if (input.TouchCount() != 1) {
        return;
    }
    const eng::Touch t = input.GetTouch(0);
    switch (t.phase) {
        case eng::TouchPhase::Began:
            StartInteraction(t.position);
            break;
        case eng::TouchPhase::Moved:
            UpdateInteraction(t.position);
            break;
        case eng::TouchPhase::Ended:
        case eng::TouchPhase::Canceled:
            EndInteraction(t.position);
            break;
        case eng::TouchPhase::Stationary:
            break;
    }
}

void TouchStateManager::HandleMouse() {
    const eng::Input& input = eng::Input::Get();
    const eng::Vector2 at = input.mousePosition();
    if (input.GetMouseButtonDown(0)) {
        StartInteraction(at);
    } else if (input.GetMouseButton(0) && Length(at - _startPosition) > kMouseStill) {
        UpdateInteraction(at);
    } else if (input.GetMouseButtonUp(0)) {
        EndInteraction(at);
    }
}

void TouchStateManager::StartInteraction(eng::Vector2 position) {
    // Recorded before the widget test because a press that starts on the interface can still
    // become a drag, and UpdateInteraction measures from these values.
    _startPosition = position;
    _startTime = Now();
    if (SlgMapTileMgr::IsPointerOverWidget()) {
        return;  // a touch on the interface is no click, though it may still become a drag
    }
    _isPotentialClick = true;
    isClicking_ = true;
    isDragging_ = false;
}

void TouchStateManager::UpdateInteraction(eng::Vector2 currentPosition) {
    const float d = Length(currentPosition - _startPosition);
    if (d <= dragThreshold) {
        return;
    }
    _isPotentialClick = false;
    isClicking_ = false;
    isDragging_ = true;
    dragDirection_ = Direction(_startPosition, currentPosition);
    const float held = Now() - _startTime;
    // The press counts as a drag once it passes dragThreshold, but hold events also wait for
    // clickThreshold. If the two were 10 and 0.2, a move of 15 after 0.1 seconds only changes the
    // state; at 0.3 seconds it fires OnScreenHoldDrag too.
    if (held <= clickThreshold) {
        return;
    }
    CEventManager::FireEvent(EventSender(this), CEvent::OnScreenHoldDrag(dragDirection_, d, held, currentPosition));
}

void TouchStateManager::EndInteraction(eng::Vector2 endPosition) {
    // A press begun off the interface that never passed dragThreshold is a click however long it
    // lasted. Once past it, the press stays a drag even when the pointer returns to its start, and
    // the reported direction is then (0, 0).
    if (isClicking_) {
        CEventManager::FireEvent(EventSender(this), CEvent::OnScreenClick(endPosition));
    } else if (isDragging_) {
        dragDirection_ = Direction(_startPosition, endPosition);
        CEventManager::FireEvent(
            EventSender(this),
            CEvent::OnScreenDrag(dragDirection_, Length(endPosition - _startPosition), Now() - _startTime));
    }
    isDragging_ = false;
    _isPotentialClick = false;
    isClicking_ = false;
}

}  // namespace wendle
