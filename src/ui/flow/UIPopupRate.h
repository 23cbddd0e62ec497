// The pop-up that asks the player to rate the game.
#pragma once

#include "ui/framework/SingleInstanceUI.h"

namespace wendle {

/// The pop-up that asks the player to rate the game. So far it is its frame only: it opens on its layer and is reached
/// through `Instance`; its content comes with its feature.
class UIPopupRate : public SingleInstanceUI<UIPopupRate> {
public:
    static constexpr const char* kResKey = "Assets/ArtResources/Prefabs/UI/Popup/UIPopupRate";  ///< layout

    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::MESSAGE_BOX; }

    /// Registers the class with the dialog registry (once).
    static void RegisterClass();
};

}  // namespace wendle
