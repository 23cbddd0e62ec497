// FixedMath: conversions, text, the exponential and logarithm, and trigonometry.
#include "foundation/math/FixedMath.h"

#include <cmath>
#include <optional>

#include "foundation/text/AsciiText.h"

namespace wendle {

using namespace wrapping;

namespace {

constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
constexpr int64_t kMin = std::numeric_limits<int64_t>::min();
// The largest |z| whose square fits in 64 bits.
constexpr int64_t kAtanSquareLimit = 3'037'000'499;

// A scaled double rounded to nearest with ties to even, saturated to 64 bits (NaN gives 0):
// casting a value outside the range would be undefined.
int64_t RoundScaled(double scaled) {
    if (std::isnan(scaled)) {
        return 0;
    }
    const double r = std::nearbyint(scaled);
    if (r >= 9'223'372'036'854'775'808.0) {
        return kMax;
    }
    if (r < -9'223'372'036'854'775'808.0) {
        return kMin;
    }
    return static_cast<int64_t>(r);
}

constexpr uint64_t kPow10[] = {1, 10, 100, 1'000, 10'000, 100'000, 1'000'000};

}  // namespace

int64_t FixedMath::DoubleToFix(double v) { return RoundScaled(v * OneD); }

int64_t FixedMath::FloatToFix(float v) {
    const float scaled = v * OneF;  // the product is rounded to single precision first
    return RoundScaled(static_cast<double>(scaled));
}

bool FixedMath::TryParse(std::string_view s, int64_t& result) {
    result = 0;
    const size_t dot = s.find('.');
    const std::string_view whole = s.substr(0, dot);
    if (dot != std::string_view::npos && s.find('.', dot + 1) != std::string_view::npos) {
        return false;
    }
    const std::optional<int64_t> i = ParseAsciiInt<int64_t>(whole);
    if (!i) {
        return false;
    }
    if (dot == std::string_view::npos) {
        result = Mul(*i, One);
        return true;
    }
    const std::string_view fraction = s.substr(dot + 1);
    const std::optional<int64_t> d = ParseAsciiInt<int64_t>(fraction);
    if (!d) {
        return false;
    }
    // d × One / 10^k with k the piece's length, computed so that it cannot overflow: for k of
    // six or more it is d / 10^(k - 6), the first six digits.
    const size_t k = fraction.size();
    int64_t part = 0;
    if (k <= 6) {
        part = *d * static_cast<int64_t>(kPow10[6 - k]);
    } else if (k - 6 <= 18) {
        int64_t div = 1;
        for (size_t n = 0; n < k - 6; ++n) {
            div *= 10;
        }
        part = *d / div;
    }
    const int64_t base = Mul(*i, One);
    result = !whole.empty() && whole.front() == '-' ? Sub(base, part) : Add(base, part);
    return true;
}

std::string detail::RoundedFixText(int64_t raw, int places) {
    places = places < 0 ? 0 : (places > 6 ? 6 : places);
    const uint64_t mag = raw < 0 ? uint64_t{0} - static_cast<uint64_t>(raw) : static_cast<uint64_t>(raw);
    const uint64_t unit = kPow10[6 - places];
    const uint64_t q = mag / unit + (mag % unit * 2 >= unit && unit > 1 ? 1 : 0);
    const uint64_t whole = q / kPow10[places];
    uint64_t frac = q % kPow10[places];
    std::string text = raw < 0 && q != 0 ? "-" : "";
    text += std::to_string(whole);
    if (frac != 0) {
        int digits = places;
        while (frac % 10 == 0) {
            frac /= 10;
            --digits;
        }
        const std::string f = std::to_string(frac);
        text += '.';
        text.append(static_cast<size_t>(digits) - f.size(), '0');
        text += f;
    }
    return text;
}

std::string FixedMath::FixGetString(int64_t f) { return detail::RoundedFixText(f, 4); }

int64_t FixedMath::FixExp(int64_t f) {
    if (f == 0) {
        return One;
    }
    if (f < 0) {
        // -f of the smallest value is itself; its positive counterpart saturates, so e^f is 0.
        const int64_t neg = Neg(f);
        return neg < 0 ? 0 : Div(int64_t{1'000'000'000'000}, FixExp(neg));
    }
    if (f > 29'852'760) {
        return kMax;
    }
    const int64_t n = f / One;
    int64_t result = One;
    int64_t base = ExpBase;
    for (int64_t bit = 1; bit <= n; bit <<= 1) {
        if ((n & bit) != 0) {
            result = FixMulSafe(result, base);
        }
        base = FixMulSafe(base, base);
    }
    const int64_t r = f % One;
    int64_t sum = One + r;
    if (r >= 1) {
        int64_t term = r;
        int64_t k = 2;
        do {
            term = term * r / One / k;
            sum += term;
            ++k;
        } while (term > 0);
    }
    return FixMulSafe(result, sum);
}

int64_t FixedMath::FixLog(int64_t f1) {
    constexpr int64_t e = ExpBase;
    if (f1 < 1) {
        return kMin;
    }
    if (f1 == One) {
        return 0;
    }
    int64_t y = f1;
    int64_t n = 0;
    if (f1 >= 1'462'118) {
        do {
            if (y > 4'611'686'018'427) {
                const int64_t q = y / e;
                const int64_t rem = y - q * e;
                y = q * One + rem * One / e;
            } else {
                y = y * One / e;
            }
            n += One;
        } while (y >= 1'462'118);
    } else if (f1 <= 537'881) {
        // Scale 10^12 keeps the digits of tiny arguments while they are multiplied up.
        int64_t big = f1 * One;
        int64_t p = 0;
        do {
            p = big * e;
            big = p / One;
            n -= One;
        } while (p < 537'882'000'000'000'000);
        y = p / 1'000'000'000'000;
    }
    if (y <= 735'757) {
        int64_t p = 0;
        do {
            p = y * e;
            y = p / One;
            n -= One;
        } while (p < 735'758'000'000);
    }
    const int64_t u = One - y;
    if (u == 0) {
        return n;
    }
    int64_t power = u;
    int64_t term = u;
    int64_t k = 2;
    do {
        power = power * u / One;
        n -= term;
        term = power / k;
        ++k;
    } while (term != 0);
    return n;
}

int64_t FixedMath::FixLog(int64_t f1, int64_t f2) { return Div(Mul(FixLog(f1), One), FixLog(f2)); }

int64_t FixedMath::FixPow(int64_t f1, int64_t f2) { return FixExp(FixMul(FixLog(f1), f2)); }

int64_t FixedMath::FixSin(int64_t theta) {
    // sin(pi - a) = sin(a) folds negative angles; the fold is not symmetric and the series is
    // not corrected near ±pi, which the game's values depend on.
    const int64_t x = theta >= 0 ? theta : Sub(Pi, theta);
    const int64_t t = Rem(Add(x, Pi), TwoPi) - Pi;
    const int64_t t2 = t * t / One;
    const int64_t t3 = t2 * t / One;
    const int64_t t5 = t3 * t2 / One;
    const int64_t t7 = t5 * t2 / One;
    const int64_t t9 = t7 * t2 / One;
    return t - t3 / 6 + t5 / 120 - t7 / 5'040 + t9 / 362'880;
}

void FixedMath::FixSinCos(int64_t theta, int64_t& s, int64_t& c) {
    s = FixSin(theta);
    c = FixSinToCos(s);
    const int64_t m = Rem(Add(Abs(theta), PiOver2), TwoPi);
    if (m > Pi) {
        c = -c;
    }
}

int64_t FixedMath::FixTan(int64_t theta) {
    int64_t s = 0;
    int64_t c = 0;
    FixSinCos(theta, s, c);
    return Div(Mul(s, One), c);
}

int64_t FixedMath::FixAtan2(int64_t y, int64_t x) {
    if (x == 0) {
        return y > 0 ? PiOver2 : (y == 0 ? 0 : -PiOver2);
    }
    const int64_t z = Div(Mul(y, One), x);
    if (z >= -CeilOfOne && z <= CeilOfOne) {
        // z / (1 + 0.28 z²); |z| < 1 keeps every product in range.
        int64_t a = z * One / (One + (z * AtanParam / One) * z / One);
        if (x < 0) {
            a = y >= 0 ? a + Pi : a - Pi;
        }
        return a;
    }
    const int64_t s = y >= 0 ? PiOver2 : -PiOver2;
    if (z >= -kAtanSquareLimit && z <= kAtanSquareLimit) {
        return Sub(s, Div(Mul(z, One), Add(Mul(z, z) / One, AtanParam)));
    }
    // z² leaves 64 bits: in 128 bits the correction stays below 0.78, so the angle stays in (-Pi, Pi].
    const __int128 wide = static_cast<__int128>(z);
    return s - static_cast<int64_t>(wide * One / (wide * wide / One + AtanParam));
}

int64_t FixedMath::FixAsin(int64_t y) {
    if (y < -One || y > One) {
        return y >= 1 ? PiOver2 : -PiOver2;
    }
    return FixAtan2(y, FixSinToCos(y));
}

int64_t FixedMath::FixAcos(int64_t x) {
    if (x < -One || x > One) {
        return x < 0 ? Pi : 0;
    }
    return FixAtan2(FixSinToCos(x), x);
}

}  // namespace wendle
