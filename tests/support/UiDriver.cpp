// Driving UI widgets by the engine's presser on the harness's frames.
#include "support/UiDriver.h"

#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/ScrollRect.h"

namespace eng::test {

UiDriver::UiDriver(EngineHarness& harness, int finger)
    : harness_(harness),
      presser_([&harness] { harness.Frame(); }, [&harness](double seconds) { harness.RunFor(seconds); }, finger) {}

bool UiDriver::Reported(const PressResult& result) {
    if (!result) {
        ADD_FAILURE() << "UiDriver: " << result.error().Message();
        return false;
    }
    return true;
}

SceneObject* UiDriver::Find(std::string_view path) const {
    SceneObject* o = UiPresser::Find(path);
    if (!o) {
        ADD_FAILURE() << "UiDriver: no active object at '" << path << "'";
    }
    return o;
}

SceneObject* UiDriver::FindIn(const SceneObject& within, std::string_view path) const {
    SceneObject* o = UiPresser::FindIn(within, path);
    if (!o) {
        ADD_FAILURE() << "UiDriver: no active object at '" << path << "' below '" << within.Path() << "'";
    }
    return o;
}

bool UiDriver::Press(std::string_view path) { return Reported(presser_.Press(path)); }

bool UiDriver::Press(const SceneObject& within, std::string_view path) {
    return Reported(presser_.Press(within, path));
}

bool UiDriver::Press(Vector2 at, const SceneObject& target) { return Reported(presser_.Press(at, target)); }

bool UiDriver::Click(std::string_view path) { return Reported(presser_.Click(path)); }

bool UiDriver::Click(const SceneObject& within, std::string_view path) {
    return Reported(presser_.Click(within, path));
}

bool UiDriver::ScrollTo(std::string_view path) { return Reported(presser_.ScrollTo(path)); }

bool UiDriver::ScrollTo(const SceneObject& within, std::string_view path) {
    return Reported(presser_.ScrollTo(within, path));
}

bool UiDriver::Drag(std::string_view path, Vector2 delta, int steps) {
    return Reported(presser_.Drag(path, delta, steps));
}

bool UiDriver::DragListUntil(const ScrollRect& list, const std::function<bool()>& shown) {
    const RectTransform* viewport = list.Viewport();
    if (!viewport) {
        ADD_FAILURE() << "UiDriver: the list '" << list.GameObject().Path() << "' has no viewport";
        return false;
    }
    const std::string path = list.GameObject().Path();
    // A list that scrolls only sideways is dragged sideways (towards its end is to the left), any other up and down.
    const bool sideways = list.horizontal && !list.vertical;
    const float step = sideways ? -viewport->rect().width / 2 : viewport->rect().height / 2;
    if (step == 0) {
        ADD_FAILURE() << "UiDriver: the list '" << path << "' has an empty viewport";
        return false;
    }
    // A slow drag (half the viewport in about a second), so the list's inertia carries it only a little further: at
    // rest each drag has moved the content less than its viewport, so no row's centre can pass the viewport between
    // two looks.
    constexpr int kDragSteps = 60;
    // Enough drags each way to cross the whole content at least once, however long the list.
    const RectTransform* content = list.content();
    const float length = content ? (sideways ? content->rect().width : content->rect().height) : 0.0f;
    const int dragsEachWay = std::max(12, static_cast<int>(std::ceil(length / std::abs(step))) + 2);
    for (const float d : {step, -step}) {
        for (int drag = 0; drag < dragsEachWay; ++drag) {
            if (shown()) {
                return true;
            }
            if (!Drag(path, sideways ? Vector2{d, 0} : Vector2{0, d}, kDragSteps)) {
                return false;
            }
            // The list's inertia and its spring back from an edge come to rest: its content stays where it is for
            // a frame (bounded), so a row found is not redrawn by a list still moving.
            harness_.RunFor(0.5);
            constexpr int kRestFrames = 600;
            for (int frame = 0; content && frame < kRestFrames; ++frame) {
                const Vector2 before = content->AnchoredPosition();
                harness_.Frame();
                if (content->AnchoredPosition() == before) {
                    break;
                }
            }
        }
    }
    if (shown()) {
        return true;
    }
    ADD_FAILURE() << "UiDriver: no drag of '" << path << "' brought what was looked for into its viewport";
    return false;
}

bool UiDriver::InViewport(const ScrollRect& list, const SceneObject& o) {
    const RectTransform* viewport = list.Viewport();
    return viewport && UiPresser::WorldRectOf(viewport->GameObject()).Contains(UiPresser::Centre(o));
}

bool UiDriver::Hold(std::string_view path, double seconds) { return Reported(presser_.Hold(path, seconds)); }

}  // namespace eng::test
