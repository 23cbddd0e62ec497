// Stepping the engine at 60 frames per second on the real clock, or on a virtual one when the program is under test.
#pragma once

#include <chrono>
#include <functional>
#include <memory>

#include "engine/core/fwd.h"
#include "engine/core/Subscription.h"

namespace wendle::app {

inline constexpr double kFramesPerSecond = 60.0;
inline constexpr double kFrameStep = 1.0 / kFramesPerSecond;  ///< seconds of one frame

/// Frames in `seconds`, rounded to the nearest.
[[nodiscard]] int FramesIn(double seconds);

/// The wall clock the frames keep to; a test gives one of its own.
struct FrameClock {
    using TimePoint = std::chrono::steady_clock::time_point;
    std::function<TimePoint()> now;             ///< the time now
    std::function<void(TimePoint)> sleepUntil;  ///< waits until then
    [[nodiscard]] static FrameClock Steady();   ///< std::chrono::steady_clock and this thread's sleep
    /// The program's own: Steady, or the virtual clock once UseVirtualFrames was called.
    [[nodiscard]] static FrameClock Program();
};

/// Puts the program's frames on `time`, the engine's virtual time source (for a run under test,
/// `--virtual-clock`; set before the first frame). From then on the frame loops keep to it
/// instead of the wall: a frame's sleep moves no real time but waits for the traffic on its
/// way between the client and the in-process local server (eng::TrafficLedger), so the run
/// sees what a player's would, frame for frame, as fast as the machine allows. While the
/// traffic's end cannot be foreseen (a connect, an HTTP request, a server outside the
/// process) each frame waits its real 1/60 s, so game time never outruns the wall's there.
void UseVirtualFrames(std::shared_ptr<eng::VirtualTimeSource> time);
/// Whether the frames keep to the virtual clock.
[[nodiscard]] bool VirtualFrames();
/// Between two frames: on the virtual clock, lets the traffic settle (see UseVirtualFrames); on
/// the wall, nothing.
void SettleFrame();
/// The hooks of SettleEveryFrame: the settling lasts as long as they do.
struct FrameSettling {
    eng::Subscription start;
    eng::Subscription end;
};
/// On the virtual clock, settles at the end of every frame of `engine` (SettleFrame), whoever steps it: the frames
/// of a press, a drag or a typed text move the clock as the loops' frames do, and the server's timers and replies
/// must keep to them as well. Before a frame takes what the network handed over, it also waits for what was sent
/// since the last frame ended. On the wall, empty handles.
[[nodiscard]] FrameSettling SettleEveryFrame(eng::Engine& engine);

/// Runs frames of kFrameStep for `seconds` of real time: frame n ends no earlier than
/// n x kFrameStep after the call, so the engine's real-time clock and the wall clock agree,
/// and no frame starts once `seconds` have passed, so slow frames never stretch the run (they
/// make it fewer frames). At most FramesIn(seconds) frames. Stops before a frame once `stop`
/// holds; `afterFrame(n)`, when given, runs after frame n. The frames run.
int RunRealTimeFrames(eng::Engine& engine, double seconds, const std::function<bool()>& stop,
                      const std::function<void(int)>& afterFrame = {}, const FrameClock& clock = FrameClock::Program());

}  // namespace wendle::app
