// The result screen of a hero-arena battle.
#pragma once

#include "ui/framework/SingleInstanceUI.h"

namespace wendle {

/// The result screen of a hero-arena battle; the payload of its context is the battle result (`CJsonBattleResult`). So
/// far it is its frame only: it opens on its layer and is reached through `Instance`; its content comes with its
/// feature.
class UIHeroArenaResult : public SingleInstanceUI<UIHeroArenaResult> {
public:
    static constexpr const char* kResKey = "Assets/ArtResources/Prefabs/UI/Battle/UIHeroArenaResult";  ///< layout

    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::MAIN_WINDOW; }

    /// Registers the class with the dialog registry (once).
    static void RegisterClass();
};

}  // namespace wendle
