// The once-a-second countdown of the activity screens: a repeating scheduler task whose first tick comes at once.
#pragma once

#include <functional>

namespace wendle {

/// Owned by a screen or a tab; it runs `tick` every second of game time from `Start` until `Stop`, the owner's
/// hiding or its own destruction. Starting again replaces the running task, so a countdown never ticks twice a
/// second.
class ActCountdown {
public:
    ActCountdown() = default;
    ~ActCountdown();
    ActCountdown(const ActCountdown&) = delete;
    ActCountdown& operator=(const ActCountdown&) = delete;

    /// Starts (or restarts) the countdown; `tick` runs in this frame's scheduler pass and then once a second.
    void Start(std::function<void()> tick);
    /// Stops the countdown; nothing when none runs.
    void Stop();
    [[nodiscard]] bool Running() const { return running_; }

private:
    void Tick();  ///< the scheduler's action

    std::function<void()> tick_;  ///< what each tick runs
    bool running_ = false;        ///< the task is registered
};

}  // namespace wendle
