// Forwarding pointer events to per-kind lists.
#include "engine/input/EventTrigger.h"

namespace eng {

EventTrigger::Entry& EventTrigger::EntryFor(EventTriggerType kind) {
    for (auto& t : triggers) {
        if (t && t->eventID == kind) {
            return *t;
        }
    }
    triggers.push_back(std::make_unique<Entry>());
    triggers.back()->eventID = kind;
    return *triggers.back();
}

void EventTrigger::Fire(EventTriggerType kind, BaseEventData& e) {
    // Entries are owned through pointers, so one added by a handler does not move the others.
    const size_t n = triggers.size();
    for (size_t i = 0; i < n && i < triggers.size(); ++i) {
        Entry* t = triggers[i].get();
        if (t && t->eventID == kind) {
            t->callback.Invoke(e);
        }
        if (!IsAlive()) {
            return;  // a handler destroyed this trigger
        }
    }
}

}  // namespace eng
