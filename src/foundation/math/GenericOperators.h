// GenericOperators: addition, subtraction, increment and decrement on a type parameter.
#pragma once

#include <concepts>
#include <type_traits>

namespace wendle {

namespace detail {

// Integer types other than bool wrap within their width, like the game's primitive numbers.
template <class T>
inline constexpr bool kWrapping = std::is_integral_v<T> && !std::is_same_v<T, bool>;
// Types whose own operators are used: classes and enumerations, not bool or pointers.
template <class T>
inline constexpr bool kOwnOperators = !std::is_same_v<T, bool> && !std::is_pointer_v<T>;
template <class T>
inline constexpr bool kPlainNumber = kWrapping<T> || std::is_floating_point_v<T>;

// Whether T has each operation.
template <class T>
concept HasAddition = kPlainNumber<T> ||(kOwnOperators<T>&& requires(T a, T b) {
    { a + b } -> std::convertible_to<T>;
});
template <class T>
concept HasSubtraction = kPlainNumber<T> ||(kOwnOperators<T>&& requires(T a, T b) {
    { a - b } -> std::convertible_to<T>;
});
template <class T>
concept HasIncrement = kPlainNumber<T> ||(kOwnOperators<T>&& requires(T a) { ++a; });
template <class T>
concept HasDecrement = kPlainNumber<T> ||(kOwnOperators<T>&& requires(T a) { --a; });

// Each returns the operation's function for T, or null when T has no such operator.
template <class T>
constexpr auto AdditionFunction() -> T (*)(T, T) {
    if constexpr (kWrapping<T>) {
        using U = std::make_unsigned_t<T>;
        return [](T a, T b) { return static_cast<T>(static_cast<U>(static_cast<U>(a) + static_cast<U>(b))); };
    } else if constexpr (std::is_floating_point_v<T>) {
        return [](T a, T b) -> T { return a + b; };
    } else if constexpr (HasAddition<T>) {
        return [](T a, T b) -> T { return a + b; };
    } else {
        return nullptr;
    }
}
template <class T>
constexpr auto SubtractionFunction() -> T (*)(T, T) {
    if constexpr (kWrapping<T>) {
        using U = std::make_unsigned_t<T>;
        return [](T a, T b) { return static_cast<T>(static_cast<U>(static_cast<U>(a) - static_cast<U>(b))); };
    } else if constexpr (std::is_floating_point_v<T>) {
        return [](T a, T b) -> T { return a - b; };
    } else if constexpr (HasSubtraction<T>) {
        return [](T a, T b) -> T { return a - b; };
    } else {
        return nullptr;
    }
}
template <class T>
constexpr auto IncrementFunction() -> T (*)(T) {
    if constexpr (kWrapping<T>) {
        using U = std::make_unsigned_t<T>;
        return [](T a) { return static_cast<T>(static_cast<U>(static_cast<U>(a) + U{1})); };
    } else if constexpr (std::is_floating_point_v<T>) {
        return [](T a) -> T { return a + T{1}; };
    } else if constexpr (HasIncrement<T>) {
        return [](T a) -> T { return ++a; };
    } else {
        return nullptr;
    }
}
template <class T>
constexpr auto DecrementFunction() -> T (*)(T) {
    if constexpr (kWrapping<T>) {
        using U = std::make_unsigned_t<T>;
        return [](T a) { return static_cast<T>(static_cast<U>(static_cast<U>(a) - U{1})); };
    } else if constexpr (std::is_floating_point_v<T>) {
        return [](T a) -> T { return a - T{1}; };
    } else if constexpr (HasDecrement<T>) {
        return [](T a) -> T { return --a; };
    } else {
        return nullptr;
    }
}

}  // namespace detail

/// a + b for T: wrapping for the integer types, the type's own `+` otherwise; null when T has none.
template <class T>
struct AdditionOperator {
    static constexpr bool Available = detail::HasAddition<T>;              ///< whether T has an addition
    static constexpr T (*Operator)(T, T) = detail::AdditionFunction<T>();  ///< the addition, or null
};
/// a - b for T, chosen like `AdditionOperator`.
template <class T>
struct SubtractionOperator {
    static constexpr bool Available = detail::HasSubtraction<T>;              ///< whether T has a subtraction
    static constexpr T (*Operator)(T, T) = detail::SubtractionFunction<T>();  ///< the subtraction, or null
};
/// a + 1 for T: wrapping for the integer types, the type's own `++` otherwise; null when T has none.
template <class T>
struct IncrementOperator {
    static constexpr bool Available = detail::HasIncrement<T>;           ///< whether T has an increment
    static constexpr T (*Operator)(T) = detail::IncrementFunction<T>();  ///< the increment, or null
};
/// a - 1 for T, chosen like `IncrementOperator`.
template <class T>
struct DecrementOperator {
    static constexpr bool Available = detail::HasDecrement<T>;           ///< whether T has a decrement
    static constexpr T (*Operator)(T) = detail::DecrementFunction<T>();  ///< the decrement, or null
};

/// Arithmetic on a type parameter for generic containers and algorithms. The forms taking a
/// pointer (only a real pointer, never a literal 0) store the result through it as well. Using an
/// operation that T lacks does not compile.
struct GenericOperators {
    GenericOperators() = delete;

    /// a + b.
    template <class T>
    requires(AdditionOperator<T>::Available) [[nodiscard]] static T Add(T a, std::type_identity_t<T> b) {
        return AdditionOperator<T>::Operator(a, b);
    }
    /// *a = *a + b, returned.
    template <class P, class T = std::remove_pointer_t<P>>
    requires(std::is_pointer_v<P>&& AdditionOperator<T>::Available) static T Add(P a, std::type_identity_t<T> b) {
        return *a = AdditionOperator<T>::Operator(*a, b);
    }
    /// a - b.
    template <class T>
    requires(SubtractionOperator<T>::Available) [[nodiscard]] static T Sub(T a, std::type_identity_t<T> b) {
        return SubtractionOperator<T>::Operator(a, b);
    }
    /// *a = *a - b, returned.
    template <class P, class T = std::remove_pointer_t<P>>
    requires(std::is_pointer_v<P>&& SubtractionOperator<T>::Available) static T Sub(P a, std::type_identity_t<T> b) {
        return *a = SubtractionOperator<T>::Operator(*a, b);
    }
    /// a + 1.
    template <class T>
    requires(IncrementOperator<T>::Available) [[nodiscard]] static T Inc(T a) {
        return IncrementOperator<T>::Operator(a);
    }
    /// *a = *a + 1, returned.
    template <class P, class T = std::remove_pointer_t<P>>
    requires(std::is_pointer_v<P>&& IncrementOperator<T>::Available) static T Inc(P a) {
        return *a = IncrementOperator<T>::Operator(*a);
    }
    /// a - 1.
    template <class T>
    requires(DecrementOperator<T>::Available) [[nodiscard]] static T Dec(T a) {
        return DecrementOperator<T>::Operator(a);
    }
    /// *a = *a - 1, returned.
    template <class P, class T = std::remove_pointer_t<P>>
    requires(std::is_pointer_v<P>&& DecrementOperator<T>::Available) static T Dec(P a) {
        return *a = DecrementOperator<T>::Operator(*a);
    }
};

}  // namespace wendle
