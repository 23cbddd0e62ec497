// The result screen of a finished battle.
#pragma once

#include "ui/framework/SingleInstanceUI.h"

namespace wendle {

/// The result screen of a finished battle; the payload of its context is the battle result (`CJsonBattleResult`). So
/// far it is its frame only: it opens on its layer and is reached through `Instance`; its content comes with its
/// feature.
class UIBattleEndResult : public SingleInstanceUI<UIBattleEndResult> {
public:
    static constexpr const char* kResKey = "Assets/ArtResources/Prefabs/UI/Battle/UIBattleEndResult";  ///< layout

    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::MAIN_FACE; }

    /// Registers the class with the dialog registry (once).
    static void RegisterClass();
};

}  // namespace wendle
