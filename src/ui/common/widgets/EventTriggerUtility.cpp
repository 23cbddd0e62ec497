// Adding and removing handlers of the event-trigger component by event kind.
#include "ui/common/widgets/EventTriggerUtility.h"

#include "engine/scene/SceneObject.h"

namespace wendle {

namespace {

// Manages event-trigger handlers through one rule: the first entry of a kind is the one that is
// used, and later entries of the same kind are left alone. The trigger-level functions check their
// arguments, find that entry and change its callback. The object-level functions find the trigger
// on the object and hand over to them, and the component overloads first turn the component into
// its object. Adding creates a missing trigger or entry, while removing and clearing create
// nothing.
eng::EventTrigger::Entry* FirstEntry(eng::EventTrigger& trigger, eng::EventTriggerType type) {
    for (auto& e : trigger.triggers) {
        if (e && e->eventID == type) {
            return e.get();
        }
    }
    return nullptr;
}

// A null or dead component gives null, which the callers treat as nothing to do.
eng::SceneObject* ObjectOf(eng::Component* com) { return com && com->IsAlive() ? &com->GameObject() : nullptr; }

bool Alive(const eng::SceneObject* go) { return go && go->IsAlive(); }

}  // namespace

void EventTriggerUtility::AddHandler(eng::EventTrigger* trigger, eng::EventTriggerType triggerType,
                                     const Handler& act) {
    // An empty handler is turned away before the lookup, so it leaves no empty entry behind.
    if (!trigger || !trigger->IsAlive() || !act) {
        return;
    }
    eng::EventTrigger::Entry* entry = FirstEntry(*trigger, triggerType);
    if (!entry) {
        auto made = std::make_unique<eng::EventTrigger::Entry>();
        made->eventID = triggerType;
        // The raw pointer is taken before the move empties `made`. It stays valid when the vector
        // grows, because the vector holds pointers and the entry itself does not move.
        entry = made.get();
        trigger->triggers.push_back(std::move(made));
    }
    entry->callback.AddListener(act);
}

void EventTriggerUtility::RemoveHandler(eng::EventTrigger* trigger, eng::EventTriggerType triggerType,
                                        const Handler& act) {
    if (!trigger || !trigger->IsAlive() || !act) {
        return;
    }
    // The entry remains in the list even when its last handler goes, and a later AddHandler uses
    // it again.
    if (eng::EventTrigger::Entry* entry = FirstEntry(*trigger, triggerType)) {
        entry->callback.RemoveListener(act);
    }
}

void EventTriggerUtility::ClearHandler(eng::EventTrigger* trigger, eng::EventTriggerType triggerType) {
    if (!trigger || !trigger->IsAlive()) {
        return;
    }
    if (eng::EventTrigger::Entry* entry = FirstEntry(*trigger, triggerType)) {
        entry->callback.RemoveAllListeners();
    }
}

void EventTriggerUtility::AddEventTriggerHandler(eng::SceneObject* go, eng::EventTriggerType triggerType,
                                                 const Handler& act) {
    if (!Alive(go)) {
        return;
    }
    auto* trigger = go->GetComponent<eng::EventTrigger>();
    if (!trigger) {
        trigger = go->AddComponent<eng::EventTrigger>();
    }
    AddHandler(trigger, triggerType, act);
}

void EventTriggerUtility::AddEventTriggerHandler(eng::Component* com, eng::EventTriggerType triggerType,
                                                 const Handler& act) {
    AddEventTriggerHandler(ObjectOf(com), triggerType, act);
}

void EventTriggerUtility::RemoveEventTriggerHandler(eng::SceneObject* go, eng::EventTriggerType triggerType,
                                                    const Handler& act) {
    if (Alive(go)) {
        // GetComponent may find no trigger; RemoveHandler checks for null itself.
        RemoveHandler(go->GetComponent<eng::EventTrigger>(), triggerType, act);
    }
}

void EventTriggerUtility::RemoveEventTriggerHandler(eng::Component* com, eng::EventTriggerType triggerType,
                                                    const Handler& act) {
    RemoveEventTriggerHandler(ObjectOf(com), triggerType, act);
}

void EventTriggerUtility::ClearEventTriggerHandler(eng::Component* com, eng::EventTriggerType triggerType) {
    if (eng::SceneObject* go = ObjectOf(com)) {
        // As with removal, a missing trigger is caught by the null check in ClearHandler.
        ClearHandler(go->GetComponent<eng::EventTrigger>(), triggerType);
    }
}

}  // namespace wendle
