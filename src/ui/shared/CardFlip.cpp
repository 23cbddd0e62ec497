// The turn-over of a store card.
#include "ui/shared/CardFlip.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/Engine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace wendle {

// Turns a card by blending its rotation from where it stands to a quarter turn and back. Play
// takes the busy flag and hands Run to the host as a routine. Run lowers the flag when the second
// half ends, while Abort does so for a routine that was stopped midway, using the rotation Run
// saved in start_.
float CardFlip::Ease(float t) {
    const float share = std::clamp(t / kHalfSeconds, 0.0f, 1.0f);
    return std::sin(share * std::numbers::pi_v<float> / 2);
}

eng::Quaternion CardFlip::Nlerp(eng::Quaternion a, eng::Quaternion b, float t) {
    const float dot = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    const float s = dot < 0 ? -1.0f : 1.0f;  // the shorter arc
    const eng::Quaternion q(a.x + (s * b.x - a.x) * t, a.y + (s * b.y - a.y) * t, a.z + (s * b.z - a.z) * t,
                            a.w + (s * b.w - a.w) * t);
    // Blending shortens the quaternion: halfway between two rotations 90 degrees apart its length
    // is about 0.92, so it is scaled back to 1.
    return q.Normalized();
}

bool CardFlip::Play(eng::Component& host, eng::Transform& target, std::function<void()> swapFaces) {
    if (busy_) {
        return false;
    }
    busy_ = true;
    host.StartRoutine(Run(&target, std::move(swapFaces)));
    return true;
}

void CardFlip::Abort(eng::Transform& target) {
    if (busy_) {
        target.SetLocalRotation(start_);
        busy_ = false;
    }
}

eng::Routine CardFlip::Run(eng::Transform* target, std::function<void()> swapFaces) {
    start_ = target->LocalRotation();
    const eng::Quaternion start = start_;
    const eng::Quaternion end = start * eng::Quaternion::Euler({0, kAngle, 0});
    float t = 0;
    while (t < kHalfSeconds) {
        t += static_cast<float>(eng::Time::deltaTime());
        // The last step may overshoot, say t = 0.27, but Ease clamps it to 1, so the half ends
        // exactly on `end`.
        target->SetLocalRotation(Nlerp(start, end, Ease(t)));
        co_await eng::NextFrame{};
    }
    if (swapFaces) {
        swapFaces();
    }
    t = 0;
    while (t < kHalfSeconds) {
        t += static_cast<float>(eng::Time::deltaTime());
        target->SetLocalRotation(Nlerp(end, start, Ease(t)));
        co_await eng::NextFrame{};
    }
    busy_ = false;
}

}  // namespace wendle
