// A 3-D vector of 32-bit integers: small integral triples such as config value groups.
#pragma once

#include <cstdint>

namespace eng {

/// Three signed 32-bit components; plain data, copied by value.
struct Vector3Int {
    int32_t x = 0;  ///< first component
    int32_t y = 0;  ///< second component
    int32_t z = 0;  ///< third component

    constexpr Vector3Int() = default;
    constexpr Vector3Int(int32_t xv, int32_t yv, int32_t zv) : x(xv), y(yv), z(zv) {}

    /// All components equal.
    [[nodiscard]] constexpr bool operator==(const Vector3Int&) const = default;
};

/// Four signed 32-bit components; plain data, copied by value.
struct Vector4Int {
    int32_t x = 0;  ///< first component
    int32_t y = 0;  ///< second component
    int32_t z = 0;  ///< third component
    int32_t w = 0;  ///< fourth component

    constexpr Vector4Int() = default;
    constexpr Vector4Int(int32_t xv, int32_t yv, int32_t zv, int32_t wv) : x(xv), y(yv), z(zv), w(wv) {}

    /// All components equal.
    [[nodiscard]] constexpr bool operator==(const Vector4Int&) const = default;
};

}  // namespace eng
