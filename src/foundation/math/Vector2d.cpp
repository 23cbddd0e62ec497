// Vector2d: the indexer, rotation by an angle, float conversions and text.
#include "foundation/math/Vector2d.h"

#include <stdexcept>

namespace wendle {

// Reads, rotates and converts raw fixed-point pairs. Const indexing forwards to the writable
// indexer, so both share one range check. Rotation by an angle first builds a (cosine, sine)
// vector, then applies the header's product form.
int64_t Vector2d::operator[](int index) const { return const_cast<Vector2d&>(*this)[index]; }

int64_t& Vector2d::operator[](int index) {
    if (index == 0) {
        return x;
    }
    if (index == 1) {
        return y;
    }
    throw std::out_of_range("Vector2d index " + std::to_string(index) + " is not 0 or 1");
}

// The pointer form of any_cast yields null on a type mismatch instead of throwing, hence the null
// test before the comparison.
bool Vector2d::Equals(const std::any& other) const {
    const auto* v = std::any_cast<Vector2d>(&other);
    return v != nullptr && *v == *this;
}

void Vector2d::Rotate(int64_t angle) { *this = Rotated(angle); }

Vector2d Vector2d::Rotated(int64_t angle) const { return Rotated(CreateRotation(angle)); }

Vector2d Vector2d::CreateRotation(int64_t angle) {
    int64_t s = 0;
    int64_t c = 0;
    FixedMath::FixSinCos(angle, s, c);
    return {c, s};
}

eng::Vector2 Vector2d::ToVector2() const {
    // The cast to float comes before the division, so raw values beyond 16,777,216 may already be
    // rounded there.
    return {static_cast<float>(x) / FixedMath::OneF, static_cast<float>(y) / FixedMath::OneF};
}

eng::Vector3 Vector2d::ToVector3(float z) const {
    const eng::Vector2 v = ToVector2();
    return {v.x, v.y, z};
}

eng::Vector3 Vector2d::ToVector3Xzy(float z) const {
    const eng::Vector2 v = ToVector2();
    return {v.x, z, v.y};
}

eng::Vector3 Vector2d::ToVector3Xyy(float scale) const {
    const float fx = FixedMath::FixToFloat(x);
    const float fy = FixedMath::FixToFloat(y);
    return {fx, fy, fy * scale};
}

eng::Vector3 Vector2d::ToVector3xypp(float px, float py) const {
    const float fx = FixedMath::FixToFloat(x);
    const float fy = FixedMath::FixToFloat(y);
    // The third component is a dot product: (1, 2) with px 0.5 and py 0.25 gives 1.
    return {fx, fy, fx * px + fy * py};
}

std::string Vector2d::ToString() const {
    return "(" + detail::RoundedFixText(x, 2) + ", " + detail::RoundedFixText(y, 2) + ")";
}

}  // namespace wendle
