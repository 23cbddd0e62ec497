// Forward declarations of the event bus classes, for headers that only pass them by pointer or reference.
#pragma once

namespace wendle {

class CEventManager;
class CEventOwner;
class EventSender;
struct EventTypeInfo;
struct IEvent;

/// Exact identity of a payload type: equal exactly when the types are the same (see `EventTypeOf`).
using EventTypeId = const EventTypeInfo*;

}  // namespace wendle
