// Narrowing of a JSON number to a member's type, shared by the record mapper and the tree conversions.
#pragma once

#include <cfloat>
#include <limits>

namespace eng::json::detail {

/// `d` as a float, an infinity of its sign when it is beyond float's range (a plain narrowing
/// of such a value is undefined in C++). The record mapper and the tree conversions narrow
/// through here, so they agree.
[[nodiscard]] constexpr float NarrowFloat(double d) {
    return d > FLT_MAX    ? std::numeric_limits<float>::infinity()
           : d < -FLT_MAX ? -std::numeric_limits<float>::infinity()
                          : static_cast<float>(d);
}

}  // namespace eng::json::detail
