// The keys of a curve, kept in time order.
#include "engine/math/AnimationCurve.h"

#include <algorithm>
#include <cmath>

namespace eng {
namespace {

// Time order with keys of no time (NaN) after all others, so sorting always sees a strict
// weak order whatever authored data holds.
bool Before(float a, float b) {
    if (std::isnan(a)) {
        return false;
    }
    return std::isnan(b) || a < b;
}

}  // namespace

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) { SetKeys(std::move(keys)); }

void AnimationCurve::SetKeys(std::vector<Keyframe> keys) {
    std::stable_sort(keys.begin(), keys.end(),
                     [](const Keyframe& a, const Keyframe& b) { return Before(a.time, b.time); });
    keys_ = std::move(keys);
}

int32_t AnimationCurve::AddKey(const Keyframe& key) {
    auto at = std::lower_bound(keys_.begin(), keys_.end(), key.time,
                               [](const Keyframe& k, float t) { return Before(k.time, t); });
    if (at != keys_.end() && at->time == key.time) {
        return -1;
    }
    at = keys_.insert(at, key);
    return static_cast<int32_t>(at - keys_.begin());
}

float AnimationCurve::Evaluate(float time) const {
    // Keys without a time sort last; they take no part.
    size_t n = keys_.size();
    while (n > 0 && std::isnan(keys_[n - 1].time)) {
        --n;
    }
    if (n == 0) {
        return 0;
    }
    if (std::isnan(time) || time <= keys_[0].time) {
        return keys_[0].value;
    }
    if (time >= keys_[n - 1].time) {
        return keys_[n - 1].value;
    }
    size_t i = 1;
    while (keys_[i].time < time) {
        ++i;
    }
    const Keyframe& k0 = keys_[i - 1];
    const Keyframe& k1 = keys_[i];
    if (k1.time == time) {
        return k1.value;
    }
    if (!std::isfinite(k0.outTangent) || !std::isfinite(k1.inTangent)) {
        return k0.value;
    }
    const float dt = k1.time - k0.time;
    const float s = (time - k0.time) / dt;
    const float s2 = s * s;
    const float s3 = s2 * s;
    const float h00 = 2 * s3 - 3 * s2 + 1;
    const float h10 = s3 - 2 * s2 + s;
    const float h01 = -2 * s3 + 3 * s2;
    const float h11 = s3 - s2;
    return h00 * k0.value + h10 * dt * k0.outTangent + h01 * k1.value + h11 * dt * k1.inTangent;
}

bool AnimationCurve::RemoveKey(int32_t index) {
    if (index < 0 || index >= Length()) {
        return false;
    }
    keys_.erase(keys_.begin() + index);
    return true;
}

}  // namespace eng
