// PrefabLink: the index decision and the two look-ups.
#include "util/game/PrefabLink.h"

#include <typeindex>

#include "engine/core/TypeRegistry.h"

namespace wendle {

void PrefabLink::TryInit() {
    if (inited) {
        return;
    }
    inited = true;
    if (links.size() <= kIndexAbove) {
        return;
    }
    NameIndex& index = name2go.emplace();
    for (const Link& link : links) {
        if (link.target) {
            index.insert_or_assign(link.name, link.target);  // a later entry of a name wins
        }
    }
}

eng::SceneObject* PrefabLink::Get(std::string_view name) {
    TryInit();
    if (name2go) {
        auto it = name2go->find(name);
        return it == name2go->end() ? nullptr : it->second.get();
    }
    for (const Link& link : links) {
        if (link.name == name) {
            return link.target.get();
        }
    }
    return nullptr;
}

eng::Component* PrefabLink::Get(std::string_view name, std::string_view component) {
    eng::SceneObject* object = Get(name);
    if (!object) {
        return nullptr;
    }
    const eng::TypeRegistry& registry = eng::TypeRegistry::Global();
    const eng::TypeInfo* type = registry.Find(component);
    if (!type) {
        return nullptr;
    }
    for (size_t i = 0; i < object->ComponentCount(); ++i) {
        eng::Component* c = object->ComponentAt(i);
        if (c && c->IsAlive() && registry.IsInstanceOf(typeid(*c), type->id)) {
            return c;
        }
    }
    return nullptr;
}

}  // namespace wendle
