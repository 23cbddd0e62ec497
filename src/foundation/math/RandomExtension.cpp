// The extension operations over any IRandom.
#include "foundation/math/RandomExtension.h"

#include <stdexcept>
#include <string>

namespace wendle {

using namespace wrapping;

// Reduces raw draws from an IRandom to fractions, bounded integers, sorted samples and fixed-point
// positions by taking remainders, which keep the sign of the draw. The list forms pass through the
// span forms into one shared template, and the radius forms build on NextLong. No state is kept
// here beyond the source passed in, so the number and order of draws decide what later calls on it
// return.
float NextFloat(IRandom& r) { return static_cast<float>(Rem(r.NextRandom(), int64_t{1'000'000})) / 1'000'000.0F; }

float NextFloat(IRandom& r, float max) { return NextFloat(r) * max; }

float NextFloat(IRandom& r, float min, float max) { return (max - min) * NextFloat(r) + min; }

double NextDouble(IRandom& r) {
    return static_cast<double>(Rem(r.NextRandom(), int64_t{1'000'000'000'000})) / 1'000'000'000'000.0;
}

double NextDouble(IRandom& r, double max) { return NextDouble(r) * max; }

double NextDouble(IRandom& r, double min, double max) { return (max - min) * NextDouble(r) + min; }

// The zero test is needed because Rem hands back the whole draw for a zero divisor.
int64_t NextLong(IRandom& r, int64_t max) { return max == 0 ? 0 : Rem(r.NextRandom(), max); }

int32_t NextInt(IRandom& r, int32_t max) {
    return max == 0 ? 0 : static_cast<int32_t>(Rem(r.NextRandom(), int64_t{max}));
}

int64_t NextLong(IRandom& r, int64_t min, int64_t max) {
    return max == min ? max : Add(min, Rem(r.NextRandom(), Sub(max, min)));
}

int32_t NextInt(IRandom& r, int32_t min, int32_t max) {
    if (max == min) {
        return max;
    }
    // The remainder is smaller in size than its divisor, so narrowing it to 32 bits loses nothing.
    return Add(min, static_cast<int32_t>(Rem(r.NextRandom(), int64_t{Sub(max, min)})));
}

namespace {

// The sorted sample: each step draws from a range one wider than the last and shifts the
// values at or above the draw up by one, so the values stay distinct and ascending.
template <class T, class Draw>
void SortedSample(T max, int32_t count, T* result, size_t size, const Draw& draw) {
    // A negative count must not reach the cast, where it would become huge; it simply skips the
    // loop. Throwing here leaves both source and result untouched.
    if (count > 0 && static_cast<size_t>(count) > size) {
        throw std::out_of_range("sorted sample of " + std::to_string(count) + " values into " + std::to_string(size) +
                                " places");
    }
    for (int32_t i = 0; i < count; ++i) {
        const T a = draw(Sub(Add(max, static_cast<T>(i)), static_cast<T>(count)));
        int32_t j = 0;
        // An equal value stops the scan and is shifted too, which keeps the values distinct: after
        // [4], a draw of 4 gives [4, 5], then a draw of 2 gives [2, 5, 6].
        while (j < i && result[j] < a) {
            ++j;
        }
        for (int32_t k = i; k > j; --k) {
            result[k] = Add(result[k - 1], T{1});
        }
        result[j] = a;
    }
}

}  // namespace

void NextArray(IRandom& r, int64_t max, int32_t count, std::span<int64_t> result) {
    SortedSample(max, count, result.data(), result.size(), [&](int64_t m) { return NextLong(r, m); });
}

void NextArray(IRandom& r, int32_t max, int32_t count, std::span<int32_t> result) {
    SortedSample(max, count, result.data(), result.size(), [&](int32_t m) { return NextInt(r, m); });
}

void NextList(IRandom& r, int64_t max, int32_t count, std::vector<int64_t>& result) {
    NextArray(r, max, count, std::span<int64_t>(result));
}

void NextList(IRandom& r, int32_t max, int32_t count, std::vector<int32_t>& result) {
    NextArray(r, max, count, std::span<int32_t>(result));
}

Vector2d NextPosInRadius(IRandom& r, int64_t raidus) {
    if (raidus < 1) {
        return Vector2d::Zero;
    }
    const Vector2d dir = Vector2d::CreateRotation(NextLong(r, FixedMath::TwoPi));
    // Area grows with the square of the radius, so the draw is made over the square and its root
    // taken; drawing the length directly would crowd points near the centre.
    const int64_t len = FixedMath::FixSqrt(NextLong(r, FixedMath::FixSquare(raidus)));
    return dir.FixMul(len);
}

Vector2d NextPosInRadius(IRandom& r, int64_t minRaidus, int64_t maxRaidus) {
    const Vector2d dir = Vector2d::CreateRotation(NextLong(r, FixedMath::TwoPi));
    const int64_t len =
        FixedMath::FixSqrt(NextLong(r, FixedMath::FixSquare(minRaidus), FixedMath::FixSquare(maxRaidus)));
    return dir.FixMul(len);
}

Vector2d NextPosOnRectEdge(IRandom& r, const Vector2d& leftBottom, int64_t width, int64_t height) {
    const int64_t outline = Mul(int64_t{2}, Add(width, height));
    const int64_t p = Rem(r.NextRandom(), outline);
    const int64_t q = Sub(p, width);
    Vector2d offset;
    if (p < width) {
        offset = {p, 0};
    } else if (q < height) {
        // With width 4 and height 2 the outline is 12: p = 5 gives (4, 1), p = 8 gives (2, 2) and
        // p = 11 gives (0, 1).
        offset = {width, q};
    } else if (Sub(q, height) < width) {
        offset = {Sub(Add(Mul(int64_t{2}, width), height), p), height};
    } else {
        offset = {0, Sub(outline, p)};
    }
    return leftBottom + offset;
}

}  // namespace wendle
