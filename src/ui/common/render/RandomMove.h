// Lets its object wander around its parent's origin, turning left and right at random.
#pragma once

#include "engine/scene/Component.h"

namespace eng {
class Transform;
}

namespace wendle {

/// Each frame drifts the object along its heading, pulled back toward the parent's origin in
/// proportion to its distance, and turns the heading by a random speed to the side chosen last.
/// It draws from the engine's random source, so a seeded run repeats exactly.
class RandomMove : public eng::Component {
public:
    // ---- layout fields ----
    float Speed = 1;              ///< movement speed, local units per second
    float Radius = 10;            ///< strength of the pull back to the origin: -0.3 / Radius per unit of distance
    float TurnRefreshMin = 0.3f;  ///< shortest time in seconds between two choices of turning side
    float TurnRefreshMax = 2;     ///< longest time in seconds between two choices of turning side
    float RotSpeed = 3;           ///< largest turning speed, radians per second
    bool FlipMode = false;        ///< mirror the object left or right instead of rotating it

    // ---- state ----
    eng::Transform* _trans = nullptr;  ///< the object's own transform (set on creation)
    float _angle = 0;                  ///< heading in radians, counter-clockwise from +x (random on creation)
    float _nextTurnTime = 0;           ///< seconds until the next choice of side
    bool _left = false;                ///< currently turning clockwise (heading decreasing)

protected:
    void Awake() override;
    void Update() override;
};

}  // namespace wendle
