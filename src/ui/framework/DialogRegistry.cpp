// The registry of dialog and page classes.
#include "ui/framework/DialogRegistry.h"

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "ui/common/widgets/UILink.h"

namespace wendle {

const eng::TypeInfo* DialogRegistry::Find(std::type_index type) { return eng::TypeRegistry::Global().Find(type); }

const eng::TypeInfo* DialogRegistry::Find(std::string_view name) {
    if (name.empty()) {
        return nullptr;
    }
    return eng::TypeRegistry::Global().Find(name);
}

// Looks at the class itself and not at its bases. `Register` relies on this: a derived class whose
// base is registered must still count as new.
const DialogClassMarker* DialogRegistry::OwnMarker(const eng::TypeInfo& type) {
    return eng::TypeRegistry::FirstMarker<DialogClassMarker>(type, false);
}

std::string DialogRegistry::ResKey(const eng::TypeInfo& type) {
    return ResourceConfigAttribute::GetResouceKey(&type).value_or(std::string());
}

// Gives null both for a class without a marker of its own and for an abstract one, whose marker
// has an empty `add`.
eng::Component* DialogRegistry::AddTo(const eng::TypeInfo& type, eng::SceneObject& o) {
    const DialogClassMarker* m = OwnMarker(type);
    return m && m->add ? m->add(o) : nullptr;
}

// Starts from the component's dynamic type, so a call through a base reference still binds the
// derived class's rows.
void DialogRegistry::BindAll(eng::Component& component) {
    const eng::TypeInfo* type = Find(typeid(component));
    if (!type) {
        return;
    }
    // Base first, so a derived screen's own rows rebind what it takes over.
    std::vector<const DialogClassMarker*> chain;
    for (const eng::TypeInfo* t = type; t; t = t->base) {
        if (const DialogClassMarker* m = OwnMarker(*t); m && m->bind) {
            chain.push_back(m);
        }
    }
    UILink* link = chain.empty() ? nullptr : component.GameObject().GetComponent<UILink>();
    if (!link) {
        return;
    }
    // The chain was gathered from derived to base, so it is walked backwards: for C deriving B
    // deriving A, the order is A, B, C.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        (*it)->bind(component, *link);
    }
}

// Unlike `OwnMarker`, this search includes the bases. The shared empty table lets a reference be
// returned when no marker is found.
const std::vector<eng::WidgetRow>& DialogRegistry::Widgets(const eng::TypeInfo& type) {
    static const std::vector<eng::WidgetRow> kNone;
    const DialogClassMarker* m = eng::TypeRegistry::FirstMarker<DialogClassMarker>(type, true);
    return m ? m->widgets : kNone;
}

}  // namespace wendle
