// How the fixed-point value types print in test failures: their raw components.
#pragma once

#include <ostream>

#include "foundation/math/AABB2d.h"
#include "foundation/math/Bound2d.h"
#include "foundation/math/Mat2d.h"
#include "foundation/math/Vector2d.h"

namespace wendle {

// Writes the raw integers of each type to a stream, so a failed comparison shows differences of a
// single unit. GoogleTest finds PrintTo by argument-dependent lookup, so the overloads must stay
// in the namespace of the types they print. The box and bound printers reuse the vector one.
inline void PrintTo(const Vector2d& v, std::ostream* os) { *os << "(" << v.x << ", " << v.y << ")"; }
inline void PrintTo(const Vector3d& v, std::ostream* os) { *os << "(" << v.x << ", " << v.y << ", " << v.z << ")"; }
inline void PrintTo(const Mat2d& m, std::ostream* os) {
    *os << "(" << m.v11 << ", " << m.v12 << "; " << m.v21 << ", " << m.v22 << ")";
}
inline void PrintTo(const AABB2d& b, std::ostream* os) {
    PrintTo(b.Min, os);
    *os << "-";
    PrintTo(b.Max, os);
}
inline void PrintTo(const Bound2d& b, std::ostream* os) {
    *os << "centre ";
    PrintTo(b.Center, os);
    *os << " extents ";
    PrintTo(b.Extents, os);
}

}  // namespace wendle
