// Presses UI widgets the way a player would: injected pointer events at a widget's centre, after a
// ray cast that shows the press would reach it.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Result.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace eng {

class SceneObject;

/// Why a press was not made: the widget is not there, its centre lies off the screen or outside the viewport that
/// clips it, or something else would take the press.
struct PressRefusal {
    static constexpr const char* kOffScreen = "off the screen";  ///< the `reason` of a centre off the screen

    std::string path;     ///< the widget asked for
    Vector2 at;           ///< where the press would have gone (the widget's centre)
    std::string covered;  ///< the path of what a press there would hit ("" when nothing would)
    bool found = false;   ///< false: no active object at `path`
    std::string outside;  ///< the path of the viewport (mask) the centre lies outside of, or ""
    std::string reason;   ///< `kOffScreen`, why a scroll could not bring the widget into view, or ""

    /// One line for a log or a test failure.
    [[nodiscard]] std::string Message() const;
};

/// The outcome of a press: done, or why not (then nothing was injected).
using PressResult = Result<void, PressRefusal>;

/// Finds widgets by path and presses, releases, drags, holds and types through the input module.
/// It steps frames through the callbacks it is given, so a test's virtual clock and a road's
/// real-time frames drive it alike. A press first checks that the widget's centre lies on the screen
/// (`eng::Screen`) and inside every mask and scroll list viewport above it, then ray casts there: when the centre is
/// clipped, or the nearest hit is neither the widget nor below it, the press is refused with why, and nothing is sent.
/// A row scrolled out of its list is brought back with `ScrollTo`, as a player would.
///
/// Paths: names joined by "/"; "Dialog/btnClose" matches an active object btnClose whose parent
/// is Dialog, anywhere in the scene ("/" first anchors it at the root); a single name matches
/// anywhere. A step "#N" stands for the N-th ACTIVE child (0-based, in sibling order, inactive
/// children such as a row template not counted) of the object the path has reached, so
/// "goList/Content/#2/btnBuy" is the buy button of the third shown row. The names after an
/// indexed step are looked for below that child ("#2/btnBuy" also finds "#2/goRight/btnBuy").
/// The `within` forms look for `path` below a found object (a row): `Click(row, "btnBuy")`.
class UiPresser {
public:
    /// Runs one frame.
    using Frame = std::function<void()>;
    /// Runs frames for that many seconds of the clock that drives them.
    using RunFor = std::function<void(double seconds)>;

    explicit UiPresser(Frame frame, RunFor runFor, int finger = 0);

    /// Press and release at the widget's centre (two frames).
    PressResult Click(std::string_view path);
    PressResult Click(const SceneObject& within, std::string_view path);
    /// Finger down at the widget's centre (one frame).
    PressResult Press(std::string_view path);
    PressResult Press(const SceneObject& within, std::string_view path);
    /// Finger up where it is (one frame); nothing when no finger is down.
    void Release();
    /// Press and release at screen point `at` (two frames), where a press must reach `target` (or an object below
    /// it) first: a tap on a map's input surface at the point that shows a map point. Refused when the point lies off
    /// the screen, or, with what a press there would hit, when something else would take it.
    PressResult Tap(Vector2 at, const SceneObject& target);
    /// Finger down at screen point `at` (one frame), where a press must reach `target` (or an object below it) first:
    /// the start of a drag on a map object. Refused when the point lies off the screen or something else would take
    /// the press.
    PressResult Press(Vector2 at, const SceneObject& target);
    /// The finger that is down moves to screen point `to` in `steps` frames, even steps on a straight line (one step:
    /// it is there by the next frame); nothing when no finger is down.
    void Move(Vector2 to, int steps = 1);
    /// Press at the widget's centre, move by `delta` in `steps` frames, release.
    PressResult Drag(std::string_view path, Vector2 delta, int steps = 5);
    /// Press, hold for `seconds` (one frame when no RunFor was given), release.
    PressResult Hold(std::string_view path, double seconds);
    /// Types `utf8` into whatever has focus (one frame).
    void Type(std::string_view utf8);
    /// Steps frames (a few at most) until no layout waits to be rebuilt, as every press does first: a caller that
    /// checks where a press would land (ReachPoint) before making it checks what the press will find.
    void Settle();
    /// Drags the nearest scroll list above the widget (from its viewport's centre, through
    /// injected pointer events) until the widget's centre lies inside the viewport, within a
    /// bounded number of drags. Refused (with `reason`) when the widget is not found, has no
    /// scroll list above it, the list's viewport is covered, or the list scrolls no further.
    PressResult ScrollTo(std::string_view path);
    PressResult ScrollTo(const SceneObject& within, std::string_view path);

    /// The active object at `path` (see the class comment for the path form), or null.
    [[nodiscard]] static SceneObject* Find(std::string_view path);
    /// The active object at `path` below `within` (`within` itself for ""), or null.
    [[nodiscard]] static SceneObject* FindIn(const SceneObject& within, std::string_view path);
    /// The screen centre of the object's rect (its position when it has none).
    [[nodiscard]] static Vector2 Centre(const SceneObject& o);
    /// The object a press at `at` reaches first, or null.
    [[nodiscard]] static SceneObject* HitAt(Vector2 at);
    /// True when `o` is `above` or below it.
    [[nodiscard]] static bool AtOrBelow(const SceneObject* o, const SceneObject& above);
    /// True when a press at `at` that hits `hit` reaches `target`: `hit` is the target or below it, or is a mask
    /// that passes the press on to the target or below it.
    [[nodiscard]] static bool Reaches(SceneObject* hit, Vector2 at, const SceneObject& target);
    /// The world rect of an object's rect transform (its point when it has none).
    [[nodiscard]] static Rect WorldRectOf(const SceneObject& o);
    /// Where a press at the widget's centre goes when it would reach the widget; else the
    /// refusal says what takes it.
    [[nodiscard]] static Result<Vector2, PressRefusal> ReachPoint(std::string_view path);
    [[nodiscard]] static Result<Vector2, PressRefusal> ReachPoint(const SceneObject& within, std::string_view path);
    /// The same for an object already found; `path` names it in a refusal.
    [[nodiscard]] static Result<Vector2, PressRefusal> ReachPoint(SceneObject* target, std::string path);

private:
    /// Finger down at the point a reached target gives, or its refusal.
    PressResult PressAt(Result<Vector2, PressRefusal> reach);
    /// The finger that is down moves by `delta` in `steps` frames.
    void Stroke(Vector2 delta, int steps);
    /// Scrolls `target` (named `path` in a refusal) into its list's viewport.
    PressResult ScrollInto(SceneObject* target, std::string path);

    Frame frame_;
    RunFor runFor_;
    int finger_;
    Vector2 at_;
    bool down_ = false;
};

}  // namespace eng
