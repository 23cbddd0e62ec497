// The hero battle ground's window.
#pragma once

#include "ui/framework/SingleInstanceUI.h"

namespace wendle {

/// The hero battle ground's window. So far it is its frame only: it opens on its layer and is reached through
/// `Instance`; its content comes with its feature.
class UINewHeroBattle : public SingleInstanceUI<UINewHeroBattle> {
public:
    static constexpr const char* kResKey = "Assets/ArtResources/Prefabs/UI/HeroBattle/UINewHeroBattle";  ///< layout

    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::MAIN_WINDOW; }

    /// Registers the class with the dialog registry (once).
    static void RegisterClass();
};

}  // namespace wendle
