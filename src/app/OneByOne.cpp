// The one-by-one runner.
#include "app/OneByOne.h"

#include <exception>
#include <string>

#include "engine/core/Log.h"

namespace wendle {

OneByOne::CmdQueue::CmdQueue() = default;

void OneByOne::CmdQueue::Push(std::shared_ptr<IQueueCmd> cmd) {
    if (!cmd) {
        return;
    }
    std::lock_guard<std::mutex> guard(lock_);
    items_.push_back(std::move(cmd));
}

std::shared_ptr<IQueueCmd> OneByOne::CmdQueue::Pop() {
    std::lock_guard<std::mutex> guard(lock_);
    if (items_.empty()) {
        return nullptr;
    }
    std::shared_ptr<IQueueCmd> first = std::move(items_.front());
    items_.pop_front();
    return first;
}

bool OneByOne::CmdQueue::Empty() const {
    std::lock_guard<std::mutex> guard(lock_);
    return items_.empty();
}

void OneByOne::CmdQueue::Clear() {
    // The commands are swapped out under the lock and destroyed after it is released. A command
    // whose destructor used this queue would otherwise block on the mutex its own thread holds.
    std::deque<std::shared_ptr<IQueueCmd>> doomed;
    {
        std::lock_guard<std::mutex> guard(lock_);
        doomed.swap(items_);
    }
}

OneByOne::OneByOne() : queue_(std::make_shared<CmdQueue>()) {}

void OneByOne::SetQueue(std::shared_ptr<CmdQueue> queue) {
    // queue_ is never left null, since Busy and Update dereference it unchecked. Commands still in
    // the old queue are no longer taken by this component, while a current one runs on.
    queue_ = queue ? std::move(queue) : std::make_shared<CmdQueue>();
}

bool OneByOne::Busy() const { return current.Valid() || !queue_->Empty(); }

void OneByOne::Awake() { StartRoutine(Runner()); }

void OneByOne::Update() {
    if (current.Valid()) {
        return;
    }
    std::shared_ptr<IQueueCmd> next = queue_->Pop();
    if (!next) {
        return;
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
        // Catching here keeps the endless runner alive. A command that throws leaves `more` false
        // and is dropped below like a finished one, so the next can start.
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
            // The routine goes before its command, because its frame may still refer to the
            // command object. The empty routine is also what lets Update take the next command.
            current = eng::Routine();
            currentCmd_.reset();
            co_await eng::NextFrame{};
        }
    }
}

}  // namespace wendle
