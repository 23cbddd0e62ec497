// The activity event relay: the entry actions registered per activity id, and their dispatch.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "foundation/design/AutoCreateSingletonAttribute.h"
#include "foundation/design/Singleton.h"

namespace wendle {

/// The handlers of one id, in the order they were added.
class ActivityEvent {
public:
    /// A handler: no argument, no result.
    using ActivityEventHandler = std::function<void()>;
    /// One registration: the handler and the key `RemoveEvent` finds it by.
    struct Entry {
        uint64_t key = 0;
        ActivityEventHandler handler;
    };
    /// The multicast list (sic). Shared and replaced whole on every change, so a dispatch runs the
    /// list it read even when a handler adds or removes one meanwhile.
    std::shared_ptr<const std::vector<Entry>> btnEvnet = std::make_shared<const std::vector<Entry>>();
};

/// The process-wide relay between the senders of an activity id (buttons, banners, quest links,
/// function jumps, the hall) and the entry action the activity manager registered for it.
class ActivityEventManager : public Singleton<ActivityEventManager>, public AutoCreateSingletonAttribute {
public:
    /// What `AddEvent` hands back: the handler's identity, for `RemoveEvent` (a function object
    /// cannot be compared).
    using HandlerKey = uint64_t;

    /// Appends the handler to the id's list, making the list on first use.
    HandlerKey AddEvent(int64_t id, ActivityEvent::ActivityEventHandler handler);
    /// Removes that registration from the id's list; nothing for an unknown id or key.
    void RemoveEvent(int64_t id, HandlerKey key);
    /// Calls the id's handlers synchronously in the order they were added; nothing for an unknown id.
    void Dispatch(int64_t id);
    /// How many handlers the id has.
    [[nodiscard]] size_t HandlerCount(int64_t id) const;

private:
    std::map<int64_t, ActivityEvent> btnEvent_;  ///< `btnEvent`
    HandlerKey nextKey_ = 0;
};

}  // namespace wendle
