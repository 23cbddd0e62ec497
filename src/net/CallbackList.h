// A list of observers called in registration order, safe to change while it is being called.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace wendle {

/// Observers of one notification. Invoke calls the observers registered when it starts, in
/// registration order; one removed during the call is skipped, one added runs from the next call.
template <class... Args>
class CallbackList {
public:
    using Callback = std::function<void(Args...)>;

    /// Adds an observer; the id removes it. An empty callback is not added (id 0).
    uint64_t Add(Callback callback) {
        if (!callback) {
            return 0;
        }
        const uint64_t id = nextId_++;
        entries_.push_back({id, std::make_shared<Callback>(std::move(callback))});
        return id;
    }
    /// Removes the observer with this id; nothing for an unknown id.
    void Remove(uint64_t id) {
        std::erase_if(entries_, [id](const Entry& e) { return e.id == id; });
    }
    /// Removes every observer.
    void Clear() { entries_.clear(); }
    /// Number of observers.
    [[nodiscard]] size_t Count() const { return entries_.size(); }

    /// Calls the observers; an exception from one leaves this call.
    void Invoke(Args... args) const {
        if (entries_.empty()) {
            return;
        }
        const std::vector<Entry> snapshot = entries_;  // keeps each callable alive while it runs
        for (const Entry& e : snapshot) {
            if (Contains(e.id)) {
                (*e.callback)(args...);
            }
        }
    }

private:
    struct Entry {
        uint64_t id;                        ///< registration number
        std::shared_ptr<Callback> callback; ///< the observer
    };
    [[nodiscard]] bool Contains(uint64_t id) const {
        for (const Entry& e : entries_) {
            if (e.id == id) {
                return true;
            }
        }
        return false;
    }

    std::vector<Entry> entries_;  ///< in registration order
    uint64_t nextId_ = 1;         ///< next id handed out
};

}  // namespace wendle
