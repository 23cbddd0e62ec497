// The shared confirmation dialog: a title, a text and zero, one or two buttons.
#pragma once

#include "ui/framework/ConfirmationDialog.h"

namespace wendle {

/// The confirmation dialog that features open to ask the player something, with the prepared
/// variants for missing credits and tickets, the month-card offer and the support entry.
class UIPopupDialog final : public ConfirmationDialog<UIPopupDialog> {
public:
    static constexpr const char* kResKey = "Assets/ArtResources/Prefabs/UI/Common/UIPopupDialog";  ///< layout

    /// Registers the class with the dialog registry (once).
    static void RegisterClass();
};

extern template class ConfirmationDialog<UIPopupDialog>;

}  // namespace wendle
