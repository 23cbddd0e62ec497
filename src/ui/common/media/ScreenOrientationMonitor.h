// The scene singleton that tells listeners when the screen is turned.
#pragma once

#include "engine/app/Screen.h"
#include "engine/core/UiEvent.h"
#include "foundation/design/AutoCreateSingletonAttribute.h"
#include "foundation/design/MonoSingleton.h"

namespace wendle {

/// Made on first use under "Boot" and kept for the rest of the process. Each late frame it
/// compares the screen's orientation with the one it saw last; on a change it stores the new
/// one and then calls every listener once, in that frame.
class ScreenOrientationMonitor : public MonoSingleton<ScreenOrientationMonitor>, public AutoCreateSingletonAttribute {
public:
    /// Listeners of a change. Components add and remove their own handler (removal is by
    /// identity: the same method on the same object); a listener may remove itself while it runs.
    eng::UiEvent<> OrientationChangeCallback;

    /// The orientation last seen: auto-rotation until `Initialize` records the screen's.
    eng::ScreenOrientation _curOrientation = eng::ScreenOrientation::AutoRotation;

    /// Records the current orientation.
    void Initialize() override;

protected:
    void LateUpdate() override;
};

}  // namespace wendle
