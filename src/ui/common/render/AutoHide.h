// Deactivates its object a fixed time after it was enabled.
#pragma once

#include "engine/scene/Component.h"

namespace wendle {

/// Every enabling schedules the hiding `HideDelay` seconds of game time ahead (cancelling one
/// still pending); disabling cancels it, so an enabling after a disabling waits a full delay.
class AutoHide : public eng::Component {
public:
    // ---- layout fields ----
    float HideDelay = 1;  ///< seconds from enabling to the hiding

    /// Deactivates the object.
    void DoHide();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace wendle
