// The hero-arena screen: line-up, ready and fight.
#pragma once

#include "battle/session/EHeroBattleGroundType.h"
#include "engine/math/Vector3.h"
#include "engine/routine/Routine.h"
#include "ui/framework/SingleInstanceUI.h"

namespace wendle {

/// The hero-arena screen. So far it is its frame only: it opens on its layer and is reached through `Instance`;
/// its content comes with its feature.
class UIHeroBattleGround : public SingleInstanceUI<UIHeroBattleGround> {
public:
    static constexpr const char* kResKey = "Assets/ArtResources/Prefabs/UI/Battle/UIHeroBattleGround";  ///< layout

    /// Opens the screen in the kind `type` (the payload of its context) and ends once it exists.
    [[nodiscard]] static eng::Routine OpenUI(EHeroBattleGroundType type);

    /// The world position of the close button; the zero vector, as the screen has none yet.
    [[nodiscard]] eng::Vector3 GetCloseButtonPos() const { return {}; }

    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::MAIN_WINDOW; }

    /// Registers the class with the dialog registry (once).
    static void RegisterClass();
};

}  // namespace wendle
