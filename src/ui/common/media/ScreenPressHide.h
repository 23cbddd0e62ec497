// Hides its object at the first key, mouse button or touch.
#pragma once

#include "engine/scene/Component.h"

namespace wendle {

/// Each frame while its object is shown: when any key or mouse button is held or a finger is
/// on the screen, the object is deactivated (and stays so until something shows it again).
class ScreenPressHide : public eng::Component {
protected:
    void Update() override;
};

}  // namespace wendle
