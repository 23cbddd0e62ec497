// The month card's arrival pop-up.
#pragma once

#include "ui/framework/SingleInstanceUI.h"

namespace wendle {

/// The month card's arrival pop-up. So far it is its frame only: it opens on its layer and is reached through
/// `Instance`; its content comes with its feature.
class UIFaceMonthCard : public SingleInstanceUI<UIFaceMonthCard> {
public:
    static constexpr const char* kResKey = "Assets/ArtResources/Prefabs/UI/Charge/UIFaceMonthCard";  ///< layout

    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::DIALOGUE_WINDOW; }

    /// Registers the class with the dialog registry (once).
    static void RegisterClass();
};

}  // namespace wendle
