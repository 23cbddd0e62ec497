// Drives UI widgets the way a player would: injected pointer events at a widget's centre.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/math/Vector2.h"
#include "engine/ui/UiPresser.h"
#include "engine/ui/UiSnapshot.h"
#include "support/EngineHarness.h"

namespace eng {
class ScrollRect;
class SceneObject;
}  // namespace eng

namespace eng::test {

/// The engine's presser on the harness's frames: finds widgets by path ("Dialog/btnClose", a name
/// anywhere below the active objects, or an indexed row "goList/Content/#2/btnBuy": see
/// `eng::UiPresser`) or below a found row (`Click(row, "btnBuy")`), and presses, releases, drags,
/// scrolls and types, stepping frames. A press that the presser refuses (no such widget, its
/// centre outside its viewport, or something else would take it) fails the current test with
/// the refusal's reason, and nothing is sent.
class UiDriver {
public:
    explicit UiDriver(EngineHarness& harness, int finger = 0);

    /// Press and release at the widget's centre (two frames); false when it could not.
    bool Click(std::string_view path);
    bool Click(const SceneObject& within, std::string_view path);
    /// Finger down at the widget's centre (one frame).
    bool Press(std::string_view path);
    bool Press(const SceneObject& within, std::string_view path);
    /// Drags the widget's scroll list until the widget's centre shows in its viewport.
    bool ScrollTo(std::string_view path);
    bool ScrollTo(const SceneObject& within, std::string_view path);
    /// Finger down at screen point `at`, where a press must reach `target` first (one frame): a drag on a map object.
    bool Press(Vector2 at, const SceneObject& target);
    /// The finger that is down moves to screen point `to` in `steps` frames.
    void Move(Vector2 to, int steps = 1) { presser_.Move(to, steps); }
    /// Finger up where it is (one frame).
    void Release() { presser_.Release(); }
    /// Press at the widget's centre, move by `delta` in `steps` frames, release.
    bool Drag(std::string_view path, Vector2 delta, int steps = 5);
    /// Drags the scroll list `list` as a player would (from its centre, half its viewport at a time, towards its end
    /// and then back towards its start, letting it come to rest after each drag; sideways for a list that scrolls
    /// only sideways) until `shown` holds; false (a test failure) when no drag makes it hold. For the lists that make
    /// a row's view only while the row shows.
    bool DragListUntil(const ScrollRect& list, const std::function<bool()>& shown);
    /// True when the centre of `o` lies inside the viewport of `list`: where a press on it would be taken.
    [[nodiscard]] static bool InViewport(const ScrollRect& list, const SceneObject& o);
    /// Press, hold for `seconds` of frames, release.
    bool Hold(std::string_view path, double seconds);
    /// Types `utf8` into whatever has focus (one frame).
    void Type(std::string_view utf8) { presser_.Type(utf8); }
    /// What the UI would draw now.
    [[nodiscard]] UiSnapshot Snapshot() const { return UiSnapshot::Capture(); }

    /// The widget's object, or null (a test failure names the path).
    [[nodiscard]] SceneObject* Find(std::string_view path) const;
    /// The widget's object below `within`, or null (a test failure names the path).
    [[nodiscard]] SceneObject* FindIn(const SceneObject& within, std::string_view path) const;
    /// The screen centre of the widget's rect.
    [[nodiscard]] static Vector2 Centre(const SceneObject& o) { return UiPresser::Centre(o); }

private:
    /// True when it pressed; else the test fails with the refusal.
    static bool Reported(const PressResult& result);

    EngineHarness& harness_;
    UiPresser presser_;
};

}  // namespace eng::test
