// Name -> factory registry of classes, and the methods filed on them.
#include "engine/core/TypeRegistry.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>

namespace eng {

// The local static is built on the first call, so the registry is usable even by code that runs
// during static initialization.
TypeRegistry& TypeRegistry::Global() {
    static TypeRegistry registry;
    return registry;
}

// Each entry lives in its own allocation, so the pointers in the indexes and the returned
// reference stay valid while `types_` grows. The entry's own `base` is kept as passed in; only
// earlier entries are linked here.
TypeInfo& TypeRegistry::Add(TypeInfo info) {
    auto owned = std::make_unique<TypeInfo>(std::move(info));
    TypeInfo* p = owned.get();
    // Classes registered before their base learn it now, so registration order is free.
    for (const auto& t : types_) {
        // `baseId` counts only when `toBase` is set; without it the entry has no declared base.
        if (!t->base && t->toBase && t->baseId == p->id) {
            t->base = p;
        }
    }
    types_.push_back(std::move(owned));
    byId_[p->id] = p;
    byName_[p->name] = p;
    // Simple names may collide, so each maps to a list: a::Node and b::Node both land under
    // "Node".
    bySimpleName_[p->simpleName].push_back(p);
    return *p;
}

TypeInfo* TypeRegistry::FindMutable(std::type_index id) {
    auto it = byId_.find(id);
    return it == byId_.end() ? nullptr : it->second;
}

// An id that is not registered is ignored.
void TypeRegistry::SetCreator(std::type_index id, std::function<void*()> make, std::function<void(void*)> destroy) {
    if (TypeInfo* info = FindMutable(id)) {
        info->make = std::move(make);
        info->destroy = std::move(destroy);
    }
}

const TypeInfo* TypeRegistry::Find(std::type_index id) const {
    auto it = byId_.find(id);
    return it == byId_.end() ? nullptr : it->second;
}

// A qualified name wins. A simple name is accepted only while exactly one class bears it, so
// "Node" finds nothing once a::Node and b::Node are both present.
const TypeInfo* TypeRegistry::Find(std::string_view name) const {
    if (auto it = byName_.find(std::string(name)); it != byName_.end()) {
        return it->second;
    }
    if (auto it = bySimpleName_.find(std::string(name)); it != bySimpleName_.end() && it->second.size() == 1) {
        return it->second.front();
    }
    return nullptr;
}

// Markers are inherited: one set on a base also holds for the classes linked below it.
bool TypeRegistry::HasMarker(const TypeInfo& info, std::string_view marker) {
    for (const TypeInfo* t = &info; t; t = t->base) {
        for (const auto& m : t->markers) {
            if (m == marker) {
                return true;
            }
        }
    }
    return false;
}

std::vector<const TypeInfo*> TypeRegistry::WithMarker(std::string_view marker) const {
    std::vector<const TypeInfo*> out;
    for (const auto& t : types_) {
        if (HasMarker(*t, marker)) {
            out.push_back(t.get());
        }
    }
    return out;
}

// Comparing `baseId` as well recognises a direct base that has no entry of its own, where `base`
// is still null.
bool TypeRegistry::IsA(const TypeInfo& info, std::type_index ancestor) {
    for (const TypeInfo* t = &info; t; t = t->base) {
        if (t->id == ancestor || (t->toBase && t->baseId == ancestor)) {
            return true;
        }
    }
    return false;
}

// The pointer is converted one level at a time, since a base subobject may sit at another address
// than the whole object. The `IsA` test guarantees that the walk reaches `target`.
void* TypeRegistry::Upcast(const TypeInfo& info, void* p, std::type_index target) {
    if (!p || !IsA(info, target)) {
        return nullptr;
    }
    for (const TypeInfo* t = &info; t && t->id != target; t = t->base) {
        p = t->toBase(p);
        if (t->baseId == target) {
            break;
        }
    }
    return p;
}

const MethodInfo& TypeRegistry::File(MethodInfo info) {
    TypeInfo* owner = FindMutable(info.owner);  // registered by the caller just before
    for (const auto& m : owner->methods) {
        // The sizes are compared first because this form of std::equal reads as many elements from
        // the second range as the first one has.
        if (m->name == info.name && m->params.size() == info.params.size() &&
            std::equal(m->params.begin(), m->params.end(), info.params.begin(),
                       [](const MethodParam& a, const MethodParam& b) { return a.type == b.type; })) {
            return *m;
        }
    }
    // Shared ownership keeps the returned reference valid when the vector reallocates.
    owner->methods.push_back(std::make_shared<const MethodInfo>(std::move(info)));
    return *owner->methods.back();
}

// The search starts at `owner` and climbs, so a derived class's method hides a base's with the
// same signature. Parameter types must match exactly; no conversions are tried.
const MethodInfo* TypeRegistry::FindMethod(std::type_index owner, std::string_view name,
                                           std::span<const std::type_index> paramTypes) const {
    for (const TypeInfo* t = Find(owner); t; t = t->base) {
        for (const auto& m : t->methods) {
            if (m->name == name && m->params.size() == paramTypes.size() &&
                std::equal(m->params.begin(), m->params.end(), paramTypes.begin(),
                           [](const MethodParam& a, std::type_index b) { return a.type == b; })) {
                return m.get();
            }
        }
    }
    return nullptr;
}

bool TypeRegistry::IsInstanceOf(std::type_index from, std::type_index to) const {
    if (from == to) {
        return true;
    }
    const TypeInfo* info = Find(from);
    return info && IsA(*info, to);
}

// Only upward casts succeed; asking for a derived type gives null. Equal types need no
// registration.
void* TypeRegistry::Cast(void* p, std::type_index from, std::type_index to) const {
    if (!p) {
        return nullptr;
    }
    if (from == to) {
        return p;
    }
    const TypeInfo* info = Find(from);
    return info ? Upcast(*info, p, to) : nullptr;
}

std::string TypeRegistry::NameOf(std::type_index id) const {
    if (const TypeInfo* info = Find(id)) {
        return info->name;
    }
    int status = 0;
    char* readable = abi::__cxa_demangle(id.name(), nullptr, nullptr, &status);
    std::string out = status == 0 && readable ? readable : id.name();
    // The demangler allocates its buffer with malloc, so it is freed here, after the text has been
    // copied; freeing null is harmless.
    std::free(readable);
    return out;
}

void* TypeRegistry::CreateAs(const TypeInfo& info, std::type_index target) const {
    // Ancestry is checked before `make` runs, so no object is created only to be lost behind a
    // null result.
    if (!info.make || !IsA(info, target)) {
        return nullptr;
    }
    return Upcast(info, info.make(), target);
}

}  // namespace eng
