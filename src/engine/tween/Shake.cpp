// Shakes.
#include "engine/tween/Shake.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/RandomSource.h"

namespace eng {

// Builds a list of offsets that swing from side to side and end at zero, then moves a value
// through them. The tween reads its start value and draws the offsets at startup; each update
// interpolates between two neighbouring offsets and writes start plus offset. Offsets are never
// added to the current value, so they do not pile up.
std::vector<Vector3> MakeShakePoints(float duration, const ShakeSettings& s) {
    constexpr float kDeg = 0.017453292f;
    const float raw =
        static_cast<float>(std::max(0, s.vibrato)) * (std::isfinite(duration) ? std::max(0.0f, duration) : 0);
    const int n = std::clamp(static_cast<int>(raw), 2, 10000);  // bounded: a layout may ask for anything
    const float randomness = std::clamp(s.randomness, 0.0f, 180.0f);
    RandomSource* rnd = Engine::Current() ? &RandomSource::Current() : nullptr;
    auto draw = [&](float lo, float hi) {
        if (!rnd) {
            // With no engine the midpoint is used: the angle starts at 180 and turns by exactly
            // 180, a plain swing along x.
            return (lo + hi) * 0.5f;
        }
        // Drawn as whole hundredths, so angles have steps of 0.01 degrees.
        const int a = static_cast<int>(lo * 100), b = static_cast<int>(hi * 100) + 1;
        return static_cast<float>(rnd->Range(a, b)) / 100.0f;
    };
    std::vector<Vector3> pts(static_cast<size_t>(n));
    float angle = draw(0, 360);
    for (int i = 0; i < n - 1; ++i) {
        if (i > 0) {
            // Turns back the way it came, give or take the randomness.
            angle = angle - 180 + draw(-randomness, randomness);
        }
        // With 5 points the first four are scaled by 1, 0.75, 0.5 and 0.25.
        const float k = s.fadeOut ? static_cast<float>(n - 1 - i) / static_cast<float>(n - 1) : 1.0f;
        Vector3 p{std::cos(angle * kDeg) * s.strength.x * k, std::sin(angle * kDeg) * s.strength.y * k,
                  std::sin(angle * kDeg * 0.5f) * s.strength.z * k};
        if (s.snapping) {
            p = {std::round(p.x), std::round(p.y), std::round(p.z)};
        }
        pts[static_cast<size_t>(i)] = p;
    }
    pts.back() = {};  // the shake ends where it began
    return pts;
}

ShakeTweener::ShakeTweener(TweenManager& manager, Getter getter, Setter setter, float duration, const ShakeSettings& s)
    : Tween(manager, duration), getter_(std::move(getter)), setter_(std::move(setter)), settings_(s) {
    // Linear, so each leg lasts equally long unless another ease is set.
    SetEase(Ease::Linear);
}

void ShakeTweener::OnStartup() {
    start_ = getter_ ? getter_() : Vector3{};
    points_ = MakeShakePoints(duration_, settings_);
}

void ShakeTweener::Apply(float eased, int, float) {
    if (!setter_ || points_.empty()) {
        return;
    }
    // From the start to the first point, then point to point; each leg takes an equal share.
    const float legs = static_cast<float>(points_.size());
    const float f = std::clamp(eased, 0.0f, 1.0f) * legs;
    // With 5 points, eased 0.5 gives f = 2.5: halfway from points 1 to 2. At eased 1, f is 5, and
    // the limit keeps the index at 4 with fraction 1, landing exactly on the zero offset.
    const size_t leg = std::min(points_.size() - 1, static_cast<size_t>(f));
    const Vector3 from = leg == 0 ? Vector3{} : points_[leg - 1];
    const Vector3 to = points_[leg];
    Vector3 off = Vector3::LerpUnclamped(from, to, f - static_cast<float>(leg));
    // Rounded again, since interpolating between whole offsets gives fractions.
    if (settings_.snapping) {
        off = {std::round(off.x), std::round(off.y), std::round(off.z)};
    }
    setter_(start_ + off);
}

}  // namespace eng
