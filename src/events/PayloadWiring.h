// The bus operations that a payload manifest hands out per payload type, for code generic over
// the catalogue.
#pragma once

#include <functional>
#include <type_traits>
#include <utility>

#include "events/CEventManager.h"

namespace wendle {

/// Subscribes `seen` for payload type T under `owner`; the payload itself is dropped.
template <EventPayload T>
void SubscribePayload(const CEventOwner* owner, std::function<void(const EventSender&)> seen) {
    CEventManager::RegEventHandler<T>(owner, [seen = std::move(seen)](const EventSender& s, const T&) { seen(s); });
}

/// Fires a T made by its default constructor, or, for a server-message record, with no exchange.
template <EventPayload T>
void FireDefaultPayload(const EventSender& sender) {
    if constexpr (std::is_default_constructible_v<T>) {
        CEventManager::FireEvent(sender, T{});
    } else {
        CEventManager::FireEvent(sender, T(nullptr));
    }
}

}  // namespace wendle
