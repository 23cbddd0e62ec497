// The engine's log.
#include "engine/core/Log.h"

#include <algorithm>
#include <condition_variable>
#include <cstdio>
#include <memory>
#include <mutex>

#include "engine/core/Subscription.h"

namespace eng {
namespace {

// One listener. `calls` counts the writers inside it right now; `removed` is set when it leaves
// the list, after which no writer enters it again.
struct ListenerEntry {
    uint64_t id = 0;
    Logger::Listener fn;
    int calls = 0;         // guarded by the log's mutex
    bool removed = false;  // guarded by the log's mutex
};

struct LogState final : SubscriptionSource {
    mutable std::mutex mutex;
    std::condition_variable callEnded;  // a writer counted itself out of a listener
    std::vector<std::shared_ptr<ListenerEntry>> listeners;
    uint64_t nextId = 1;
    LogType filter = Logger::kDefaultFilter;
    bool console = true;
    std::shared_ptr<SubscriptionLink> link = MakeLink(this);

    void Unsubscribe(uint64_t id) override;
    [[nodiscard]] bool Subscribed(uint64_t id) const override;
};

LogState& State() {
    // Never destroyed: another thread may still write while the process ends.
    static LogState* state = new LogState();
    return *state;
}

// The listeners this thread is calling right now, innermost last: a listener may remove itself
// (or one further out) without waiting for its own call to end.
thread_local std::vector<const ListenerEntry*> t_calling;

bool Kept(LogType type, LogType filter) {
    if (type == LogType::Exception) {
        return true;
    }
    return static_cast<uint8_t>(type) <= static_cast<uint8_t>(filter);
}

void LogState::Unsubscribe(uint64_t id) {
    std::unique_lock lock(mutex);
    auto it = std::find_if(listeners.begin(), listeners.end(), [id](const auto& e) { return e->id == id; });
    if (it == listeners.end()) {
        return;
    }
    std::shared_ptr<ListenerEntry> entry = *it;
    listeners.erase(it);
    entry->removed = true;
    // Whatever the listener refers to may go once this returns: wait for the calls running on
    // other threads (this thread's own calls end after it returns).
    const int own = static_cast<int>(std::count(t_calling.begin(), t_calling.end(), entry.get()));
    callEnded.wait(lock, [&] { return entry->calls <= own; });
    if (own == 0) {
        // Released here rather than on whichever writer drops its snapshot last; outside the
        // lock, since what it holds may log while it goes.
        Logger::Listener released = std::move(entry->fn);
        lock.unlock();
    }
}

bool LogState::Subscribed(uint64_t id) const {
    std::lock_guard lock(mutex);
    return std::any_of(listeners.begin(), listeners.end(), [id](const auto& e) { return e->id == id; });
}

// Enters `entry` for one call unless it was removed meanwhile, and leaves it when the call
// ends (also by an exception), waking a removal that waits for it.
class ListenerCall {
public:
    ListenerCall(LogState& s, ListenerEntry& entry) : s_(s), entry_(entry) {
        std::lock_guard lock(s_.mutex);
        entered_ = !entry_.removed;
        if (entered_) {
            ++entry_.calls;
            t_calling.push_back(&entry_);
        }
    }
    ~ListenerCall() {
        if (!entered_) {
            return;
        }
        t_calling.pop_back();
        {
            std::lock_guard lock(s_.mutex);
            --entry_.calls;
        }
        s_.callEnded.notify_all();
    }
    ListenerCall(const ListenerCall&) = delete;
    ListenerCall& operator=(const ListenerCall&) = delete;

    [[nodiscard]] bool Entered() const { return entered_; }

private:
    LogState& s_;
    ListenerEntry& entry_;
    bool entered_ = false;
};

}  // namespace

std::string_view LogTypeName(LogType type) {
    switch (type) {
        case LogType::Error:
            return "ERROR";
        case LogType::Assert:
            return "ASSERT";
        case LogType::Warning:
            return "WARN";
        case LogType::Log:
            return "INFO";
        case LogType::Exception:
            return "EXCEPTION";
    }
    return "?";
}

void Logger::Write(LogType type, std::string_view text) {
    LogState& s = State();
    std::vector<std::shared_ptr<ListenerEntry>> listeners;
    bool console;
    {
        std::lock_guard lock(s.mutex);
        if (!Kept(type, s.filter)) {
            return;
        }
        console = s.console;
        listeners = s.listeners;
    }
    if (console) {
        std::fprintf(stderr, "[%.*s] %.*s\n", static_cast<int>(LogTypeName(type).size()), LogTypeName(type).data(),
                     static_cast<int>(text.size()), text.data());
    }
    for (const auto& entry : listeners) {
        ListenerCall call(s, *entry);
        if (call.Entered()) {
            entry->fn(type, text);
        }
    }
}

void Logger::SetFilter(LogType maxKept) {
    std::lock_guard lock(State().mutex);
    State().filter = maxKept;
}

LogType Logger::Filter() {
    std::lock_guard lock(State().mutex);
    return State().filter;
}

Subscription Logger::AddListener(Listener listener) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    auto entry = std::make_shared<ListenerEntry>();
    entry->id = s.nextId++;
    entry->fn = std::move(listener);
    s.listeners.push_back(entry);
    return Subscription(s.link, entry->id);
}

size_t Logger::ListenerCount() {
    std::lock_guard lock(State().mutex);
    return State().listeners.size();
}

void Logger::SetConsole(bool on) {
    std::lock_guard lock(State().mutex);
    State().console = on;
}

bool Logger::Console() {
    std::lock_guard lock(State().mutex);
    return State().console;
}

void Logger::RestoreDefaults() {
    std::lock_guard lock(State().mutex);
    State().filter = kDefaultFilter;
    State().console = true;
}

}  // namespace eng
