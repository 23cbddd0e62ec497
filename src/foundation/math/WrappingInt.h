// Integer arithmetic that never traps and is never undefined: sums, products and shifts wrap
// modulo 2^N, and one division rule for everything the fixed-point code divides. Every
// fixed-point operation forms anything that can overflow through these.
#pragma once

#include <concepts>
#include <cstdint>
#include <limits>
#include <type_traits>

namespace wendle::wrapping {

/// Unsigned type the arithmetic runs in: at least `unsigned`, so narrow operands are not
/// promoted to a signed int whose product could overflow.
template <std::integral T>
using WorkType = std::conditional_t<(sizeof(T) < sizeof(unsigned)), unsigned, std::make_unsigned_t<T>>;

/// a + b modulo 2^N.
template <std::integral T>
[[nodiscard]] constexpr T Add(T a, T b) {
    using W = WorkType<T>;
    return static_cast<T>(static_cast<W>(static_cast<W>(a) + static_cast<W>(b)));
}
/// a - b modulo 2^N.
template <std::integral T>
[[nodiscard]] constexpr T Sub(T a, T b) {
    using W = WorkType<T>;
    return static_cast<T>(static_cast<W>(static_cast<W>(a) - static_cast<W>(b)));
}
/// a × b modulo 2^N.
template <std::integral T>
[[nodiscard]] constexpr T Mul(T a, T b) {
    using W = WorkType<T>;
    return static_cast<T>(static_cast<W>(static_cast<W>(a) * static_cast<W>(b)));
}
/// -a modulo 2^N: the smallest value negates to itself.
template <std::integral T>
[[nodiscard]] constexpr T Neg(T a) {
    using W = WorkType<T>;
    return static_cast<T>(static_cast<W>(W{0} - static_cast<W>(a)));
}
/// |a|, with the smallest value of a signed type staying itself.
template <std::signed_integral T>
[[nodiscard]] constexpr T Abs(T a) {
    return a < 0 ? Neg(a) : a;
}
/// a shifted left by `count` bits modulo 2^N; the count is taken modulo the width, as the
/// game's language does, so a count of N or more is never undefined.
template <std::integral T>
[[nodiscard]] constexpr T Shl(T a, int count) {
    using W = WorkType<T>;
    constexpr int bits = std::numeric_limits<std::make_unsigned_t<T>>::digits;
    return static_cast<T>(static_cast<W>(static_cast<W>(a) << (static_cast<unsigned>(count) & (bits - 1))));
}
/// a shifted right by `count` bits (arithmetic for signed types, rounding toward minus
/// infinity); the count is taken modulo the width.
template <std::integral T>
[[nodiscard]] constexpr T Shr(T a, int count) {
    constexpr int bits = std::numeric_limits<std::make_unsigned_t<T>>::digits;
    return static_cast<T>(a >> (static_cast<unsigned>(count) & (bits - 1)));
}
/// a / b truncated toward zero; 0 for a zero divisor, and the smallest signed value divided
/// by -1 is itself (the machine division would trap on both).
template <std::integral T>
[[nodiscard]] constexpr T Div(T a, T b) {
    if (b == 0) {
        return 0;
    }
    if constexpr (std::is_signed_v<T>) {
        if (b == -1) {
            return Neg(a);
        }
    }
    return static_cast<T>(a / b);
}
/// The remainder of a / b with the sign of a; a itself for a zero divisor, 0 for a divisor of -1.
template <std::integral T>
[[nodiscard]] constexpr T Rem(T a, T b) {
    if (b == 0) {
        return a;
    }
    if constexpr (std::is_signed_v<T>) {
        if (b == -1) {
            return 0;
        }
    }
    return static_cast<T>(a % b);
}

}  // namespace wendle::wrapping
