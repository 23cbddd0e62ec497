// The type registry tables, built from the engine registry's classes and markers.
#include "foundation/design/TypeFactory.h"

#include "engine/core/GlobalState.h"
#include "foundation/datatype/EmptyArray.h"
#include "foundation/design/TypeRegisterAttribute.h"

namespace wendle {
namespace {

using TypeList = std::vector<TypeFactory::Type>;

// The tables derived from the engine's registry, with the registered creators. A list handed
// out stays valid (and unchanged) until the global state is reset: a rebuild puts a changed list
// in a new place and keeps the old one.
struct Tables {
    size_t scanned = static_cast<size_t>(-1);  // registry size at the last scan
    std::unordered_map<std::string, TypeFactory::Type> typeNameTable;
    std::unordered_map<std::type_index, std::unique_ptr<const TypeList>> registerTable;
    std::vector<std::unique_ptr<const TypeList>> replaced;  // lists a rebuild replaced, still referred to
    std::unordered_map<std::type_index, std::function<void*()>> creators;
};

Tables& State() { return eng::Global<Tables>(); }

Tables& Scanned() {
    Tables& tables = State();
    const auto& reg = eng::TypeRegistry::Global();
    if (tables.scanned == reg.Count()) {
        return tables;
    }
    tables.typeNameTable.clear();
    std::unordered_map<std::type_index, TypeList> lists;
    for (const auto& owned : reg.All()) {
        const eng::TypeInfo* t = owned.get();
        if (t->isAbstract) {
            continue;
        }
        auto markers = eng::TypeRegistry::MarkersOf<TypeRegisterAttribute>(*t, true);
        if (markers.empty()) {
            continue;
        }
        tables.typeNameTable[t->simpleName] = t;
        for (TypeRegisterAttribute* m : markers) {
            if (m->IgnoreType() && *m->IgnoreType() == t->id) {
                continue;
            }
            m->OwnerType = t;
            lists[m->RegisterKey()].push_back(t);
        }
    }
    for (auto& [key, list] : lists) {
        std::unique_ptr<const TypeList>& stored = tables.registerTable[key];
        if (stored && *stored == list) {
            continue;
        }
        if (stored) {
            tables.replaced.push_back(std::move(stored));
        }
        stored = std::make_unique<const TypeList>(std::move(list));
    }
    tables.scanned = reg.Count();
    return tables;
}

}  // namespace

const std::vector<TypeFactory::Type>& TypeFactory::GetTypes(std::type_index typeKey) {
    const Tables& t = Scanned();
    auto it = t.registerTable.find(typeKey);
    return it == t.registerTable.end() ? EmptyArray<Type>::Get() : *it->second;
}

const std::vector<TypeFactory::Type>& TypeFactory::GetTypes(Type typeKey) {
    return typeKey ? GetTypes(typeKey->id) : EmptyArray<Type>::Get();
}

const std::vector<TypeFactory::Type>& TypeFactory::GetTypes(std::string_view key) {
    return GetTypes(GetTypeByName(key));
}

TypeFactory::Type TypeFactory::GetTypeByName(std::string_view typeName) {
    if (typeName.empty()) {
        return nullptr;
    }
    const Tables& t = Scanned();
    auto it = t.typeNameTable.find(std::string(typeName));
    return it == t.typeNameTable.end() ? nullptr : it->second;
}

std::unordered_map<std::type_index, std::function<void*()>>& TypeFactory::Creators() { return State().creators; }

void* TypeFactory::Make(const eng::TypeInfo& t) {
    auto& creators = Creators();
    if (!creators.empty()) {
        if (auto it = creators.find(t.id); it != creators.end()) {
            return it->second();
        }
    }
    return t.make ? t.make() : nullptr;
}

}  // namespace wendle
