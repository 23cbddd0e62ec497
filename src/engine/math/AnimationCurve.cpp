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

bool AnimationCurve::RemoveKey(int32_t index) {
    if (index < 0 || index >= Length()) {
        return false;
    }
    keys_.erase(keys_.begin() + index);
    return true;
}

}  // namespace eng
