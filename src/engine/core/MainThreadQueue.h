// Work posted from any thread, run on the main thread when the frame drains the queue.
#pragma once

#include <functional>
#include <mutex>
#include <vector>

namespace eng {

/// Thread-safe queue of callbacks. Posting never blocks on the main thread's work;
/// `Drain` runs what was posted before it started, in posting order.
class MainThreadQueue {
public:
    using Task = std::function<void()>;

    /// Queues `task`; callable from any thread.
    void Post(Task task);
    /// Runs the queued tasks on the calling (main) thread; returns how many ran. Tasks posted
    /// while draining wait for the next drain.
    size_t Drain();
    /// Number of tasks waiting.
    [[nodiscard]] size_t Pending() const;

private:
    mutable std::mutex mutex_;
    std::vector<Task> queue_;
    std::vector<Task> running_;  // reused between drains
};

}  // namespace eng
