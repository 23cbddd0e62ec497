// The alliance war's multi-tab store: the exchange store on a layer and layout of its own.
#pragma once

#include "base/dialogs/UIMultiStoreDialog.h"

namespace wendle {

/// Opened by a feature jump (the war's store feature) by class name; its tabs are chosen as in the base.
class UIMultiStoreDialogUnionWar : public UIMultiStoreDialog {
public:
    static constexpr const char* kResKey = "AllianceWar/UIMultiStoreDialogUnionWar";  ///< layout

    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::FREE_UI; }

    /// Registers the class with the dialog registry (once), with the store's widgets.
    static void RegisterClass();
};

}  // namespace wendle
