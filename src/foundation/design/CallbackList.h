// A list of callbacks fired together (a notice with any number of listeners).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace wendle {

/// Listeners of one notice, called in the order they were added. `Add` returns a token
/// that removes the listener again. Firing works on a snapshot, so a listener may add or
/// remove listeners (itself included) while it runs; a listener removed during a fire is
/// not called afterwards in that fire. What a listener throws reaches the firer.
template <class... Args>
class CallbackList {
public:
    using Callback = std::function<void(Args...)>;

    /// Adds a listener; the token (never 0) removes it.
    uint64_t Add(Callback cb) {
        if (!cb) {
            return 0;
        }
        uint64_t id = nextId_++;
        entries_.push_back({id, std::make_shared<Callback>(std::move(cb))});
        return id;
    }
    /// Removes the listener of `token`; unknown tokens are ignored.
    void Remove(uint64_t token) {
        for (auto it = entries_.begin(); it != entries_.end(); ++it) {
            if (it->id == token) {
                *it->fn = nullptr;  // a fire in progress skips it
                entries_.erase(it);
                return;
            }
        }
    }
    void Clear() {
        for (auto& e : entries_) {
            *e.fn = nullptr;
        }
        entries_.clear();
    }
    [[nodiscard]] size_t Count() const { return entries_.size(); }
    [[nodiscard]] bool Empty() const { return entries_.empty(); }

    /// Calls every listener in order.
    void Invoke(Args... args) const {
        if (entries_.empty()) {
            return;
        }
        std::vector<std::shared_ptr<Callback>> snapshot;
        snapshot.reserve(entries_.size());
        for (const auto& e : entries_) {
            snapshot.push_back(e.fn);
        }
        for (const auto& fn : snapshot) {
            if (*fn) {
                (*fn)(args...);
            }
        }
    }

private:
    struct Entry {
        uint64_t id;                    // token
        std::shared_ptr<Callback> fn;   // cleared on removal
    };
    std::vector<Entry> entries_;
    uint64_t nextId_ = 1;
};

}  // namespace wendle
