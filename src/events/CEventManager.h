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
    /// A handler: gets the sender and its own copy of the payload.
    template <class T>
    using OnEventRecv = std::function<void(const EventSender& sender, T e)>;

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
        friend class HandlerGroup;
        /// Call with the payload's exact type named by `type`; only the typed Call and the
        /// group's dispatch, which know that type, reach it.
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
    /// once (every owner's handlers are gone, so none of them is called again) and freed when
    /// this call returns.
    template <EventPayload T>
    static void FireEvent(const EventSender& sender, const T& e);

    // ---- the instance's own operations (the static ones above use them) ----

    /// Adds a handler to the group of T without any owner or duplicate test; returns its token.
    template <EventPayload T>
    [[nodiscard]] std::unique_ptr<IHandler> RegEventHandler(OnEventRecv<T> recv);
    /// Removes the subscription `h` from the group of `type`; a null, stale or foreign token is ignored.
    void UnregEventHandler(EventTypeId type, const IHandler* h);
    /// Removes every filed subscription and empties the owner registry; groups stay.
    void Logout();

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
    class RealHandler;

    /// Makes one record of a new subscription around the shared callable `recv`; called once
    /// for the stored record and once for the token.
    using RecordFactory = std::unique_ptr<IHandler> (*)(int32_t key, uint64_t subscription,
                                                        const std::shared_ptr<const void>& recv);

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
    /// Adds a subscription of `recv` to the group of `type`, its records made by `make`; returns the token.
    std::unique_ptr<IHandler> AddHandler(EventTypeId type, std::shared_ptr<const void> recv, RecordFactory make);
    /// The group of `type`, or null: one indexed load, no hashing.
    [[nodiscard]] HandlerGroup* Lookup(EventTypeId type) const;
    /// Type-erased dispatch: `e` must be of the type `type` names, which the static FireEvent guarantees.
    void FireEvent(const EventSender& sender, EventTypeId type, const IEvent& e);
    /// A fresh subscription number.
    static uint64_t NextSubscription() noexcept;
    /// Raises the EventBusError of a record of `expected` called with a payload of `got`.
    [[noreturn]] static void ThrowWrongPayload(EventTypeId expected, EventTypeId got);

    std::vector<std::unique_ptr<HandlerGroup>> event_handlers;  ///< group map, indexed by EventTypeInfo::groupIndex
};

/// The handler record of payload type T: its slot key, its subscription number and the shared
/// callable. Copies share the callable, which lives as long as any copy.
template <class T>
class CEventManager::RealHandler final : public IHandler {
public:
    RealHandler(int32_t key, uint64_t subscription, std::shared_ptr<const OnEventRecv<T>> recv)
        : key_(key), subscription_(subscription), recv_(std::move(recv)) {}

    /// The `RecordFactory` of T: `recv` holds an OnEventRecv<T>, or nothing.
    static std::unique_ptr<IHandler> Make(int32_t key, uint64_t subscription, const std::shared_ptr<const void>& recv) {
        return std::make_unique<RealHandler>(key, subscription, std::static_pointer_cast<const OnEventRecv<T>>(recv));
    }

    [[nodiscard]] int32_t Key() const override { return key_; }
    [[nodiscard]] EventTypeId EventType() const override { return EventTypeOf<T>(); }
    [[nodiscard]] uint64_t Subscription() const override { return subscription_; }

private:
    void CallAs(const EventSender& s, EventTypeId type, const IEvent& e) const override {
        if (type != EventTypeOf<T>()) {
            ThrowWrongPayload(EventTypeOf<T>(), type);
        }
        if (!recv_) {
            return;
        }
        (*recv_)(s, static_cast<const T&>(e));  // checked above: `e` is a T
    }

    const int32_t key_;                                 ///< slot key in the group of T
    const uint64_t subscription_;                       ///< subscription number, shared by both copies
    const std::shared_ptr<const OnEventRecv<T>> recv_;  ///< the callable; null when empty
};

template <EventPayload T>
std::unique_ptr<CEventManager::IHandler> CEventManager::RegEventHandler(OnEventRecv<T> recv) {
    std::shared_ptr<const void> callable;
    if (recv) {
        callable = std::make_shared<const OnEventRecv<T>>(std::move(recv));
    }
    return AddHandler(EventTypeOf<T>(), std::move(callable), &RealHandler<T>::Make);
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
void CEventManager::FireEvent(const EventSender& sender, const T& e) {
    if (!HasInstance()) {
        return;
    }
    CEventManager* bus = Instance();
    // A handler may destroy the bus: it is uninitialised at once and freed when this returns.
    CallGuard guard(*bus);
    bus->FireEvent(sender, EventTypeOf<T>(), e);
}

}  // namespace wendle
