// The "OnTimer" countdown of the event screens: a repeating call bound to the screen object itself.
#pragma once

namespace wendle {

/// The countdown form that is bound to the screen's own component and named after its handler: the handler runs
/// at once, then every second of game time until `Stop` (which the screen calls when it is hidden). A one-shot
/// delayed step (`After`) is not stopped by hiding; like every timed call it ends with the component.
class EventTimer {
public:
    static constexpr float kTickSeconds = 1;  ///< countdowns show whole seconds

    /// Runs `tick` on `owner` now and then once a second; a second start replaces the first, so it never ticks
    /// twice a second.
    template <class T>
    static void Start(T& owner, void (T::*tick)()) {
        owner.CancelInvoke(tick);
        (owner.*tick)();
        owner.InvokeRepeating(tick, kTickSeconds, kTickSeconds);
    }
    /// Stops the countdown of `tick` on `owner`; nothing when none runs.
    template <class T>
    static void Stop(T& owner, void (T::*tick)()) {
        owner.CancelInvoke(tick);
    }
    /// Runs `step` on `owner` once, `seconds` from now, whether the owner is still shown then or not.
    template <class T>
    static void After(T& owner, void (T::*step)(), float seconds) {
        owner.Invoke(step, seconds);
    }
};

}  // namespace wendle
