// The pop-up of a player level reached.
#pragma once

#include "ui/framework/SingleInstanceUI.h"

namespace wendle {

/// The pop-up of a player level reached. So far it is its frame only: it opens on its layer and is reached through
/// `Instance`; its content comes with its feature.
class UIPopupLevelUp : public SingleInstanceUI<UIPopupLevelUp> {
public:
    static constexpr const char* kResKey = "Assets/ArtResources/Prefabs/UI/HallMain/UIPopupLevelUp";  ///< layout

    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::MESSAGE_BOX; }

    /// Registers the class with the dialog registry (once).
    static void RegisterClass();
};

}  // namespace wendle
