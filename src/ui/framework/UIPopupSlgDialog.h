// The world map's confirmation dialog: the shared one's behaviour with a layout and static
// state of its own.
#pragma once

#include "ui/framework/ConfirmationDialog.h"

namespace wendle {

/// The world map's confirmation dialog; it never overwrites the texts or the callback of the
/// shared `UIPopupDialog`, nor they its own.
class UIPopupSlgDialog final : public ConfirmationDialog<UIPopupSlgDialog> {
public:
    static constexpr const char* kResKey = "Assets/ArtResources/Prefabs/UI/Common/UIPopupSlgDialog";  ///< layout

    /// Registers the class with the dialog registry (once).
    static void RegisterClass();
};

extern template class ConfirmationDialog<UIPopupSlgDialog>;

}  // namespace wendle
