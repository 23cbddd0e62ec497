// Keeping the sound manager's listener where this object is.
#pragma once

#include "engine/scene/Component.h"

namespace wendle {

/// Each frame copies its scene object's world position and rotation to the sound manager's
/// listener node, when there is one.
class AudioListenerCtrl final : public eng::Component {
protected:
    void Update() override;
};

}  // namespace wendle
