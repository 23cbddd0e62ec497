// The handler groups of the event bus: slot storage, removal by token and in-place dispatch.
#include "events/detail/HandlerGroup.h"

#include <algorithm>

namespace wendle {

namespace {

// Counts a group's nested dispatches; when the outermost one ends (normally or by an
// exception) the records removed meanwhile are released.
class DispatchScope {
public:
    DispatchScope(int32_t& depth, std::vector<std::unique_ptr<CEventManager::IHandler>>& retired)
        : depth_(depth), retired_(retired) {
        ++depth_;
    }
    ~DispatchScope() {
        if (--depth_ == 0 && !retired_.empty()) {
            // Moved out first: a released callable's captures may call back into the bus.
            auto released = std::move(retired_);
            retired_.clear();
        }
    }
    DispatchScope(const DispatchScope&) = delete;
    DispatchScope& operator=(const DispatchScope&) = delete;

private:
    int32_t& depth_;
    std::vector<std::unique_ptr<CEventManager::IHandler>>& retired_;
};

}  // namespace

CEventManager::HandlerGroup::HandlerGroup(EventTypeId event_type) : type(event_type), index_pool(10) {
    handlers.resize(10);
}

const CEventManager::IHandler* CEventManager::HandlerGroup::Slot(int32_t key) const {
    if (key < 0 || static_cast<size_t>(key) >= handlers.size()) {
        return nullptr;
    }
    return handlers[static_cast<size_t>(key)].get();
}

std::unique_ptr<CEventManager::IHandler> CEventManager::HandlerGroup::Create(const std::shared_ptr<const void>& recv,
                                                                             RecordFactory make) {
    if (!index_pool.CanAlloc()) {
        index_pool.Grow(5);
        GrowSlots(5);
    }
    const uint64_t subscription = NextSubscription();
    const int32_t key = index_pool.Alloc();
    try {
        std::unique_ptr<IHandler> stored = make(key, subscription, recv);
        std::unique_ptr<IHandler> token = make(key, subscription, recv);
        handlers[static_cast<size_t>(key)] = std::move(stored);
        slotEnd_ = std::max(slotEnd_, key + 1);
        return token;
    } catch (...) {
        index_pool.Free(key);  // out of memory: the key goes back unused
        throw;
    }
}

void CEventManager::HandlerGroup::GrowSlots(int32_t n) {
    // Exactly n more: slot storage grows linearly, never by doubling.
    handlers.reserve(handlers.size() + static_cast<size_t>(n));
    handlers.resize(handlers.size() + static_cast<size_t>(n));
}

void CEventManager::HandlerGroup::Remove(const IHandler* h) {
    if (!h) {
        return;
    }
    const IHandler* current = Slot(h->Key());
    // Only the subscription the token belongs to is removed: a token already removed, or one
    // whose key has since been handed to a later subscription, changes nothing, so no key is
    // ever freed twice.
    if (!current || current->Subscription() != h->Subscription() || current->EventType() != h->EventType()) {
        return;
    }
    const int32_t key = h->Key();
    std::unique_ptr<IHandler> removed = std::move(handlers[static_cast<size_t>(key)]);
    index_pool.Free(key);
    while (slotEnd_ > 0 && !handlers[static_cast<size_t>(slotEnd_ - 1)]) {
        --slotEnd_;
    }
    if (dispatching_ > 0) {
        // The record may be the one running right now; it lives until the dispatch is over.
        retired_.push_back(std::move(removed));
    }
}

void CEventManager::HandlerGroup::CallHandler(const EventSender& s, const IEvent& e) {
    DispatchScope scope(dispatching_, retired_);
    // Walk by index over the live array: its occupied end and entries are re-read after every
    // call, so records added above the current slot (also by growth) are reached and removed
    // ones are not. Slots past the occupied end are empty, so stopping there skips nothing.
    for (int32_t i = 0; i < slotEnd_;) {
        const IHandler* h = handlers[static_cast<size_t>(i++)].get();
        if (h) {
            h->CallAs(s, type, e);
        }
    }
}

}  // namespace wendle
