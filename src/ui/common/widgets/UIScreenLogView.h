// The on-screen part of the screen log: runs its refresh every late frame and forwards its buttons.
#pragma once

#include "engine/scene/Component.h"

namespace wendle {

/// Sits on the root of the screen log's layout; it calls whatever instance exists, so it
/// never makes one.
class UIScreenLogView : public eng::Component {
public:
    /// Clear button.
    void OnClear();
    /// Pause button.
    void OnPauseResume();
    /// Close button.
    void OnClose();

protected:
    void LateUpdate() override;
};

}  // namespace wendle
