// Compact integer pairs (grid cells, offsets, sizes), each convertible to one integer key of
// twice the component width: SbyteVec2, ByteVec2, ShortVec2, UshortVec2, IntVec2, UintVec2.
#pragma once

#include <cstdint>
#include <limits>
#include <string>
#include <type_traits>

#include "foundation/math/WrappingInt.h"

namespace wendle {

/// A pair of components of type C with the key type K (twice C's width): x forms the low
/// half of the key and y the high half. Sums and differences wrap within C, and no carry
/// passes from x into y.
template <class C, class K>
struct PackedVec2 {
    static_assert(sizeof(K) == 2 * sizeof(C) && std::is_signed_v<C> == std::is_signed_v<K>);
    using Component = C;  ///< component type
    using Key = K;        ///< key type

    C x = 0;  ///< first component (low half of the key)
    C y = 0;  ///< second component (high half of the key)

    static const PackedVec2 MinValue;  ///< both components at their smallest
    static const PackedVec2 MaxValue;  ///< both components at their largest

    constexpr PackedVec2() = default;
    constexpr PackedVec2(C xv, C yv) : x(xv), y(yv) {}
    /// The pair whose bits the key holds: x the low half, y the high half.
    constexpr explicit PackedVec2(K key)
        : x(static_cast<C>(static_cast<std::make_unsigned_t<K>>(key))),
          y(static_cast<C>(static_cast<std::make_unsigned_t<K>>(key) >> kBits)) {}

    /// The key y × 2^k + x; for signed pairs x enters with its sign, so the key is the bit
    /// image only when x ≥ 0 (wrapping within K).
    [[nodiscard]] constexpr explicit operator K() const {
        using UK = std::make_unsigned_t<K>;
        return static_cast<K>(static_cast<UK>(static_cast<UK>(static_cast<K>(y)) << kBits) +
                              static_cast<UK>(static_cast<K>(x)));
    }

    /// Per component, wrapping.
    [[nodiscard]] constexpr PackedVec2 operator+(const PackedVec2& o) const {
        return {wrapping::Add(x, o.x), wrapping::Add(y, o.y)};
    }
    /// Per component, wrapping.
    [[nodiscard]] constexpr PackedVec2 operator-(const PackedVec2& o) const {
        return {wrapping::Sub(x, o.x), wrapping::Sub(y, o.y)};
    }
    /// Each component negated within its width (the smallest value stays itself).
    [[nodiscard]] constexpr PackedVec2 operator-() const requires std::is_signed_v<C> {
        return {wrapping::Neg(x), wrapping::Neg(y)};
    }
    /// Both components equal.
    [[nodiscard]] constexpr bool operator==(const PackedVec2&) const = default;

    /// "<x,y>" in plain decimal, e.g. "<3,-4>".
    [[nodiscard]] std::string ToString() const { return "<" + std::to_string(+x) + "," + std::to_string(+y) + ">"; }

private:
    static constexpr int kBits = std::numeric_limits<std::make_unsigned_t<C>>::digits;
};

template <class C, class K>
inline constexpr PackedVec2<C, K> PackedVec2<C, K>::MinValue{std::numeric_limits<C>::min(),
                                                             std::numeric_limits<C>::min()};
template <class C, class K>
inline constexpr PackedVec2<C, K> PackedVec2<C, K>::MaxValue{std::numeric_limits<C>::max(),
                                                             std::numeric_limits<C>::max()};

using SbyteVec2 = PackedVec2<int8_t, int16_t>;      ///< signed 8-bit pair, 16-bit key
using ByteVec2 = PackedVec2<uint8_t, uint16_t>;     ///< unsigned 8-bit pair, 16-bit key
using ShortVec2 = PackedVec2<int16_t, int32_t>;     ///< signed 16-bit pair, 32-bit key
using UshortVec2 = PackedVec2<uint16_t, uint32_t>;  ///< unsigned 16-bit pair, 32-bit key
using IntVec2 = PackedVec2<int32_t, int64_t>;       ///< signed 32-bit pair, 64-bit key
using UintVec2 = PackedVec2<uint32_t, uint64_t>;    ///< unsigned 32-bit pair, 64-bit key

}  // namespace wendle
