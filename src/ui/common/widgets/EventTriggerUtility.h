// Adding and removing handlers of the event-trigger component by event kind.
#pragma once

#include "engine/core/Delegate.h"
#include "engine/input/EventTrigger.h"

namespace wendle {

/// Static helpers over `eng::EventTrigger`: handlers by event kind, the component added to an
/// object when it has none. Absent triggers, objects or handlers make every operation do nothing.
class EventTriggerUtility {
public:
    using Handler = eng::Delegate<void(eng::BaseEventData&)>;  ///< receives the event data

    EventTriggerUtility() = delete;

    /// Adds `act` to the first entry of `triggerType` (made when there is none).
    static void AddHandler(eng::EventTrigger* trigger, eng::EventTriggerType triggerType, const Handler& act);
    /// Removes `act` from the first entry of `triggerType`.
    static void RemoveHandler(eng::EventTrigger* trigger, eng::EventTriggerType triggerType, const Handler& act);
    /// Drops the run-time handlers of the first entry of `triggerType`; the entry stays.
    static void ClearHandler(eng::EventTrigger* trigger, eng::EventTriggerType triggerType);

    /// `AddHandler` on the object's trigger, adding one when it has none.
    static void AddEventTriggerHandler(eng::SceneObject* go, eng::EventTriggerType triggerType, const Handler& act);
    static void AddEventTriggerHandler(eng::Component* com, eng::EventTriggerType triggerType, const Handler& act);
    /// `RemoveHandler` on the object's trigger, when it has one.
    static void RemoveEventTriggerHandler(eng::SceneObject* go, eng::EventTriggerType triggerType, const Handler& act);
    static void RemoveEventTriggerHandler(eng::Component* com, eng::EventTriggerType triggerType, const Handler& act);
    /// `ClearHandler` on the object's trigger, when it has one.
    static void ClearEventTriggerHandler(eng::Component* com, eng::EventTriggerType triggerType);
};

}  // namespace wendle
