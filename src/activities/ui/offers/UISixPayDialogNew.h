// The six-pay offer's arrival pop-up.
#pragma once

#include "ui/framework/SingleInstanceUI.h"

namespace wendle {

/// The six-pay offer's arrival pop-up. So far it is its frame only: it opens on its layer and is reached through
/// `Instance`; its content comes with its feature.
class UISixPayDialogNew : public SingleInstanceUI<UISixPayDialogNew> {
public:
    static constexpr const char* kResKey = "Assets/ArtResources/Prefabs/UI/Activity/UISixPayDialogNew";  ///< layout

    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::DIALOGUE_WINDOW; }

    /// Registers the class with the dialog registry (once).
    static void RegisterClass();
};

}  // namespace wendle
