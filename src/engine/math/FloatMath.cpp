// Trigonometry through the C library in double precision, rounded once to float.
#include "engine/math/FloatMath.h"

#include <cmath>

namespace eng {

float Sin(float radians) { return static_cast<float>(std::sin(static_cast<double>(radians))); }

float Cos(float radians) { return static_cast<float>(std::cos(static_cast<double>(radians))); }

float Atan2(float y, float x) { return static_cast<float>(std::atan2(static_cast<double>(y), static_cast<double>(x))); }

}  // namespace eng
