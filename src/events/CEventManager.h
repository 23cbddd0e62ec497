// The process-wide typed event bus: subscriptions filed by owner, synchronous dispatch by exact type.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "events/CEventOwner.h"
#include "events/EventSender.h"
#include "events/IEvent.h"
#include "foundation/design/AutoCreateSingletonAttribute.h"
#include "foundation/design/Singleton.h"

namespace wendle {

class UniqueIndex;

/// Managers, dialogs and the connection layer talk through this bus: they subscribe one
/// handler per payload type under an owner, fire payloads with a sender, and drop all of an
/// owner's subscriptions in one call. Main thread only; nothing is locked. Handlers may
/// register, unregister and fire again while a dispatch runs.
class CEventManager : public Singleton<CEventManager>, public AutoCreateSingletonAttribute {
public:
    /// A handler: gets the sender and the payload. A handler that takes the payload by value
    /// gets its own copy, whose changes no other handler and not the firer sees; one that takes
    /// it by const reference reads the firer's value, so the bus itself copies nothing.
    template <class T>
    using OnEventRecv = std::function<void(const EventSender& sender, const T& e)>;

    /// The handlers of one payload type: an array of slots and the pool of their keys. Its
    /// definition, for inspecting groups, is in "events/detail/HandlerGroup.h".
    class HandlerGroup;

    /// A subscription's handler record, as its group holds it and, as the token, as the owner
    /// registry holds it. The two copies are distinct objects sharing one callable.
    class IHandler {
    public:
        virtual ~IHandler() = default;
        /// The slot key in the group of the payload type.
        [[nodiscard]] virtual int32_t Key() const = 0;
        /// The payload type the record serves.
        [[nodiscard]] virtual EventTypeId EventType() const = 0;
        /// Hands the payload, as a copy of its own type, to the callable; nothing when empty.
        /// A payload of another type than EventType() raises EventBusError.
        template <EventPayload T>
        void Call(const EventSender& s, const T& e) const {
            CallAs(s, EventTypeOf<T>(), e);
        }
        /// The subscription both copies belong to; never reused, so a stale token is told
        /// apart from a later subscription that reuses its key.
        [[nodiscard]] virtual uint64_t Subscription() const = 0;

    private:
        /// Call with the payload's exact type named by `type`; only the typed Call, which knows
        /// that type, reaches it (a dispatch calls the stored record's callable directly).
        virtual void CallAs(const EventSender& s, EventTypeId type, const IEvent& e) const = 0;
    };

    /// The pool of slot keys: keys go out 0, 1, 2, ...; a freed key is the next one out;
    /// keys added by growth go out highest first.
    using UniqueIndex = wendle::UniqueIndex;

    // ---- what components call ----

    /// Subscribes `recv` for payload type T under `registerObject`. An owner holds at most one
    /// handler per type: a repeated registration is ignored and the first stays in force.
    /// Creates the bus on first use. A null owner raises EventBusError.
    template <EventPayload T>
    static void RegEventHandler(const CEventOwner* registerObject, OnEventRecv<T> recv);
    /// Removes every subscription filed under the owner. A null owner raises EventBusError.
    static void UnregEventHandler(const CEventOwner* registerObject);
    /// Delivers `e` to every handler of its exact type, in slot order, before returning. Does
    /// nothing (and creates no bus) while the bus does not exist. A handler's exception ends
    /// the dispatch and reaches the caller. A handler may destroy the bus: it is uninitialised at
    /// once (every owner's handlers are gone, so none of them is called again); the groups
    /// being walked are freed when their dispatch returns.
    template <EventPayload T>
    [[gnu::always_inline]] static inline void FireEvent(const EventSender& sender, const T& e);

    // ---- the instance's own operations (the static ones above use them) ----

    /// Adds a handler to the group of T without any owner or duplicate test; returns its token.
    template <EventPayload T>
    [[nodiscard]] std::unique_ptr<IHandler> RegEventHandler(OnEventRecv<T> recv);
    /// Removes the subscription `h` from the group of `type`; a null, stale or foreign token is ignored.
    void UnregEventHandler(EventTypeId type, const IHandler* h);
    /// Removes every filed subscription and empties the owner registry; groups stay. On an
    /// instance other than the bus it drops that instance's own records only.
    void Logout();
    /// True for the process-wide instance, the one `FireEvent` delivers on. Other instances
    /// (made by a derived class) keep a handler table of their own that no firing reaches.
    [[nodiscard]] bool IsBus() const;

    // ---- inspection ----

    /// The group of a payload type, or null when nobody has subscribed to it yet.
    [[nodiscard]] const HandlerGroup* FindGroup(EventTypeId type) const;
    template <EventPayload T>
    [[nodiscard]] const HandlerGroup* FindGroup() const {
        return FindGroup(EventTypeOf<T>());
    }
    /// Number of subscriptions filed under the owner.
    [[nodiscard]] static size_t RegisteredCount(const CEventOwner* registerObject);

protected:
    CEventManager();
    ~CEventManager() override;
    /// Nothing to set up beyond the constructor.
    void Initialize() override;
    /// Full reset, as Logout.
    void Uninitialize() override;

private:
    friend class Singleton<CEventManager>;
    friend class CEventOwner;

    template <class T>
    class StoredHandler;
    template <class T>
    class TokenHandler;

    /// The two records of a new subscription: the one its slot holds and the owner's token,
    /// with the stored record's callable as a dispatch reaches it.
    struct Records {
        std::shared_ptr<IHandler> stored;  ///< put into the slot
        std::unique_ptr<IHandler> token;   ///< handed to the caller
        const void* callable = nullptr;    ///< the stored record's OnEventRecv, or null when it is empty
    };
    /// Makes both records of a new subscription of the callable at `recv` (an OnEventRecv of the
    /// group's payload type, moved from).
    using RecordFactory = Records (*)(int32_t key, uint64_t subscription, void* recv);

    /// The part of a handler group that a dispatch reads: the slots and the dispatch depth. The
    /// walk over it is inlined into `FireEvent<T>`, typed for the payload; the rest of the group
    /// is in "events/detail/HandlerGroup.h". A group outlives its bus while it dispatches: a bus
    /// destroyed by a handler leaves the groups being walked to free themselves when their
    /// outermost dispatch ends, so a firing touches nothing of the bus once the walk has begun.
    class Slots {
    public:
        Slots() = default;
        Slots(const Slots&) = delete;
        Slots& operator=(const Slots&) = delete;
        virtual ~Slots();

        /// Calls the occupied slots in ascending order, re-reading the array after every call.
        /// Every callable of the group is an OnEventRecv<T>.
        /// Inlined into each firing, as the firing is into its caller: calls of their own would
        /// cost a firing of one handler about as much again as the handler's own call.
        template <class T>
        [[gnu::always_inline]] inline void CallHandler(const EventSender& s, const T& e);

    protected:
        friend class CEventManager;

        /// The walk of CallHandler, between the marks of its dispatch.
        template <class T>
        [[gnu::always_inline]] inline void Walk(const EventSender& s, const T& e);
        /// Ends a dispatch that began at `depth` (normally or by an exception). It restores the
        /// depth it found rather than counting down, so the depth is not read again after the
        /// handlers' calls; when the outermost one ends, what was left for that moment is done.
        /// The flag is tested first: it is almost never set, so a dispatch mostly ends on one test.
        void LeaveDispatch(int32_t depth) noexcept {
            dispatching_ = depth;
            if (pendingEnd_ && depth == 0) [[unlikely]] {
                EndDispatch();
            }
        }
        /// At the end of the outermost dispatch: frees the records removed meanwhile, and the
        /// group itself when its bus is gone.
        void EndDispatch() noexcept;

        std::vector<std::shared_ptr<IHandler>> handlers;  ///< slot k: record with key k, or null
        /// Slot k: the callable of the record in slot k, or null for an empty slot or a record
        /// without one. What a dispatch walks: one load per slot reaches the callable.
        std::vector<const void*> callables_;
        std::vector<std::shared_ptr<IHandler>>
            retired_;              ///< records removed while dispatching; kept alive until it ends
        int32_t dispatching_ = 0;  ///< nesting depth of CallHandler
        int32_t slotEnd_ = 0;      ///< one past the highest occupied slot; slots above are empty
        bool pendingEnd_ = false;  ///< EndDispatch has work: records retired, or the group orphaned
        bool orphaned_ = false;    ///< the bus is gone; the group frees itself when its dispatch ends
    };

    struct OwnerTokens;    ///< one owner's tokens, one per payload type
    struct OwnerRegistry;  ///< owner id -> its tokens

    /// The owner registry, shared by every bus object; never destroyed, so owners that die in
    /// static destruction still find it.
    static OwnerRegistry& _regEventHandlers();
    /// The owner's entry (made empty when absent), or null when it already holds `type`.
    static OwnerTokens* OwnerEntryFor(const CEventOwner* registerObject, EventTypeId type);
    /// Files `token` of payload type `type` in the owner's entry.
    static void FileToken(OwnerTokens& tokens, EventTypeId type, std::unique_ptr<IHandler> token);
    /// Takes the owner's entry out of the registry and removes its tokens; then logs them when `report`.
    static void DropOwner(uint64_t ownerId, bool report) noexcept;
    /// Full reset shared by Logout and Uninitialize.
    void RemoveAllSubscriptions();
    /// The group of `type`, made with 10 slots when absent.
    HandlerGroup& GroupFor(EventTypeId type);
    /// Adds a subscription of the callable at `recv` to the group of `type`, its records made by
    /// `make`; returns the token.
    std::unique_ptr<IHandler> AddHandler(EventTypeId type, void* recv, RecordFactory make);
    /// The slots of the group of `type`, or null: one indexed load, no hashing.
    [[nodiscard]] Slots* Lookup(EventTypeId type) const {
        const int32_t index = type->groupIndex;
        if (index < 0 || static_cast<size_t>(index) >= event_handlers.size()) {
            return nullptr;
        }
        return event_handlers[static_cast<size_t>(index)].get();
    }
    /// A fresh subscription number.
    static uint64_t NextSubscription() noexcept;
    /// Raises the EventBusError of a record of `expected` called with a payload of `got`.
    [[noreturn]] static void ThrowWrongPayload(EventTypeId expected, EventTypeId got);

    std::vector<std::unique_ptr<Slots>>
        event_handlers;  ///< group map (HandlerGroup objects), indexed by EventTypeInfo::groupIndex
};

/// The record a slot of the group of T holds: its slot key, its subscription number and the
/// callable itself, so a dispatch reaches the callable with one load from the slot.
template <class T>
class CEventManager::StoredHandler final : public IHandler {
public:
    StoredHandler(int32_t key, uint64_t subscription, OnEventRecv<T> recv)
        : key_(key), subscription_(subscription), recv_(std::move(recv)) {}

    /// The `RecordFactory` of T: the stored record and a token sharing it.
    static Records Make(int32_t key, uint64_t subscription, void* recv);

    [[nodiscard]] int32_t Key() const override { return key_; }
    [[nodiscard]] EventTypeId EventType() const override { return EventTypeOf<T>(); }
    [[nodiscard]] uint64_t Subscription() const override { return subscription_; }

    /// Hands the payload to the callable; nothing when it is empty.
    void Invoke(const EventSender& s, const T& e) const {
        if (recv_) {
            recv_(s, e);
        }
    }
    /// The callable, as the slot's dispatch entry holds it; null when it is empty.
    [[nodiscard]] const void* Callable() const { return recv_ ? &recv_ : nullptr; }

private:
    void CallAs(const EventSender& s, EventTypeId type, const IEvent& e) const override {
        if (type != EventTypeOf<T>()) {
            ThrowWrongPayload(EventTypeOf<T>(), type);
        }
        Invoke(s, static_cast<const T&>(e));  // checked above: `e` is a T
    }

    const int32_t key_;            ///< slot key in the group of T
    const uint64_t subscription_;  ///< subscription number, shared by the token
    const OnEventRecv<T> recv_;    ///< the callable; empty for a handler without one
};

/// The owner's copy of a subscription's record: a distinct object that shares the stored
/// record, so the callable lives as long as either copy.
template <class T>
class CEventManager::TokenHandler final : public IHandler {
public:
    explicit TokenHandler(std::shared_ptr<const StoredHandler<T>> stored) : stored_(std::move(stored)) {}

    [[nodiscard]] int32_t Key() const override { return stored_->Key(); }
    [[nodiscard]] EventTypeId EventType() const override { return EventTypeOf<T>(); }
    [[nodiscard]] uint64_t Subscription() const override { return stored_->Subscription(); }

private:
    void CallAs(const EventSender& s, EventTypeId type, const IEvent& e) const override {
        if (type != EventTypeOf<T>()) {
            ThrowWrongPayload(EventTypeOf<T>(), type);
        }
        stored_->Invoke(s, static_cast<const T&>(e));  // checked above: `e` is a T
    }

    const std::shared_ptr<const StoredHandler<T>> stored_;  ///< the record in the slot (or retired from it)
};

template <class T>
CEventManager::Records CEventManager::StoredHandler<T>::Make(int32_t key, uint64_t subscription, void* recv) {
    auto stored = std::make_shared<StoredHandler>(key, subscription, std::move(*static_cast<OnEventRecv<T>*>(recv)));
    auto token = std::make_unique<TokenHandler<T>>(stored);
    const void* callable = stored->Callable();
    return Records{std::move(stored), std::move(token), callable};
}

template <class T>
inline void CEventManager::Slots::CallHandler(const EventSender& s, const T& e) {
    // The depth is kept in a register across the walk rather than in a guard object, which
    // the compiler keeps on the stack: an exception restores it on its way out.
    const int32_t depth = dispatching_;
    dispatching_ = depth + 1;
    try {
        Walk(s, e);
    } catch (...) {
        LeaveDispatch(depth);
        throw;
    }
    LeaveDispatch(depth);
}

template <class T>
inline void CEventManager::Slots::Walk(const EventSender& s, const T& e) {
    // Walk by index over the live array: its occupied end and entries are re-read after every
    // call, so records added above the current slot (also by growth) are reached and removed
    // ones are not. Slots past the occupied end are empty, so stopping there skips nothing. A
    // removed record is retired, not freed, until the outermost dispatch ends, so the running
    // callable stays alive; the records themselves never move when the array grows.
    // Slot 0 is read before the end is compared: a group always has slots and never shrinks,
    // and slot 0 is empty while nothing is occupied, so a group without handlers calls nothing,
    // and a firing saves the test that would skip the walk.
    int32_t i = 0;
    do {
        if (const void* callable = callables_[static_cast<size_t>(i)]) {
            (*static_cast<const OnEventRecv<T>*>(callable))(s, e);  // the group of T holds only these
        }
    } while (++i < slotEnd_);
}

template <EventPayload T>
std::unique_ptr<CEventManager::IHandler> CEventManager::RegEventHandler(OnEventRecv<T> recv) {
    return AddHandler(EventTypeOf<T>(), &recv, &StoredHandler<T>::Make);
}

template <EventPayload T>
void CEventManager::RegEventHandler(const CEventOwner* registerObject, OnEventRecv<T> recv) {
    CEventManager* bus = Instance();
    if (!bus) {
        return;
    }
    OwnerTokens* tokens = OwnerEntryFor(registerObject, EventTypeOf<T>());
    if (!tokens) {
        return;  // this owner already holds a handler for T
    }
    // No user code runs between the look-up and the filing, so `tokens` stays valid.
    std::unique_ptr<IHandler> token = bus->RegEventHandler<T>(std::move(recv));
    if (token) {
        FileToken(*tokens, EventTypeOf<T>(), std::move(token));
    }
}

template <EventPayload T>
inline void CEventManager::FireEvent(const EventSender& sender, const T& e) {
    // Set only while the bus exists and has a group of T, so this also tells that there is a bus.
    auto* group = static_cast<Slots*>(EventTypeOf<T>()->group);
    if (!group) {
        return;
    }
    // A handler may destroy the bus: it is uninitialised and freed at once, and the group
    // being walked stays until this dispatch of it ends.
    group->CallHandler(sender, e);
}

}  // namespace wendle
