// A scene component that destroys its object after a time.
#pragma once

#include "engine/scene/Component.h"

namespace wendle {

/// Destroys its scene object `life` seconds of game time after it starts; a `life` of 0 means 5.
class AutoDestroyByTime final : public eng::Component {
public:
    float life = 0;  ///< seconds

protected:
    void Start() override;
    void Update() override;

private:
    double elapsed_ = 0;
    bool destroying_ = false;
};

}  // namespace wendle
