// The type registry of the game's classes: classes filed by registration marker, looked up by
// simple name, and made by registered creator or default constructor.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/TypeRegistry.h"

namespace wendle {

/// Reads the engine's type registry (where classes are registered explicitly with their base
/// and markers) and files every concrete class that carries a `TypeRegisterAttribute`, own or
/// inherited, under the marker's key, in registration order. The tables are built at the first
/// look-up and rebuilt when classes were registered since, so each look-up answers as if every
/// registration had happened before it. The tables and the creators are global state: a reset
/// forgets them (the engine's registry, program metadata, stays).
class TypeFactory {
public:
    using Type = const eng::TypeInfo*;  ///< a class of the registry; null for none

    TypeFactory() = delete;

    /// Registers T (with its nearest registered base, or an interface it implements, as Base)
    /// and, the first time only, puts `markers` on it.
    template <class T, class Base = void>
    static eng::TypeInfo& Register(std::vector<std::shared_ptr<eng::ClassMarker>> markers = {}) {
        auto& reg = eng::TypeRegistry::Global();
        bool fresh = reg.Find(typeid(T)) == nullptr;
        eng::TypeInfo& info = reg.Register<T, Base>();
        if (fresh) {
            for (auto& m : markers) {
                info.classMarkers.push_back(std::move(m));
            }
        }
        return info;
    }

    /// Registers a class that stands for a generic base carrying markers for its derived
    /// classes (`GameStateSingleton<T>`): like an abstract class it is never filed or made.
    template <class T, class Base = void>
    static eng::TypeInfo& RegisterGenericBase(std::vector<std::shared_ptr<eng::ClassMarker>> markers = {}) {
        eng::TypeInfo& info = Register<T, Base>(std::move(markers));
        info.isAbstract = true;
        info.make = nullptr;
        info.destroy = nullptr;
        info.sharedInstance = nullptr;
        return info;
    }

    /// The classes filed under `typeKey`, in registration order; empty when there are none. The
    /// list stays valid and unchanged until the global state is reset: when later registrations
    /// change it, later look-ups get a new list and this one is kept.
    [[nodiscard]] static const std::vector<Type>& GetTypes(std::type_index typeKey);
    template <class TKey>
    [[nodiscard]] static const std::vector<Type>& GetTypes() {
        return GetTypes(std::type_index(typeid(TKey)));
    }
    [[nodiscard]] static const std::vector<Type>& GetTypes(Type typeKey);
    /// `GetTypes(GetTypeByName(key))`; a name not in the name table gives the empty list.
    [[nodiscard]] static const std::vector<Type>& GetTypes(std::string_view key);
    /// The filed class with this simple name; null for an empty or unknown name (a marker
    /// class or an unmarked class is not filed).
    [[nodiscard]] static Type GetTypeByName(std::string_view typeName);

    /// Stores (or replaces) how class T is made; it wins over T's default constructor.
    template <class T>
    static void RegisterCreator(std::function<std::unique_ptr<T>()> creator) {
        Creators()[std::type_index(typeid(T))] = [c = std::move(creator)]() -> void* { return c().release(); };
    }

    /// A new object of class `t` as a Base: made by the creator registered for `t`, or else by
    /// its default constructor. Null for no class, a class that cannot be made, or one that is
    /// not a Base.
    template <class Base>
    [[nodiscard]] static std::unique_ptr<Base> CreateInstance(Type t) {
        static_assert(std::has_virtual_destructor_v<Base>, "objects are deleted through Base");
        if (!t || !eng::TypeRegistry::IsA(*t, typeid(Base))) {
            return nullptr;
        }
        void* p = Make(*t);
        return std::unique_ptr<Base>(static_cast<Base*>(eng::TypeRegistry::Upcast(*t, p, typeid(Base))));
    }
    /// As above for the filed class named `typeName`; null for an empty or unknown name.
    template <class Base>
    [[nodiscard]] static std::unique_ptr<Base> CreateInstance(std::string_view typeName) {
        return CreateInstance<Base>(GetTypeByName(typeName));
    }

    /// The class's own shared instance (its static `CreateSharedInstance`, declared on the
    /// class or inherited), created on the spot when it did not exist; null when the class has
    /// none or is not a Base.
    template <class Base>
    [[nodiscard]] static std::shared_ptr<Base> GetSharedInstance(Type t) {
        if (!t || !t->sharedInstance || !eng::TypeRegistry::IsA(*t, typeid(Base))) {
            return nullptr;
        }
        std::shared_ptr<void> obj = t->sharedInstance();
        auto* p = static_cast<Base*>(eng::TypeRegistry::Upcast(*t, obj.get(), typeid(Base)));
        return p ? std::shared_ptr<Base>(obj, p) : nullptr;
    }

private:
    static std::unordered_map<std::type_index, std::function<void*()>>& Creators();
    static void* Make(const eng::TypeInfo& t);
};

}  // namespace wendle
