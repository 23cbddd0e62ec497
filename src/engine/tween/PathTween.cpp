// Catmull-Rom sampling and the tween that follows the samples.
#include "engine/tween/PathTween.h"

#include <algorithm>
#include <memory>

#include "engine/scene/Transform.h"
#include "engine/tween/TweenManager.h"

namespace eng {

namespace {

// The uniform Catmull-Rom segment from p1 to p2 at t in [0, 1].
Vector3 CatmullRom(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float t) {
    // At t = 0 the sum reduces to p1 and at t = 1 to p2; p0 and p3 only bend the curve between
    // them.
    const float t2 = t * t;
    const float t3 = t2 * t;
    return (p1 * 2.0F + (p2 - p0) * t + (p0 * 2.0F - p1 * 5.0F + p2 * 4.0F - p3) * t2 +
            (p1 * 3.0F - p0 - p2 * 3.0F + p3) * t3) *
           0.5F;
}

}  // namespace

std::vector<Vector3> CatmullRomSamples(std::span<const Vector3> points, int samplesPerSegment) {
    std::vector<Vector3> out;
    if (points.size() < 2) {
        out.assign(points.begin(), points.end());
        return out;
    }
    const int steps = std::max(samplesPerSegment, 1);
    const size_t n = points.size();
    out.reserve((n - 1) * static_cast<size_t>(steps) + 1);
    out.push_back(points[0]);
    for (size_t i = 0; i + 1 < n; ++i) {
        const Vector3 p1 = points[i];
        const Vector3 p2 = points[i + 1];
        // The missing outer neighbour is the inner one reflected through the end point: p1 = (0,
        // 0, 0) and p2 = (2, 1, 0) give p0 = (-2, -1, 0). With just two points this makes the
        // segment a straight line.
        const Vector3 p0 = i > 0 ? points[i - 1] : p1 * 2.0F - p2;
        const Vector3 p3 = i + 2 < n ? points[i + 2] : p2 * 2.0F - p1;
        // Stops one step short because the segment's end is added separately; with a single step,
        // only the given points come out.
        for (int s = 1; s < steps; ++s) {
            out.push_back(CatmullRom(p0, p1, p2, p3, static_cast<float>(s) / static_cast<float>(steps)));
        }
        out.push_back(p2);  // exact, not the polynomial's rounding
    }
    return out;
}

PathTweener::PathTweener(TweenManager& manager, Transform& target, std::span<const Vector3> points, float duration,
                         int samplesPerSegment)
    : Tween(manager, duration), target_(&target), samples_(CatmullRomSamples(points, samplesPerSegment)) {
    // Running totals, one per sample, starting at 0 and never falling; PointAt's binary search
    // depends on that order.
    lengths_.reserve(samples_.size());
    float sum = 0;
    for (size_t i = 0; i < samples_.size(); ++i) {
        if (i > 0) {
            sum += Vector3::Distance(samples_[i - 1], samples_[i]);
        }
        lengths_.push_back(sum);
    }
    length_ = sum;
}

Vector3 PathTweener::PointAt(float t) const {
    if (samples_.empty()) {
        return {};
    }
    // Without length there is nothing to share out, so the start holds until the tween is
    // complete.
    if (samples_.size() == 1 || length_ <= 0) {
        return t >= 1 ? samples_.back() : samples_.front();
    }
    // Clamping means an ease that overshoots, such as a back curve, waits at the end of the path
    // instead of leaving it.
    const float want = std::clamp(t, 0.0F, 1.0F) * length_;
    // The first sample at or past the wanted length; the point lies on the step before it.
    const auto it = std::lower_bound(lengths_.begin(), lengths_.end(), want);
    if (it == lengths_.end()) {
        return samples_.back();
    }
    const size_t hi = static_cast<size_t>(it - lengths_.begin());
    if (hi == 0) {
        return samples_.front();
    }
    // With lengths 0, 3 and 5, t = 0.8 wants length 4, so hi is 2 and f is (4 - 3) / 2 = 0.5,
    // halfway along the last step.
    const float span = lengths_[hi] - lengths_[hi - 1];
    const float f = span > 0 ? (want - lengths_[hi - 1]) / span : 1.0F;
    return Vector3::LerpUnclamped(samples_[hi - 1], samples_[hi], f);
}

void PathTweener::Apply(float eased, int, float) {
    // The transform is held by raw pointer, so this check must come before any use of it.
    if (TargetGone()) {
        return;
    }
    target_->SetPosition(PointAt(eased));
}

PathTweener& DOPath(Transform& t, std::span<const Vector3> points, float duration, int samplesPerSegment) {
    // The manager takes ownership of the tween, and the caller gets a reference to it. The target
    // is registered together with the transform's life handle.
    auto& tw = TweenManager::Get().Add(
        std::make_unique<PathTweener>(TweenManager::Get(), t, points, duration, samplesPerSegment));
    tw.SetTarget(&t, t.Life());
    return tw;
}

}  // namespace eng
