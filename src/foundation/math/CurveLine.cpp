// CurveLine: conversion from and to engine curves, and evaluation.
#include "foundation/math/CurveLine.h"

#include "foundation/math/FixedMath.h"

namespace wendle {

CurveFrame CurveFrame::FromKeyFrame(const eng::Keyframe& key) {
    CurveFrame f;
    f.Time = FixedMath::FloatToFix(key.time);
    f.Value = FixedMath::FloatToFix(key.value);
    f.InTangent = FixedMath::FloatToFix(key.inTangent);
    f.OutTangent = FixedMath::FloatToFix(key.outTangent);
    f.TargentMode = key.tangentMode;
    return f;
}

eng::Keyframe CurveFrame::ToKeyFrame() const {
    // Narrowing to float can drop low digits of large raw values, so a frame may not survive the
    // round trip through FromKeyFrame unchanged.
    eng::Keyframe key(FixedMath::FixToFloat(Time), FixedMath::FixToFloat(Value), FixedMath::FixToFloat(InTangent),
                      FixedMath::FixToFloat(OutTangent));
    key.tangentMode = TargentMode;
    return key;
}

void CurveLine::CopyFromAnimationCurve(const eng::AnimationCurve& curve) {
    const std::vector<eng::Keyframe>& keys = curve.Keys();
    // A curve without keys leaves Frames empty, which Evaluate answers with 0.
    Frames.resize(keys.size());
    for (size_t i = 0; i < keys.size(); ++i) {
        Frames[i] = CurveFrame::FromKeyFrame(keys[i]);
    }
}

eng::AnimationCurve CurveLine::ToAnimationCurve() const {
    std::vector<eng::Keyframe> keys;
    keys.reserve(Frames.size());
    for (const CurveFrame& f : Frames) {
        keys.push_back(f.ToKeyFrame());
    }
    return eng::AnimationCurve(std::move(keys));
}

int64_t CurveLine::Evaluate(int64_t t) const {
    using wrapping::Add;
    using wrapping::Mul;
    using wrapping::Sub;
    if (Frames.empty()) {
        return 0;
    }
    if (t <= Frames[0].Time) {
        return Frames[0].Value;
    }
    size_t i = 1;
    // Stops at the first frame at or after t. With times 0, 5, 5, 9, t = 5 takes the earlier equal
    // frame, while a t just above 5 blends from the later one, so equal times make a step.
    while (i < Frames.size() && Frames[i].Time < t) {
        ++i;
    }
    if (i == Frames.size()) {
        return Frames.back().Value;
    }
    const CurveFrame& k1 = Frames[i];
    if (k1.Time == t) {
        return k1.Value;
    }
    // Frame i - 1 lies strictly before t and frame i strictly after it, so the segment has a
    // length to divide by.
    const CurveFrame& k0 = Frames[i - 1];
    const int64_t dt = Sub(k1.Time, k0.Time);
    // Keys at 1,000,000 and 3,000,000 with t = 1,500,000 give s = 250,000, s2 = 62,500 and s3 =
    // 15,625, hence h00 = 843,750, h10 = 140,625, h11 = -46,875 and h01 = 156,250.
    const int64_t s = FixedMath::FixDiv(Sub(t, k0.Time), dt);
    // Slopes are per unit of time; multiplying by dt rescales them to s, which covers the segment
    // from 0 to One.
    const int64_t m0 = FixedMath::FixMul(k0.OutTangent, dt);
    const int64_t m1 = FixedMath::FixMul(k1.InTangent, dt);
    const int64_t s2 = FixedMath::FixMul(s, s);
    const int64_t s3 = FixedMath::FixMul(s2, s);
    const int64_t two = 2;
    const int64_t three = 3;
    // The four Hermite basis weights, each applied with its own truncating product.
    const int64_t h00 = Add(Sub(Mul(two, s3), Mul(three, s2)), FixedMath::One);
    const int64_t h10 = Add(Sub(s, Mul(two, s2)), s3);
    const int64_t h11 = Sub(s3, s2);
    const int64_t h01 = Sub(Mul(three, s2), Mul(two, s3));
    return Add(Add(Add(FixedMath::FixMul(h00, k0.Value), FixedMath::FixMul(h10, m0)), FixedMath::FixMul(h11, m1)),
               FixedMath::FixMul(h01, k1.Value));
}

}  // namespace wendle
