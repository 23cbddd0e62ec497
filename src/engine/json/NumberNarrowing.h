// Narrowing of a JSON number to a member's type, shared by the record mapper and the tree conversions.
#pragma once

#include <cfloat>
#include <limits>

namespace eng::json::detail {

/// `d` as a float, an infinity of its sign when it is beyond float's range. Out-of-range
/// narrowing is undefined in C++; .NET gives an infinity, and so do both readers.
[[nodiscard]] constexpr float NarrowFloat(double d) {
    return d > FLT_MAX    ? std::numeric_limits<float>::infinity()
           : d < -FLT_MAX ? -std::numeric_limits<float>::infinity()
                          : static_cast<float>(d);
}

}  // namespace eng::json::detail
