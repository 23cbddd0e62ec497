// CurveFrame and CurveLine: a keyframed curve in fixed-point values, sampled with cubic Hermite
// interpolation so that curves authored as engine animation curves evaluate deterministically.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/AnimationCurve.h"

namespace wendle {

/// One key of a fixed-point curve (raw values).
struct CurveFrame {
    int64_t Time = 0;         ///< key time
    int64_t Value = 0;        ///< value at the key
    int64_t InTangent = 0;    ///< slope arriving at the key
    int64_t OutTangent = 0;   ///< slope leaving the key
    int32_t TargentMode = 0;  ///< tangent mode number (sic), carried and never used by evaluation

    /// The fixed-point form of an engine key (FloatToFix of each value, the mode copied).
    [[nodiscard]] static CurveFrame FromKeyFrame(const eng::Keyframe& key);
    /// The engine key of this frame (FixToFloat of each value, with the mode).
    [[nodiscard]] eng::Keyframe ToKeyFrame() const;

    [[nodiscard]] constexpr bool operator==(const CurveFrame&) const = default;
};

/// A fixed-point curve: frames in ascending time order. No frames means the curve is missing.
class CurveLine {
public:
    std::vector<CurveFrame> Frames;  ///< keys in ascending Time order

    /// Frames become the fixed-point form of the curve's keys, in order.
    void CopyFromAnimationCurve(const eng::AnimationCurve& curve);
    /// A new engine curve holding ToKeyFrame of each frame, in order.
    [[nodiscard]] eng::AnimationCurve ToAnimationCurve() const;
    /// The value at time t: 0 without frames, the end values outside the frames, else the
    /// cubic Hermite blend of the two frames around t (tangent modes play no part).
    [[nodiscard]] int64_t Evaluate(int64_t t) const;
};

}  // namespace wendle
