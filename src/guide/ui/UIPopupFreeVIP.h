// The pop-up of the free VIP reward at the tutorial's end.
#pragma once

#include "ui/framework/SingleInstanceUI.h"

namespace wendle {

/// The pop-up of the free VIP reward at the tutorial's end. So far it is its frame only: it opens on its layer and is
/// reached through `Instance`; its content comes with its feature.
class UIPopupFreeVIP : public SingleInstanceUI<UIPopupFreeVIP> {
public:
    static constexpr const char* kResKey = "Assets/ArtResources/Prefabs/UI/Guide/UIPopupFreeVIP";  ///< layout

    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::MESSAGE_BOX; }

    /// Registers the class with the dialog registry (once).
    static void RegisterClass();
};

}  // namespace wendle
