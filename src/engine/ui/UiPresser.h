// Presses UI widgets the way a player would: injected pointer events at a widget's centre, after a
// ray cast that shows the press would reach it.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Result.h"
#include "engine/math/Vector2.h"

namespace eng {

class SceneObject;

/// Why a press was not made: the widget is not there, or something else would take the press.
struct PressRefusal {
    std::string path;     ///< the widget asked for
    Vector2 at;           ///< where the press would have gone (the widget's centre)
    std::string covered;  ///< the path of what a press there would hit ("" when nothing would)
    bool found = false;   ///< false: no active object at `path`

    /// One line for a log or a test failure.
    [[nodiscard]] std::string Message() const;
};

/// The outcome of a press: done, or why not (then nothing was injected).
using PressResult = Result<void, PressRefusal>;

/// Finds widgets by path ("Dialog/btnClose", or a name anywhere below the active objects) and
/// presses, releases, drags, holds and types through the input module. It steps frames through
/// the callbacks it is given, so a test's virtual clock and a road's real-time frames drive it
/// alike. A press first ray casts at the widget's centre: when the nearest hit is neither the
/// widget nor below it, the press is refused with what would take it, and nothing is sent.
class UiPresser {
public:
    /// Runs one frame.
    using Frame = std::function<void()>;
    /// Runs frames for that many seconds of the clock that drives them.
    using RunFor = std::function<void(double seconds)>;

    explicit UiPresser(Frame frame, RunFor runFor, int finger = 0);

    /// Press and release at the widget's centre (two frames).
    PressResult Click(std::string_view path);
    /// Finger down at the widget's centre (one frame).
    PressResult Press(std::string_view path);
    /// Finger up where it is (one frame); nothing when no finger is down.
    void Release();
    /// Press at the widget's centre, move by `delta` in `steps` frames, release.
    PressResult Drag(std::string_view path, Vector2 delta, int steps = 5);
    /// Press, hold for `seconds` (one frame when no RunFor was given), release.
    PressResult Hold(std::string_view path, double seconds);
    /// Types `utf8` into whatever has focus (one frame).
    void Type(std::string_view utf8);

    /// The active object at `path`, or null.
    [[nodiscard]] static SceneObject* Find(std::string_view path);
    /// The screen centre of the object's rect (its position when it has none).
    [[nodiscard]] static Vector2 Centre(const SceneObject& o);
    /// The object a press at `at` reaches first, or null.
    [[nodiscard]] static SceneObject* HitAt(Vector2 at);
    /// Where a press at the widget's centre goes when it would reach the widget; else the
    /// refusal says what takes it.
    [[nodiscard]] static Result<Vector2, PressRefusal> ReachPoint(std::string_view path);

private:
    Frame frame_;
    RunFor runFor_;
    int finger_;
    Vector2 at_;
    bool down_ = false;
};

}  // namespace eng
