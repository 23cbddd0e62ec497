// A shake: the value jumps between random offsets around its start and comes back to it.
#pragma once

#include <functional>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/tween/Tween.h"

namespace eng {

/// How a shake moves.
struct ShakeSettings {
    Vector3 strength{1, 1, 0};  ///< largest offset per axis
    int vibrato = 10;           ///< direction changes per second
    float randomness = 90;      ///< degrees a new direction may stray from the opposite of the last (0..180)
    bool snapping = false;      ///< offsets rounded to whole units
    bool fadeOut = true;        ///< offsets shrink to nothing towards the end
};

/// Offsets for a shake of `duration` seconds: vibrato x duration points (at least 2), the last
/// one zero, drawn from the engine's random source (so a seeded engine shakes the same way).
[[nodiscard]] std::vector<Vector3> MakeShakePoints(float duration, const ShakeSettings& s);

/// Moves a vector through shake points around its start (read when the shake starts) and back.
class ShakeTweener final : public Tween {
public:
    using Getter = std::function<Vector3()>;
    using Setter = std::function<void(const Vector3&)>;

    ShakeTweener(TweenManager& manager, Getter getter, Setter setter, float duration, const ShakeSettings& s);
    [[nodiscard]] const std::vector<Vector3>& points() const { return points_; }

protected:
    void OnStartup() override;
    void Apply(float eased, int loop, float pos) override;

private:
    Getter getter_;
    Setter setter_;
    ShakeSettings settings_;
    std::vector<Vector3> points_;
    Vector3 start_;
};

}  // namespace eng
