// The alliance war battle screen's chat window: the hall's chat on a layer and layout of its own.
#pragma once

#include "base/dialogs/chat/UIChat.h"

namespace wendle {

/// A dialog of its own type, so the dialog manager keeps it apart from the hall's chat window (its open state and
/// tab). Opened by type with tab 1, the alliance channel.
class UIChatGVG : public UIChat {
public:
    static constexpr const char* kResKey = "AllianceWar/UIChatGVG";  ///< layout

    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::FREE_UI; }

    /// Registers the class with the dialog registry (once), with the chat window's widgets.
    static void RegisterClass();
};

}  // namespace wendle
