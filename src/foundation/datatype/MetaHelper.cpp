// Meta-class look-ups and their caches.
#include "foundation/datatype/MetaHelper.h"

#include <algorithm>
#include <unordered_map>

#include "engine/core/GlobalState.h"
#include "foundation/datatype/EmptyArray.h"
#include "foundation/design/TypeRegisterAttribute.h"

namespace wendle {
namespace {

// The cached answers; a node map, so a list handed out stays put while others are added.
struct MetaTables {
    std::unordered_map<TypeFactory::Type, TypeFactory::Type> resMeta;
    std::unordered_map<TypeFactory::Type, std::vector<TypeFactory::Type>> dynMeta;
};

std::unordered_map<TypeFactory::Type, TypeFactory::Type>& ResMetaTypeTable() {
    return eng::Global<MetaTables>().resMeta;
}
std::unordered_map<TypeFactory::Type, std::vector<TypeFactory::Type>>& DynMetaTypeTable() {
    return eng::Global<MetaTables>().dynMeta;
}

}  // namespace

const eng::TypeInfo& DynMeta::RegisterType() {
    static const eng::TypeInfo& info =
        TypeFactory::Register<DynMeta>({std::make_shared<TypeRegisterAttribute>(typeid(DynMeta), true)});
    return info;
}

TypeFactory::Type MetaHelper::GetResMetaType(TypeFactory::Type t) {
    if (!t) {
        return nullptr;
    }
    auto& table = ResMetaTypeTable();
    if (auto it = table.find(t); it != table.end()) {
        return it->second;
    }
    TypeFactory::Type found = nullptr;
    if (auto* m = eng::TypeRegistry::FirstMarker<ResMetaAttribute>(*t); m && m->MetaType) {
        found = eng::TypeRegistry::Global().Find(*m->MetaType);
    }
    table.emplace(t, found);
    return found;
}

const std::vector<TypeFactory::Type>& MetaHelper::GetDynMetaTypes(TypeFactory::Type t) {
    if (!t) {
        return EmptyArray<TypeFactory::Type>::Get();
    }
    auto& table = DynMetaTypeTable();
    if (auto it = table.find(t); it != table.end()) {
        return it->second.empty() ? EmptyArray<TypeFactory::Type>::Get() : it->second;
    }
    std::vector<TypeFactory::Type> collected;
    for (DynMetaAttribute* m : eng::TypeRegistry::MarkersOf<DynMetaAttribute>(*t)) {
        for (std::type_index id : m->MetaTypes) {
            const eng::TypeInfo* c = eng::TypeRegistry::Global().Find(id);
            if (c && eng::TypeRegistry::IsA(*c, typeid(DynMeta)) &&
                std::find(collected.begin(), collected.end(), c) == collected.end()) {
                collected.push_back(c);
            }
        }
    }
    auto& stored = table.emplace(t, std::move(collected)).first->second;
    return stored.empty() ? EmptyArray<TypeFactory::Type>::Get() : stored;
}

}  // namespace wendle
