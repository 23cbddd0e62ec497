// A tween that carries a transform along a smooth curve through a list of points.
#pragma once

#include <span>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/tween/Tween.h"

namespace eng {

class Transform;

/// The points of a Catmull-Rom curve through `points`, `samplesPerSegment` steps per segment
/// between two neighbouring points: the first point, then each step's end, so the result holds
/// (n − 1) × samples + 1 points and passes exactly through every given point. The ends are
/// continued by mirroring their neighbour. Fewer than two points come back as they are; a
/// sample count below 1 counts as 1.
[[nodiscard]] std::vector<Vector3> CatmullRomSamples(std::span<const Vector3> points, int samplesPerSegment);

/// Moves a transform's world position along the sampled curve at an even speed along the
/// samples (the ease applies to the share of the curve's length). The curve is sampled once,
/// when the tween is made; its per-step callback (`OnUpdate`) runs after every move.
class PathTweener final : public Tween {
public:
    PathTweener(TweenManager& manager, Transform& target, std::span<const Vector3> points, float duration,
                int samplesPerSegment);

    /// The sampled curve.
    [[nodiscard]] const std::vector<Vector3>& Samples() const { return samples_; }
    /// Length of the sampled curve.
    [[nodiscard]] float PathLength() const { return length_; }
    /// The point at share `t` (clamped to 0 … 1) of the curve's length.
    [[nodiscard]] Vector3 PointAt(float t) const;

protected:
    void Apply(float eased, int loop, float pos) override;

private:
    Transform* target_;
    std::vector<Vector3> samples_;
    std::vector<float> lengths_;  // length of the curve up to each sample
    float length_ = 0;
};

/// Moves `t` along a Catmull-Rom curve through `points` (world positions, the first being the
/// start) in `duration` seconds, with 10 samples per segment unless told otherwise. The tween's
/// target is the transform, as with the other transform tweens.
PathTweener& DOPath(Transform& t, std::span<const Vector3> points, float duration, int samplesPerSegment = 10);

}  // namespace eng
