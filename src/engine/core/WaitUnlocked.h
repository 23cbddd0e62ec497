// Waiting on a condition variable for a predicate that takes locks of its own.
#pragma once

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>

namespace eng {

/// Waits on `cv`, which is notified under `mutex`, until `pred` holds or `seconds` pass; true
/// when it held. `pred` runs with `mutex` released, so it may call accessors that lock it.
template <class Pred>
bool WaitUnlocked(std::condition_variable& cv, std::mutex& mutex, Pred&& pred, double seconds) {
    using Clock = std::chrono::steady_clock;
    const Clock::time_point deadline =
        Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
    // A notify can land after `pred` has said no and before the wait starts, since `pred` runs
    // unlocked: waiting in short slices bounds what such a miss costs to one slice.
    constexpr Clock::duration kSlice = std::chrono::milliseconds(10);
    while (!pred()) {
        std::unique_lock lock(mutex);
        const Clock::time_point now = Clock::now();
        if (now >= deadline) {
            lock.unlock();
            return pred();
        }
        cv.wait_for(lock, std::min(kSlice, deadline - now));
    }
    return true;
}

}  // namespace eng
