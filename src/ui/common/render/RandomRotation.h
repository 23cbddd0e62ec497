// Gives its object a random turn about the z axis each time it is enabled.
#pragma once

#include "engine/scene/Component.h"

namespace wendle {

/// On every enabling sets the local rotation to a whole number of degrees about z, drawn
/// uniformly from 0 .. 359 (the engine's random source).
class RandomRotation : public eng::Component {
protected:
    void OnEnable() override;
};

}  // namespace wendle
