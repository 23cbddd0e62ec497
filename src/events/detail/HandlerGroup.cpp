// The handler groups of the event bus: slot storage, removal by token and the end of a dispatch.
#include "events/detail/HandlerGroup.h"

#include <algorithm>

namespace wendle {

CEventManager::Slots::~Slots() = default;

void CEventManager::Slots::EndDispatch() noexcept {
    pendingEnd_ = orphaned_;
    {
        // Moved out first: a released callable's captures may call back into the bus.
        auto released = std::move(retired_);
        retired_.clear();
    }
    if (orphaned_) {
        delete this;
    }
}

CEventManager::HandlerGroup::HandlerGroup(EventTypeId event_type) : type(event_type), index_pool(10) {
    // Never fewer than one slot: a dispatch reads slot 0 before it compares the occupied end.
    handlers.resize(10);
    callables_.resize(10);
}

const CEventManager::IHandler* CEventManager::HandlerGroup::Slot(int32_t key) const {
    if (key < 0 || static_cast<size_t>(key) >= handlers.size()) {
        return nullptr;
    }
    return handlers[static_cast<size_t>(key)].get();
}

std::unique_ptr<CEventManager::IHandler> CEventManager::HandlerGroup::Create(void* recv, RecordFactory make) {
    if (!index_pool.CanAlloc()) {
        index_pool.Grow(5);
        GrowSlots(5);
    }
    const uint64_t subscription = NextSubscription();
    const int32_t key = index_pool.Alloc();
    try {
        Records records = make(key, subscription, recv);
        handlers[static_cast<size_t>(key)] = std::move(records.stored);
        callables_[static_cast<size_t>(key)] = records.callable;
        slotEnd_ = std::max(slotEnd_, key + 1);
        return std::move(records.token);
    } catch (...) {
        index_pool.Free(key);  // out of memory: the key goes back unused
        throw;
    }
}

void CEventManager::HandlerGroup::GrowSlots(int32_t n) {
    // Exactly n more: slot storage grows linearly, never by doubling.
    handlers.reserve(handlers.size() + static_cast<size_t>(n));
    handlers.resize(handlers.size() + static_cast<size_t>(n));
    callables_.reserve(handlers.size());
    callables_.resize(handlers.size());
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
    std::shared_ptr<IHandler> removed = std::move(handlers[static_cast<size_t>(key)]);
    callables_[static_cast<size_t>(key)] = nullptr;
    index_pool.Free(key);
    while (slotEnd_ > 0 && !handlers[static_cast<size_t>(slotEnd_ - 1)]) {
        --slotEnd_;
    }
    if (dispatching_ > 0) {
        // The record may be the one running right now; it lives until the dispatch is over.
        retired_.push_back(std::move(removed));
        pendingEnd_ = true;
    }
}

}  // namespace wendle
