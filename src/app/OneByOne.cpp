// The one-by-one runner.
#include "app/OneByOne.h"

#include <exception>
#include <string>

#include "engine/core/Log.h"

namespace wendle {

OneByOne::OneByOne() = default;

void OneByOne::Enqueue(std::shared_ptr<IQueueCmd> cmd) {
    if (!cmd) {
        return;
    }
    std::lock_guard<std::mutex> guard(lock_);
    queue_.push_back(std::move(cmd));
}

bool OneByOne::Busy() const {
    if (current.Valid()) {
        return true;
    }
    std::lock_guard<std::mutex> guard(lock_);
    return !queue_.empty();
}

void OneByOne::Awake() { StartRoutine(Runner()); }

void OneByOne::Update() {
    if (current.Valid()) {
        return;
    }
    std::shared_ptr<IQueueCmd> next;
    {
        std::lock_guard<std::mutex> guard(lock_);
        if (queue_.empty()) {
            return;
        }
        next = std::move(queue_.front());
        queue_.pop_front();
    }
    // The routine is made here and advanced only by the runner, one step at a time.
    currentCmd_ = std::move(next);
    current = currentCmd_->Execute();
}

eng::Routine OneByOne::Runner() {
    for (;;) {
        if (!current.Valid()) {
            co_await eng::NextFrame{};
            continue;
        }
        bool more = false;
        try {
            more = current.Step();
        } catch (const std::exception& e) {
            eng::Logger::Write(eng::LogType::Exception, std::string("a one-by-one command failed: ") + e.what());
        } catch (...) {
            eng::Logger::Write(eng::LogType::Exception, "a one-by-one command failed");
        }
        if (more) {
            eng::Wait asked = current.Pending();
            co_await asked;
            co_await eng::NextFrame{};
        } else {
            current = eng::Routine();
            currentCmd_.reset();
            co_await eng::NextFrame{};
        }
    }
}

}  // namespace wendle
