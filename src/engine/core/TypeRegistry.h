// Name -> factory registry of classes with their base class and kind markers (markers are inherited).
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/TypeName.h"

namespace eng {

/// What the registry knows of one class.
struct TypeInfo {
    std::string name;                      ///< qualified name, e.g. "wendle::HeroMgr"
    std::string simpleName;                ///< name without namespaces, e.g. "HeroMgr"
    std::type_index id = typeid(void);     ///< the C++ type
    const TypeInfo* base = nullptr;        ///< registered base class, or null
    std::vector<std::string> markers;      ///< markers put on this class itself
    std::function<void*()> make;           ///< default construction as the class itself; null when abstract
    std::function<void(void*)> destroy;    ///< deletes what `make` returned
    std::function<void*(void*)> toBase;    ///< converts a pointer to this class into one to `base`
};

/// A registry of classes. C++ has no run-time reflection, so classes are registered
/// explicitly, once, with their base and markers; look-ups then walk the base chain.
class TypeRegistry {
public:
    /// The process-wide registry.
    static TypeRegistry& Global();

    /// Registers T with base class `Base` (void for none; Base must be registered first).
    /// Registering T again returns the existing record.
    template <class T, class Base = void>
    TypeInfo& Register() {
        if (auto* found = FindMutable(typeid(T))) {
            return *found;
        }
        TypeInfo info;
        info.name = std::string(QualifiedTypeName<T>());
        info.simpleName = std::string(SimpleTypeName<T>());
        info.id = typeid(T);
        if constexpr (!std::is_void_v<Base>) {
            static_assert(std::is_base_of_v<Base, T>, "Base must be a base class of T");
            info.base = Find(typeid(Base));
            info.toBase = [](void* p) -> void* { return static_cast<Base*>(static_cast<T*>(p)); };
        }
        if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>) {
            info.make = []() -> void* { return new T(); };
            info.destroy = [](void* p) { delete static_cast<T*>(p); };
        }
        return Add(std::move(info));
    }

    /// Puts `marker` on T (T is registered without a base when it is not yet).
    template <class T>
    void Mark(std::string_view marker) {
        Register<T>().markers.emplace_back(marker);
    }

    /// Overrides how a class is made (a registered creator wins over default construction).
    void SetCreator(std::type_index id, std::function<void*()> make, std::function<void(void*)> destroy);

    [[nodiscard]] const TypeInfo* Find(std::type_index id) const;
    /// By qualified name, or by simple name when it is unambiguous.
    [[nodiscard]] const TypeInfo* Find(std::string_view name) const;

    /// True when the class or one of its registered bases carries `marker`.
    [[nodiscard]] static bool HasMarker(const TypeInfo& info, std::string_view marker);
    template <class T>
    [[nodiscard]] bool HasMarker(std::string_view marker) const {
        const TypeInfo* info = Find(typeid(T));
        return info && HasMarker(*info, marker);
    }
    /// Every registered class carrying `marker` (directly or inherited), in registration order.
    [[nodiscard]] std::vector<const TypeInfo*> WithMarker(std::string_view marker) const;
    /// True when `info` is `ancestor` or derives from it.
    [[nodiscard]] static bool IsA(const TypeInfo& info, std::type_index ancestor);

    /// Makes the class named `name` and returns it as a `Base`; null when the class is
    /// unknown, cannot be made, or does not derive from Base.
    template <class Base>
    [[nodiscard]] std::unique_ptr<Base> Create(std::string_view name) const {
        const TypeInfo* info = Find(name);
        return info ? Create<Base>(*info) : nullptr;
    }
    template <class Base>
    [[nodiscard]] std::unique_ptr<Base> Create(const TypeInfo& info) const {
        void* p = CreateAs(info, typeid(Base));
        return std::unique_ptr<Base>(static_cast<Base*>(p));
    }

    /// Every registered class in registration order.
    [[nodiscard]] const std::vector<std::unique_ptr<TypeInfo>>& All() const { return types_; }

private:
    TypeInfo& Add(TypeInfo info);
    TypeInfo* FindMutable(std::type_index id);
    void* CreateAs(const TypeInfo& info, std::type_index target) const;

    std::vector<std::unique_ptr<TypeInfo>> types_;
    std::unordered_map<std::type_index, TypeInfo*> byId_;
    std::unordered_map<std::string, TypeInfo*> byName_;
    std::unordered_map<std::string, std::vector<TypeInfo*>> bySimpleName_;
};

}  // namespace eng
