// The second notice dialog type, on the layout of the first.
#pragma once

#include "ui/framework/UINoticeDialog.h"

namespace wendle {

/// A notice dialog of its own type and registration on `UINoticeDialog`'s layout, so it is
/// managed apart from that one.
class UINoticeTopDialog final : public NoticeDialog<NoticeDialogTopData> {
public:
    static constexpr const char* kResKey = "Assets/ArtResources/Prefabs/UI/Common/UINoticeDialog";  ///< layout

    /// Registers the class with the dialog registry (once).
    static void RegisterClass();
};

}  // namespace wendle
