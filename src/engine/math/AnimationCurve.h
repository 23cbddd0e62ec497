// A keyframed curve of single-precision values: the keys authored data carries, kept in time order.
#pragma once

#include <cstdint>
#include <vector>

namespace eng {

/// One key of a curve: where it sits, its value and the slopes on either side.
struct Keyframe {
    float time = 0;           ///< key time
    float value = 0;          ///< value at the key
    float inTangent = 0;      ///< slope arriving at the key
    float outTangent = 0;     ///< slope leaving the key
    int32_t tangentMode = 0;  ///< authoring tool's tangent mode number; carried, never interpreted

    constexpr Keyframe() = default;
    constexpr Keyframe(float t, float v, float in = 0, float out = 0)
        : time(t), value(v), inTangent(in), outTangent(out) {}

    [[nodiscard]] constexpr bool operator==(const Keyframe&) const = default;
};

/// The keys of a curve in ascending time order. `Evaluate` samples it in single precision for
/// presentation; the deterministic code samples its own fixed-point copy instead.
class AnimationCurve {
public:
    AnimationCurve() = default;
    /// A curve of `keys`, sorted by time (keys of equal time keep their order).
    explicit AnimationCurve(std::vector<Keyframe> keys);

    /// The keys in time order.
    [[nodiscard]] const std::vector<Keyframe>& Keys() const { return keys_; }
    /// Replaces every key; the new keys are sorted by time (equal times keep their order).
    void SetKeys(std::vector<Keyframe> keys);
    /// Number of keys.
    [[nodiscard]] int32_t Length() const { return static_cast<int32_t>(keys_.size()); }
    /// Inserts `key` at its place in time order and returns its index; -1, and no change, when a
    /// key of the same time exists already.
    int32_t AddKey(const Keyframe& key);
    /// Removes the key at `index`; an index outside the keys changes nothing and returns false.
    bool RemoveKey(int32_t index);

    /// The value at `time`: 0 without keys; the first or last key's value before the first or
    /// after the last key (and for a time that is not a number); else the cubic Hermite blend
    /// of the two keys around `time` with their tangents. A tangent that is not finite holds
    /// the earlier key's value up to the later key (a step). Keys without a time are ignored.
    [[nodiscard]] float Evaluate(float time) const;

private:
    std::vector<Keyframe> keys_;  // ascending time
};

}  // namespace eng
