// The turn-over of a store card: a quarter turn about the vertical axis, the faces swapped at the edge, and back.
#pragma once

#include <functional>

#include "engine/math/Quaternion.h"
#include "engine/routine/Routine.h"

namespace eng {
class Component;
class Transform;
}  // namespace eng

namespace wendle {

/// One card's flip: 0.25 s out to 90 degrees, the faces swapped, 0.25 s back, each half eased by
/// sin(clamp01(t / 0.25) * pi / 2). The busy flag holds for the whole turn; a request while it runs is refused, so
/// two turns never fight over the card's rotation.
class CardFlip {
public:
    static constexpr float kHalfSeconds = 0.25f;  ///< each half of the turn
    static constexpr float kAngle = 90;           ///< degrees of the outward half

    /// The eased share of a half at `t` seconds into it.
    [[nodiscard]] static float Ease(float t);
    /// Normalised linear interpolation from `a` to `b` at `t`, along the shorter arc.
    [[nodiscard]] static eng::Quaternion Nlerp(eng::Quaternion a, eng::Quaternion b, float t);

    /// Starts the turn of `target` as a routine of `host`; `swapFaces` runs at the edge. Refused (false) while a
    /// turn runs.
    bool Play(eng::Component& host, eng::Transform& target, std::function<void()> swapFaces);
    /// A turn is running.
    [[nodiscard]] bool Busy() const { return busy_; }
    /// The host's routines were stopped (its object went inactive): a running turn puts `target` back where it
    /// started and ends, so the card is neither left askew nor locked.
    void Abort(eng::Transform& target);

private:
    eng::Routine Run(eng::Transform* target, std::function<void()> swapFaces);

    bool busy_ = false;      ///< a turn is running
    eng::Quaternion start_;  ///< the rotation the running turn started from
};

}  // namespace wendle
