// A countdown component on a scene object of its own that calls its handler once or repeatedly,
// and the real time since start in seconds and milliseconds.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/scene/Component.h"

namespace wendle {

/// Counts down by the frame's (scaled) time step while enabled; at or below zero it calls
/// `OnTimer`, then either ends (a once timer: disabled, its object destroyed at the end of the
/// frame, the handler cleared) or starts again from `elapse_`. The overshoot of the frame is
/// dropped, so a repeating timer drifts later by up to one frame per firing. A timer that must
/// survive scene loads marks its object so on its first frame.
class GameTimer final : public eng::Component {
public:
    /// Called with the timer as sender (there is no argument record).
    using Handler = std::function<void(GameTimer& sender)>;

    /// Real seconds since the application started (not paused, not scaled).
    [[nodiscard]] static float time();
    /// The same in whole milliseconds, 64-bit (a 32-bit count would wrap after about 24.8 days).
    [[nodiscard]] static int64_t mtime();
    /// True while less than `amount` seconds have passed since `time`.
    [[nodiscard]] static bool Within(float time, float amount);
    /// True while less than `amount` milliseconds have passed since `mtime`.
    [[nodiscard]] static bool WithinMtime(int64_t mtime, int64_t amount);

    /// A new object named `tname` with a timer that first fires after `time` seconds and then
    /// every `time` seconds (once only with `once`). Null without a scene.
    static GameTimer* StartTimer(float time, bool once, bool destroyOnLoad, Handler receiver,
                                 std::string tname = "timer");
    /// The same, naming the timer `identification`.
    static GameTimer* StartTimer(float time, bool once, bool destroyOnLoad, std::string identification,
                                 Handler receiver, std::string tname = "timer");
    /// A timer that first fires after `time` seconds and then every `repeat` seconds.
    static GameTimer* StartTimer(float time, float repeat, bool once, bool destroyOnLoad, std::string name,
                                 Handler receiver, std::string tname = "timer");

    /// Re-arms this timer: handler, `time` to the next firing and between firings, flags.
    /// (sic) the design's name.
    void RestTimer(float time, bool once, bool destroyOnLoad, Handler receiver);
    /// Disables the timer, destroys its object at the end of the frame and clears the handler.
    void Stop();

    [[nodiscard]] float timeLeft() const { return timeLeft_; }
    [[nodiscard]] const std::string& identification() const { return identification_; }
    [[nodiscard]] float elapse() const { return elapse_; }
    [[nodiscard]] bool once() const { return once_; }
    [[nodiscard]] bool destroyOnLoad() const { return destroyOnLoad_; }

    Handler OnTimer;  ///< what firing calls; cleared when a once timer ends or the timer stops

protected:
    void Start() override;
    void Update() override;

private:
    bool destroyOnLoad_ = true;   ///< false: the object survives scene loads
    float elapse_ = 0;            ///< seconds between firings
    std::string identification_;  ///< the caller's name for the timer
    bool once_ = false;           ///< fire once, then end
    float timeLeft_ = 0;          ///< seconds to the next firing
};

}  // namespace wendle
