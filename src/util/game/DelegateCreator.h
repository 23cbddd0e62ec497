// DelegateCreator: a method chosen at run time by class, name and parameter classes, as an untyped
// callable of up to eight arguments.
#pragma once

#include <cstddef>
#include <functional>
#include <span>
#include <stdexcept>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <variant>
#include <vector>

#include "engine/core/MethodInfo.h"
#include "foundation/design/AnyRef.h"

namespace wendle {

/// A method could not be bound to a callable of the shape asked for: its static-ness, its
/// argument classes or its result do not fit.
class DelegateBindError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

namespace detail {
template <size_t>
using UntypedArg = AnyRef;
template <class R, class Seq>
struct UntypedCallable;
template <class R, size_t... I>
struct UntypedCallable<R, std::index_sequence<I...>> {
    using type = std::function<R(UntypedArg<I>...)>;
};
/// A callable of N untyped arguments returning R.
template <class R, size_t N>
using Untyped = typename UntypedCallable<R, std::make_index_sequence<N>>::type;
}  // namespace detail

/// Turns a method filed in the engine's type registry (`eng::TypeRegistry::AddMethod`) into a
/// callable of a uniform shape: an action or a function of 0 to 8 `AnyRef` arguments, an
/// instance method's target being the first. A call checks every argument against its class
/// before the method runs: a null passes as null, an object of another class (neither the
/// class nor one registered as deriving from it) raises `eng::InvalidCastError` and nothing is
/// called; a null for a parameter taken by value or reference, or a null target, raises
/// `eng::NullReferenceError`. What the method throws reaches the caller unchanged. Functions
/// return their result as an `AnyRef` (a copy of a value, or the shared object). The class
/// keeps no state.
class DelegateCreator {
public:
    DelegateCreator() = delete;

    /// (sic) The most arguments of a built callable, an instance method's target included.
    static constexpr int SupprotParamCount = 8;

    using Action = detail::Untyped<void, 0>;   ///< no argument, no result
    using Action1 = detail::Untyped<void, 1>;  ///< (p1)
    using Action2 = detail::Untyped<void, 2>;  ///< (p1, p2)
    using Action3 = detail::Untyped<void, 3>;  ///< (p1 ... p3)
    using Action4 = detail::Untyped<void, 4>;  ///< (p1 ... p4)
    using Action5 = detail::Untyped<void, 5>;  ///< (p1 ... p5)
    using Action6 = detail::Untyped<void, 6>;  ///< (p1 ... p6)
    using Action7 = detail::Untyped<void, 7>;  ///< (p1 ... p7)
    using Action8 = detail::Untyped<void, 8>;  ///< (p1 ... p8)
    using Func = detail::Untyped<AnyRef, 0>;   ///< no argument, an object result
    using Func1 = detail::Untyped<AnyRef, 1>;  ///< (p1) -> object
    using Func2 = detail::Untyped<AnyRef, 2>;  ///< (p1, p2) -> object
    using Func3 = detail::Untyped<AnyRef, 3>;  ///< (p1 ... p3) -> object
    using Func4 = detail::Untyped<AnyRef, 4>;  ///< (p1 ... p4) -> object
    using Func5 = detail::Untyped<AnyRef, 5>;  ///< (p1 ... p5) -> object
    using Func6 = detail::Untyped<AnyRef, 6>;  ///< (p1 ... p6) -> object
    using Func7 = detail::Untyped<AnyRef, 7>;  ///< (p1 ... p7) -> object
    using Func8 = detail::Untyped<AnyRef, 8>;  ///< (p1 ... p8) -> object

    /// An untyped action of any argument count; `std::monostate` stands for null.
    using AnyAction =
        std::variant<std::monostate, Action, Action1, Action2, Action3, Action4, Action5, Action6, Action7, Action8>;
    /// An untyped function of any argument count; `std::monostate` stands for null.
    using AnyFunc = std::variant<std::monostate, Func, Func1, Func2, Func3, Func4, Func5, Func6, Func7, Func8>;

    /// The action over the public method of `classType` (its own or a registered base's) named
    /// `methodName` whose parameter classes are exactly `paramTypes`: for a static method its
    /// arguments are the parameters, for an instance method the target (a `classType`) and
    /// then the parameters. Null when there are more than 8 parameters for a static method or
    /// 7 for an instance one, or no such method is filed. Throws DelegateBindError when
    /// `isStatic` does not match the method or the method returns a value.
    [[nodiscard]] static AnyAction CreateActionDelegate(std::type_index classType, std::string_view methodName,
                                                        bool isStatic, std::span<const std::type_index> paramTypes);
    /// The function over such a method, as CreateActionDelegate; throws DelegateBindError when
    /// the method returns nothing.
    [[nodiscard]] static AnyFunc CreateFuncDelegate(std::type_index classType, std::string_view methodName,
                                                    bool isStatic, std::span<const std::type_index> paramTypes);

    // The builders. Each binds `mi` to the argument classes T1 ... Tn (an instance method's
    // class first) and, for functions, the result class TResult; a method whose arguments,
    // static-ness or result do not fit throws DelegateBindError. A method filed in a registry
    // must outlive the callables built over it (the process's registry is never emptied).

    /// The parameterless action bound directly to `mi`.
    [[nodiscard]] static Action MakeActionDelegate0(const eng::MethodInfo& mi);
    template <class T1>
    [[nodiscard]] static Action1 MakeActionDelegate1(const eng::MethodInfo& mi) {
        return MakeAction<T1>(mi);
    }
    template <class T1, class T2>
    [[nodiscard]] static Action2 MakeActionDelegate2(const eng::MethodInfo& mi) {
        return MakeAction<T1, T2>(mi);
    }
    template <class T1, class T2, class T3>
    [[nodiscard]] static Action3 MakeActionDelegate3(const eng::MethodInfo& mi) {
        return MakeAction<T1, T2, T3>(mi);
    }
    template <class T1, class T2, class T3, class T4>
    [[nodiscard]] static Action4 MakeActionDelegate4(const eng::MethodInfo& mi) {
        return MakeAction<T1, T2, T3, T4>(mi);
    }
    template <class T1, class T2, class T3, class T4, class T5>
    [[nodiscard]] static Action5 MakeActionDelegate5(const eng::MethodInfo& mi) {
        return MakeAction<T1, T2, T3, T4, T5>(mi);
    }
    template <class T1, class T2, class T3, class T4, class T5, class T6>
    [[nodiscard]] static Action6 MakeActionDelegate6(const eng::MethodInfo& mi) {
        return MakeAction<T1, T2, T3, T4, T5, T6>(mi);
    }
    template <class T1, class T2, class T3, class T4, class T5, class T6, class T7>
    [[nodiscard]] static Action7 MakeActionDelegate7(const eng::MethodInfo& mi) {
        return MakeAction<T1, T2, T3, T4, T5, T6, T7>(mi);
    }
    template <class T1, class T2, class T3, class T4, class T5, class T6, class T7, class T8>
    [[nodiscard]] static Action8 MakeActionDelegate8(const eng::MethodInfo& mi) {
        return MakeAction<T1, T2, T3, T4, T5, T6, T7, T8>(mi);
    }

    template <class TResult>
    [[nodiscard]] static Func MakeFuncDelegate0(const eng::MethodInfo& mi) {
        return MakeFunc<TResult>(mi);
    }
    template <class T1, class TResult>
    [[nodiscard]] static Func1 MakeFuncDelegate1(const eng::MethodInfo& mi) {
        return MakeFunc<TResult, T1>(mi);
    }
    template <class T1, class T2, class TResult>
    [[nodiscard]] static Func2 MakeFuncDelegate2(const eng::MethodInfo& mi) {
        return MakeFunc<TResult, T1, T2>(mi);
    }
    template <class T1, class T2, class T3, class TResult>
    [[nodiscard]] static Func3 MakeFuncDelegate3(const eng::MethodInfo& mi) {
        return MakeFunc<TResult, T1, T2, T3>(mi);
    }
    template <class T1, class T2, class T3, class T4, class TResult>
    [[nodiscard]] static Func4 MakeFuncDelegate4(const eng::MethodInfo& mi) {
        return MakeFunc<TResult, T1, T2, T3, T4>(mi);
    }
    template <class T1, class T2, class T3, class T4, class T5, class TResult>
    [[nodiscard]] static Func5 MakeFuncDelegate5(const eng::MethodInfo& mi) {
        return MakeFunc<TResult, T1, T2, T3, T4, T5>(mi);
    }
    template <class T1, class T2, class T3, class T4, class T5, class T6, class TResult>
    [[nodiscard]] static Func6 MakeFuncDelegate6(const eng::MethodInfo& mi) {
        return MakeFunc<TResult, T1, T2, T3, T4, T5, T6>(mi);
    }
    template <class T1, class T2, class T3, class T4, class T5, class T6, class T7, class TResult>
    [[nodiscard]] static Func7 MakeFuncDelegate7(const eng::MethodInfo& mi) {
        return MakeFunc<TResult, T1, T2, T3, T4, T5, T6, T7>(mi);
    }
    template <class T1, class T2, class T3, class T4, class T5, class T6, class T7, class T8, class TResult>
    [[nodiscard]] static Func8 MakeFuncDelegate8(const eng::MethodInfo& mi) {
        return MakeFunc<TResult, T1, T2, T3, T4, T5, T6, T7, T8>(mi);
    }

private:
    // The builder for the argument count of `argTypes`, run on the run-time classes: the
    // create operations pick it by count, the typed builders above pass their own classes.
    [[nodiscard]] static AnyAction BuildAction(const eng::MethodInfo& mi, std::vector<std::type_index> argTypes);
    [[nodiscard]] static AnyFunc BuildFunc(const eng::MethodInfo& mi, std::vector<std::type_index> argTypes,
                                           std::type_index resultType);

    template <class... T>
    static constexpr void CheckClasses() {
        static_assert(((!std::is_pointer_v<T> && !std::is_reference_v<T> && !std::is_void_v<T>)&&...),
                      "name the classes themselves, not pointers or references to them");
    }
    template <class... T>
    static auto MakeAction(const eng::MethodInfo& mi) {
        CheckClasses<T...>();
        return std::get<sizeof...(T) + 1>(BuildAction(mi, {typeid(T)...}));
    }
    template <class TResult, class... T>
    static auto MakeFunc(const eng::MethodInfo& mi) {
        CheckClasses<TResult, T...>();
        return std::get<sizeof...(T) + 1>(BuildFunc(mi, {typeid(T)...}, typeid(TResult)));
    }
};

}  // namespace wendle
