// Easing curves.
#include "engine/tween/Ease.h"

#include <cmath>

namespace eng {

// Maps a share of time to a share of change with one closed formula per curve. The ends are
// settled before the switch, so the formulas only have to hold strictly between 0 and 1. The
// overshoot s matters to the back curves alone.
float EaseValue(Ease ease, float t, float s) {
    constexpr float kPi = 3.14159265358979f;
    if (!(t > 0)) {
        return 0;  // NaN too
    }
    // Not just a shortcut: the exponential curves miss their ends slightly, InExpo being 2^-10,
    // about 0.001, at t = 0.
    if (t >= 1) {
        return 1;
    }
    // Time left; the Out curves are their In curves mirrored through it.
    const float u = 1 - t;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return 1 - std::cos(t * kPi / 2);
        case Ease::OutSine:
            return std::sin(t * kPi / 2);
        case Ease::InOutSine:
            return -(std::cos(kPi * t) - 1) / 2;
        case Ease::InQuad:
            return t * t;
        case Ease::Unset:
        case Ease::OutQuad:
            return 1 - u * u;
        case Ease::InOutQuad:
            // Each half is a scaled copy of the plain curve, and the two meet at 0.5. At t = 0.75,
            // u is 0.25 and the result 1 - 0.25 / 2 = 0.875.
            return t < 0.5f ? 2 * t * t : 1 - (2 * u) * (2 * u) / 2;
        case Ease::InCubic:
            return t * t * t;
        case Ease::OutCubic:
            return 1 - u * u * u;
        case Ease::InOutCubic:
            return t < 0.5f ? 4 * t * t * t : 1 - (2 * u) * (2 * u) * (2 * u) / 2;
        case Ease::InQuint:
            return t * t * t * t * t;
        case Ease::OutQuint:
            return 1 - u * u * u * u * u;
        case Ease::InOutQuint: {
            const float v = 2 * u;
            return t < 0.5f ? 16 * t * t * t * t * t : 1 - v * v * v * v * v / 2;
        }
        case Ease::InExpo:
            return std::pow(2.0f, 10 * t - 10);
        case Ease::OutExpo:
            return 1 - std::pow(2.0f, -10 * t);
        case Ease::InOutExpo:
            return t < 0.5f ? std::pow(2.0f, 20 * t - 10) / 2 : (2 - std::pow(2.0f, -20 * t + 10)) / 2;
        case Ease::InCirc:
            return 1 - std::sqrt(1 - t * t);
        case Ease::OutCirc:
            return std::sqrt(1 - u * u);
        case Ease::InOutCirc:
            return t < 0.5f ? (1 - std::sqrt(1 - 4 * t * t)) / 2 : (std::sqrt(1 - 4 * u * u) + 1) / 2;
        case Ease::InBack:
            // Negative until (s + 1) * t exceeds s: at t = 0.5 with the default overshoot it gives
            // about -0.088.
            return t * t * ((s + 1) * t - s);
        case Ease::OutBack: {
            const float v = t - 1;
            return v * v * ((s + 1) * v + s) + 1;
        }
        case Ease::InOutBack: {
            // Both halves give 0.5 at the middle whatever s2 is, since it cancels out at v = 1 and
            // v = -1.
            const float s2 = s * 1.525f;
            if (t < 0.5f) {
                const float v = 2 * t;
                return v * v * ((s2 + 1) * v - s2) / 2;
            }
            const float v = 2 * t - 2;
            return (v * v * ((s2 + 1) * v + s2) + 2) / 2;
        }
    }
    // Reached only by a value that is no enumerator; it moves linearly.
    return t;
}

}  // namespace eng
