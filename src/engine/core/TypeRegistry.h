// Name -> factory registry of classes with their base class, kind markers (markers are inherited)
// and public methods, callable by name with checked arguments.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/MethodInfo.h"
#include "engine/core/TypeName.h"

namespace eng {

/// Base of the marker objects that can be put on a registered class (markers that carry
/// values, such as a resource key). Found with `dynamic_cast` through the base chain.
struct ClassMarker {
    virtual ~ClassMarker() = default;
};

/// What the registry knows of one class.
struct TypeInfo {
    std::string name;                                        ///< qualified name, e.g. "wendle::HeroMgr"
    std::string simpleName;                                  ///< name without namespaces, e.g. "HeroMgr"
    std::type_index id = typeid(void);                       ///< the C++ type
    const TypeInfo* base = nullptr;                          ///< registered base class, or null
    std::type_index baseId = typeid(void);                   ///< the C++ base given at registration (registered or not)
    std::vector<std::string> markers;                        ///< markers put on this class itself
    std::vector<std::shared_ptr<ClassMarker>> classMarkers;  ///< marker objects put on this class itself
    bool isAbstract = false;                                 ///< abstract classes are never made
    std::function<void*()> make;         ///< default construction as the class itself; null when abstract
    std::function<void(void*)> destroy;  ///< deletes what `make` returned
    std::function<void*(void*)> toBase;  ///< converts a pointer to this class into one to `baseId`
    /// The class's own shared instance (its static `CreateSharedInstance()`), for singleton
    /// classes; null for the others.
    std::function<std::shared_ptr<void>()> sharedInstance;
    /// Public methods filed on the class itself, in filing order (its bases keep their own).
    std::vector<std::shared_ptr<const MethodInfo>> methods;
};

/// A registry of classes. C++ has no run-time reflection, so classes are registered
/// explicitly, once, with their base and markers; look-ups then walk the base chain.
class TypeRegistry {
public:
    TypeRegistry() = default;
    // Filed methods point back at their registry, so it stays where it was made.
    TypeRegistry(const TypeRegistry&) = delete;
    TypeRegistry& operator=(const TypeRegistry&) = delete;

    /// The process-wide registry.
    static TypeRegistry& Global();

    /// Registers T with base class `Base` (void for none). Base may be its nearest registered
    /// ancestor or an interface it implements; when Base is registered later, T learns it then.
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
            info.baseId = typeid(Base);
            info.toBase = [](void* p) -> void* { return static_cast<Base*>(static_cast<T*>(p)); };
        }
        info.isAbstract = std::is_abstract_v<T>;
        if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>) {
            info.make = []() -> void* { return new T(); };
            info.destroy = [](void* p) { delete static_cast<T*>(p); };
        }
        if constexpr (requires { T::CreateSharedInstance(); }) {
            info.sharedInstance = []() -> std::shared_ptr<void> { return T::CreateSharedInstance(); };
        }
        return Add(std::move(info));
    }

    /// Puts the marker object `marker` on T (T is registered without a base when it is not yet).
    template <class T>
    void AddMarker(std::shared_ptr<ClassMarker> marker) {
        Register<T>().classMarkers.push_back(std::move(marker));
    }
    /// Marker objects of class M on the class itself and, when `inherit`, on its registered
    /// bases; the class's own first, then its base's, and so on up the chain.
    template <class M>
    [[nodiscard]] static std::vector<M*> MarkersOf(const TypeInfo& info, bool inherit = true) {
        std::vector<M*> out;
        for (const TypeInfo* t = &info; t; t = inherit ? t->base : nullptr) {
            for (const auto& m : t->classMarkers) {
                if (auto* typed = dynamic_cast<M*>(m.get())) {
                    out.push_back(typed);
                }
            }
        }
        return out;
    }
    /// The first marker object of class M (see MarkersOf), or null.
    template <class M>
    [[nodiscard]] static M* FirstMarker(const TypeInfo& info, bool inherit = true) {
        for (const TypeInfo* t = &info; t; t = inherit ? t->base : nullptr) {
            for (const auto& m : t->classMarkers) {
                if (auto* typed = dynamic_cast<M*>(m.get())) {
                    return typed;
                }
            }
        }
        return nullptr;
    }

    /// Converts a pointer to an object of class `info` into a pointer to its ancestor
    /// `target` (the class itself, a registered base, or the base given at registration
    /// of the last registered class); null when `target` is not an ancestor.
    [[nodiscard]] static void* Upcast(const TypeInfo& info, void* p, std::type_index target);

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
    /// True when `info` is `ancestor` or derives from it (through registered bases, or the
    /// unregistered base named at registration).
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

    /// Files the public instance method `method` of T under `name` (T is registered without a
    /// base when it is not yet; register it with its base first). `method` may be declared on
    /// a base of T. The method takes its target first, then its parameters; parameters are
    /// taken by value, reference, pointer or shared pointer, the result is a value, a shared
    /// pointer or nothing. Filing the same class, name and parameter classes again keeps the
    /// first record and returns it.
    template <class T, class C, class R, class... P>
    const MethodInfo& AddMethod(std::string_view name, R (C::*method)(P...)) {
        static_assert(std::is_base_of_v<C, T>, "the method must be one of T or of a base of T");
        MethodInfo info = NewMethod<T, R, P...>(name, false);
        info.call = [method](std::span<void* const> objects, std::span<const MethodArg> args) {
            return detail::CallMember<T, C, decltype(method), R, P...>(method, objects, args,
                                                                       std::index_sequence_for<P...>());
        };
        return File(std::move(info));
    }
    template <class T, class C, class R, class... P>
    const MethodInfo& AddMethod(std::string_view name, R (C::*method)(P...) const) {
        static_assert(std::is_base_of_v<C, T>, "the method must be one of T or of a base of T");
        MethodInfo info = NewMethod<T, R, P...>(name, false);
        info.call = [method](std::span<void* const> objects, std::span<const MethodArg> args) {
            return detail::CallMember<T, const C, decltype(method), R, P...>(method, objects, args,
                                                                             std::index_sequence_for<P...>());
        };
        return File(std::move(info));
    }
    /// Files the public static method (or free function) `fn` on T under `name`, as AddMethod.
    template <class T, class R, class... P>
    const MethodInfo& AddStaticMethod(std::string_view name, R (*fn)(P...)) {
        MethodInfo info = NewMethod<T, R, P...>(name, true);
        info.call = [fn](std::span<void* const> objects, std::span<const MethodArg> args) {
            return detail::CallStatic<R, P...>(fn, objects, args, std::index_sequence_for<P...>());
        };
        return File(std::move(info));
    }

    /// The public method of class `owner`, its own or one of its registered bases' (nearest
    /// class first), named `name` whose parameter classes are exactly `paramTypes`; static or
    /// instance. Null when there is none.
    [[nodiscard]] const MethodInfo* FindMethod(std::type_index owner, std::string_view name,
                                               std::span<const std::type_index> paramTypes) const;

    /// True when an object stored as class `from` can be taken as a `to`: the same class, or a
    /// registered class deriving from it.
    [[nodiscard]] bool IsInstanceOf(std::type_index from, std::type_index to) const;
    /// `p`, an object of class `from`, as a pointer to class `to` (see IsInstanceOf); null when
    /// it is not one.
    [[nodiscard]] void* Cast(void* p, std::type_index from, std::type_index to) const;
    /// The registered name of a class, or the compiler's name of an unregistered one (for messages).
    [[nodiscard]] std::string NameOf(std::type_index id) const;

    /// Every registered class in registration order.
    [[nodiscard]] const std::vector<std::unique_ptr<TypeInfo>>& All() const { return types_; }
    /// Number of registered classes; grows with every new registration.
    [[nodiscard]] size_t Count() const { return types_.size(); }

private:
    template <class T, class R, class... P>
    MethodInfo NewMethod(std::string_view name, bool isStatic) {
        Register<T>();
        MethodInfo info;
        info.name = std::string(name);
        info.owner = typeid(T);
        info.isStatic = isStatic;
        info.params = detail::ParamsOf<P...>();
        info.resultType = detail::ResultType<R>();
        info.registry = this;
        return info;
    }
    const MethodInfo& File(MethodInfo info);
    TypeInfo& Add(TypeInfo info);
    TypeInfo* FindMutable(std::type_index id);
    void* CreateAs(const TypeInfo& info, std::type_index target) const;

    std::vector<std::unique_ptr<TypeInfo>> types_;
    std::unordered_map<std::type_index, TypeInfo*> byId_;
    std::unordered_map<std::string, TypeInfo*> byName_;
    std::unordered_map<std::string, std::vector<TypeInfo*>> bySimpleName_;
};

}  // namespace eng
