// The fight guide's step dialog.
#pragma once

#include "ui/framework/CGameUI.h"

namespace wendle {

/// The dialog that leads the player through the fight guide. So far it is its frame only: it opens in the
/// free layer; its steps come with the step guides.
class UIGuideFight : public CGameUI {
public:
    static constexpr const char* kResKey = "Assets/ArtResources/Prefabs/UI/Guide/UIGuideFight";  ///< layout

    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::FREE_UI; }
    /// Registers the class with the dialog registry (once).
    static void RegisterClass();
};

}  // namespace wendle
