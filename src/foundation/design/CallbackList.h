// A list of callbacks fired together (a notice with any number of listeners).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Subscription.h"

namespace wendle {

/// Listeners of one notice, called in the order they were added. `Add` returns a handle that
/// removes the listener when it goes (a handle that outlives the list does nothing). Firing
/// works on a snapshot, so a listener may add or remove listeners (itself included) while it
/// runs; a listener removed during a fire is not called afterwards in that fire. What a
/// listener throws reaches the firer.
template <class... Args>
class CallbackList final : public eng::SubscriptionSource {
public:
    using Callback = std::function<void(Args...)>;

    CallbackList() = default;
    ~CallbackList() { Clear(); }
    CallbackList(const CallbackList&) = delete;
    CallbackList& operator=(const CallbackList&) = delete;

    /// Adds a listener for as long as the handle lives; an empty callback adds nothing and
    /// gives an empty handle.
    [[nodiscard]] eng::Subscription Add(Callback cb) {
        if (!cb) {
            return {};
        }
        uint64_t id = nextId_++;
        auto slot = std::make_shared<Slot>();
        slot->fn = std::move(cb);
        entries_.push_back({id, std::move(slot)});
        return eng::Subscription(link_, id);
    }
    /// Removes every listener; their handles become inert.
    void Clear() {
        std::vector<Entry> doomed = std::move(entries_);
        entries_.clear();
        for (auto& e : doomed) {
            e.slot->removed = true;
        }
    }
    [[nodiscard]] size_t Count() const { return entries_.size(); }
    [[nodiscard]] bool Empty() const { return entries_.empty(); }

    /// Calls every listener in order.
    void Invoke(Args... args) const {
        if (entries_.empty()) {
            return;
        }
        // The snapshot keeps every callable alive: a listener that removes itself (or another
        // one) while it runs is released only when the fire is over.
        std::vector<std::shared_ptr<Slot>> snapshot;
        snapshot.reserve(entries_.size());
        for (const auto& e : entries_) {
            snapshot.push_back(e.slot);
        }
        for (const auto& slot : snapshot) {
            if (!slot->removed) {
                slot->fn(args...);
            }
        }
    }

private:
    [[nodiscard]] bool Subscribed(uint64_t id) const override {
        for (const auto& e : entries_) {
            if (e.id == id) {
                return true;
            }
        }
        return false;
    }
    void Unsubscribe(uint64_t id) override {
        for (auto it = entries_.begin(); it != entries_.end(); ++it) {
            if (it->id == id) {
                // Taken out of the list before it may be released: what the callable holds may
                // touch the list as it goes.
                std::shared_ptr<Slot> slot = std::move(it->slot);
                entries_.erase(it);
                slot->removed = true;  // a fire in progress skips it
                return;
            }
        }
    }

    struct Slot {
        Callback fn;           // the listener
        bool removed = false;  // taken out of the list; a fire in progress skips it
    };
    struct Entry {
        uint64_t id;                 // subscription number
        std::shared_ptr<Slot> slot;  // shared with the snapshots of fires in progress
    };
    std::vector<Entry> entries_;
    uint64_t nextId_ = 1;
    std::shared_ptr<eng::SubscriptionLink> link_ = eng::MakeLink(this);  // handles reach the list through it
};

}  // namespace wendle
