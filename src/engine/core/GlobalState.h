// The process's global state in one registry: the static fronts' state objects and the singleton
// instances, recorded in creation order and destroyed together, newest first, by one reset.
#pragma once

#include <atomic>
#include <cstddef>

namespace eng {

/// One entry of the registry: how to destroy it. Entries are told apart by a key (the address of
/// something unique to the entry's class), so an entry that leaves by itself can be found again.
using GlobalDestroy = void (*)();

/// Records `destroy` under `key` as the newest entry. A key that is already recorded moves to
/// the newest place. Thread-safe.
void EnlistGlobal(const void* key, GlobalDestroy destroy);
/// Takes the entry of `key` out of the registry without destroying anything; an unknown key is
/// ignored. Thread-safe.
void LeaveGlobal(const void* key);

/// Destroys every entry of the registry, newest first: the state of every static front made
/// through `Global`, and every singleton instance (singletons leave through their own
/// `DestroyInstance`). Entries made while it runs are destroyed too; it returns when the
/// registry is empty. The engine log is not destroyed (other threads may be writing): its level
/// filter and console switch go back to their defaults and its listeners stay.
///
/// This is for the end of the process and for tests (a fresh start), never for logout: what the
/// game keeps for the whole process (the config tables, the text maps) goes too. Call it while
/// the engine still runs, so component singletons leave their scene the regular way.
void ResetGlobalState();

/// Number of entries in the registry.
[[nodiscard]] size_t GlobalStateCount();

namespace detail {

// Makes the entry of a slot under the registry's lock, unless another thread was first; returns
// what the slot holds afterwards.
void* MakeGlobal(std::atomic<void*>& slot, void* (*make)(), GlobalDestroy destroy);

template <class T>
struct GlobalSlot {
    static inline std::atomic<void*> slot{nullptr};  // the state object, null until made and after a reset

    static void* Make() { return new T(); }
    static void Destroy() { delete static_cast<T*>(slot.exchange(nullptr, std::memory_order_acq_rel)); }
};

}  // namespace detail

/// The process's one T, made with T's default constructor on first use and recorded in the
/// registry; after `ResetGlobalState` the next use makes a new one. A T whose constructor needs
/// other global state makes it first, so that state is older and outlives the T. After the first
/// use a call costs one atomic load. Thread-safe; the static fronts keep their state here.
template <class T>
[[nodiscard]] T& Global() {
    using Slot = detail::GlobalSlot<T>;
    if (void* p = Slot::slot.load(std::memory_order_acquire)) {
        return *static_cast<T*>(p);
    }
    return *static_cast<T*>(detail::MakeGlobal(Slot::slot, &Slot::Make, &Slot::Destroy));
}

/// True when the process's T exists; never makes it.
template <class T>
[[nodiscard]] bool HasGlobal() {
    return detail::GlobalSlot<T>::slot.load(std::memory_order_acquire) != nullptr;
}

}  // namespace eng
