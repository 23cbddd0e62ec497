// Work posted from any thread, run on the main thread.
#include "engine/core/MainThreadQueue.h"

#include <exception>
#include <string>

#include "engine/core/Log.h"

namespace eng {

void MainThreadQueue::Post(Task task) {
    std::lock_guard lock(mutex_);
    queue_.push_back(std::move(task));
}

size_t MainThreadQueue::Drain() {
    {
        std::lock_guard lock(mutex_);
        running_.swap(queue_);
    }
    size_t n = running_.size();
    for (auto& task : running_) {
        try {
            task();
        } catch (const std::exception& e) {
            // One failing completion must not lose the others queued behind it.
            Logger::Write(LogType::Exception, std::string("main-thread task failed: ") + e.what());
        }
    }
    running_.clear();
    return n;
}

size_t MainThreadQueue::Pending() const {
    std::lock_guard lock(mutex_);
    return queue_.size();
}

}  // namespace eng
