// The screen over a battle playback.
#pragma once

#include "ui/framework/SingleInstanceUI.h"

namespace wendle {

/// The screen over a battle playback. So far it is its frame only: it opens on its layer and is reached through
/// `Instance`; its content comes with its feature.
class UIBattleReplay : public SingleInstanceUI<UIBattleReplay> {
public:
    static constexpr const char* kResKey = "Assets/ArtResources/Prefabs/UI/Battle/UIBattleReplay";  ///< layout

    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::MAIN_WINDOW; }

    /// Registers the class with the dialog registry (once).
    static void RegisterClass();
};

}  // namespace wendle
