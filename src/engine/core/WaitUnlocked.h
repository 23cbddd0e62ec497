// Waiting on a condition variable for a predicate that takes locks of its own.
#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>

namespace eng {

/// Waits on `cv`, which is notified under `mutex`, until `pred` holds or `seconds` pass; true
/// when it held. `pred` runs with `mutex` released, so it may call accessors that lock it.
template <class Pred>
bool WaitUnlocked(std::condition_variable& cv, std::mutex& mutex, Pred&& pred, double seconds) {
    std::unique_lock lock(mutex);
    return cv.wait_for(lock, std::chrono::duration<double>(seconds), [&] {
        lock.unlock();
        bool ok = pred();
        lock.lock();
        return ok;
    });
}

}  // namespace eng
