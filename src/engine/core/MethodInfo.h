// Methods filed in the type registry: their signature, and calls whose arguments are checked against it.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <utility>
#include <vector>

namespace eng {

class TypeRegistry;

/// A call through the method registry got an object of a class its parameter does not take.
class InvalidCastError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A call through the method registry got a null where its parameter needs an object.
class NullReferenceError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// One argument of a call: a shared object with the class it was stored as, or null.
struct MethodArg {
    std::shared_ptr<void> object;          ///< the object; empty for a null argument
    const std::type_info* type = nullptr;  ///< the class `object` points at; ignored for a null argument
};

/// What a call returned.
struct MethodResult {
    std::shared_ptr<void> object;          ///< the result (a copy, or the shared object itself); empty for none
    const std::type_info* type = nullptr;  ///< its class; null when there is no result
};

/// One parameter of a filed method.
struct MethodParam {
    std::type_index type = typeid(void);  ///< the class it takes (references, pointers and shared pointers stripped)
    bool nullable = false;                ///< taken by pointer or shared pointer, so a null passes as null
};

/// A public method of a registered class, static or instance, as the method registry files it:
/// by class, name and exact parameter classes. A call takes its arguments untyped and checks
/// every one of them before the method runs.
struct MethodInfo {
    /// Runs the method on checked arguments: `objects[i]` points at an object of the class
    /// argument i takes (null for a null argument); `args[i]` is the argument as given, whose
    /// ownership shared-pointer parameters share.
    using Call = std::function<MethodResult(std::span<void* const> objects, std::span<const MethodArg> args)>;

    std::string name;                           ///< as it is looked up
    std::type_index owner = typeid(void);       ///< the class it is filed on
    bool isStatic = false;                      ///< false: the target object comes first in a call
    std::vector<MethodParam> params;            ///< in declaration order
    std::type_index resultType = typeid(void);  ///< void for none; the pointed-at class of a shared pointer
    const TypeRegistry* registry = nullptr;  ///< where the classes of arguments are looked up; null: exact classes only
    Call call;                               ///< the method itself (see Call)

    /// Arguments a call takes: the parameters, after the target for an instance method.
    [[nodiscard]] size_t ArgCount() const { return params.size() + (isStatic ? 0 : 1); }
    /// The class argument i takes (the owner first for an instance method).
    [[nodiscard]] std::type_index ArgType(size_t i) const;
    /// Whether argument i may be null (never the target of an instance method).
    [[nodiscard]] bool ArgNullable(size_t i) const;
    /// "Owner::name(Param, Param)", for messages.
    [[nodiscard]] std::string Signature() const;

    /// Calls the method. Every argument is checked first, in order: a null is passed as null
    /// where the parameter takes a pointer (a null target, or a null for a parameter taken by
    /// value or reference, throws NullReferenceError); an object must be of the parameter's
    /// class or of a class registered as deriving from it, else InvalidCastError. A wrong
    /// number of arguments throws std::invalid_argument. Nothing runs when a check fails;
    /// what the method throws reaches the caller unchanged.
    MethodResult Invoke(std::span<const MethodArg> args) const;
};

namespace detail {

template <class T>
struct IsSharedPtr : std::false_type {};
template <class T>
struct IsSharedPtr<std::shared_ptr<T>> : std::true_type {};

// The class a parameter or result form refers to: T for T, T&, T*, std::shared_ptr<T>.
template <class D>
struct ObjectOf {
    using type = D;
};
template <class T>
struct ObjectOf<T*> {
    using type = T;
};
template <class T>
struct ObjectOf<std::shared_ptr<T>> {
    using type = T;
};

/// The class (without const) that parameter form P takes.
template <class P>
using ParamObject = std::remove_cv_t<typename ObjectOf<std::remove_cvref_t<P>>::type>;

template <class P>
constexpr bool kNullableParam = std::is_pointer_v<std::remove_cvref_t<P>> || IsSharedPtr<std::remove_cvref_t<P>>::value;

template <class P>
constexpr void CheckParamForm() {
    using D = std::remove_cvref_t<P>;
    static_assert(!std::is_rvalue_reference_v<P>, "a filed method cannot take an rvalue reference");
    static_assert(!(std::is_lvalue_reference_v<P> && !std::is_const_v<std::remove_reference_t<P>> &&
                    (std::is_pointer_v<D> || IsSharedPtr<D>::value)),
                  "a filed method cannot take a pointer or shared pointer by non-const reference");
    static_assert(!std::is_pointer_v<ParamObject<P>> && !std::is_void_v<ParamObject<P>>,
                  "a filed method takes objects by value, reference, pointer or shared pointer");
}

/// The argument for parameter form P from the checked object `p` and the given argument's owner.
template <class P>
decltype(auto) ArgAs(void* p, const std::shared_ptr<void>& owner) {
    using D = std::remove_cvref_t<P>;
    using O = typename ObjectOf<D>::type;  // keeps a const of the form
    if constexpr (std::is_pointer_v<D>) {
        return static_cast<O*>(p);
    } else if constexpr (IsSharedPtr<D>::value) {
        return std::shared_ptr<O>(owner, static_cast<O*>(p));
    } else if constexpr (std::is_lvalue_reference_v<P>) {
        return static_cast<std::remove_reference_t<P>&>(*static_cast<O*>(p));
    } else {
        return static_cast<const O&>(*static_cast<O*>(p));  // copied into the by-value parameter
    }
}

/// The class recorded as the result type of R.
template <class R>
std::type_index ResultType() {
    using D = std::remove_cvref_t<R>;
    static_assert(!std::is_pointer_v<D>, "a filed method returns a value or a shared pointer, not a raw pointer");
    if constexpr (std::is_void_v<D>) {
        return typeid(void);
    } else {
        return typeid(std::remove_cv_t<typename ObjectOf<D>::type>);
    }
}

/// A result as the registry hands it out: shared objects stay shared, values are copied or moved into one.
template <class R>
MethodResult BoxResult(R&& r) {
    using D = std::remove_cvref_t<R>;
    if constexpr (IsSharedPtr<D>::value) {
        using E = std::remove_cv_t<typename D::element_type>;
        std::shared_ptr<E> shared = std::const_pointer_cast<E>(r);
        if (!shared) {
            return {};
        }
        return {std::shared_ptr<void>(std::move(shared)), &typeid(E)};
    } else {
        return {std::make_shared<D>(std::forward<R>(r)), &typeid(D)};
    }
}

template <class... P>
std::vector<MethodParam> ParamsOf() {
    (CheckParamForm<P>(), ...);
    return {MethodParam{typeid(ParamObject<P>), kNullableParam<P>}...};
}

template <class R, class... P, size_t... I>
MethodResult CallStatic(R (*fn)(P...), std::span<void* const> objects, std::span<const MethodArg> args,
                        std::index_sequence<I...>) {
    (void)objects;
    (void)args;
    if constexpr (std::is_void_v<R>) {
        fn(ArgAs<P>(objects[I], args[I].object)...);
        return {};
    } else {
        return BoxResult<R>(fn(ArgAs<P>(objects[I], args[I].object)...));
    }
}

// GCC checks the virtual branch of a member-pointer call even for classes without a vtable
// and then warns about reading one; the branch is never taken for them.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Warray-bounds"
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
template <class T, class Self, class M, class R, class... P, size_t... I>
MethodResult CallMember(M method, std::span<void* const> objects, std::span<const MethodArg> args,
                        std::index_sequence<I...>) {
    (void)args;
    Self* self = static_cast<T*>(objects[0]);
    if constexpr (std::is_void_v<R>) {
        (self->*method)(ArgAs<P>(objects[I + 1], args[I + 1].object)...);
        return {};
    } else {
        return BoxResult<R>((self->*method)(ArgAs<P>(objects[I + 1], args[I + 1].object)...));
    }
}
#pragma GCC diagnostic pop

}  // namespace detail

}  // namespace eng
