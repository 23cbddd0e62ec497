// A component that keeps its object sliding left and right.
#pragma once

#include "engine/core/Life.h"
#include "engine/scene/Component.h"

namespace eng {
class Tween;
}

namespace wendle {

/// `MoveLoop`: slides the object's local x to -1.26, then to 1.0, and so on while enabled.
class MoveLoop final : public eng::Component {
public:
    static constexpr float kTarget1X = 1.0f;    ///< local x of the first target
    static constexpr float kTarget2X = -1.26f;  ///< local x of the second target

    eng::Ref<eng::Tween> tween;    ///< the running slide
    bool movingToTarget1 = false;  ///< the next slide goes to the first target
    float duration = 0.1f;         ///< seconds per slide

    /// Starts the next slide, whose end starts the one after.
    void MoveToNextTarget();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace wendle
