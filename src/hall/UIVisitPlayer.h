// The header shown while the player looks at another player's base.
#pragma once

#include <memory>

#include "engine/routine/Routine.h"
#include "ui/framework/SingleInstanceUI.h"

namespace wendle {

struct CJsonPlayer;

/// The header shown while the player looks at another player's base; the payload of its context is the visited
/// player's record. So far it is its frame only: it opens on its layer and is reached through `Instance`; its
/// content comes with its feature.
class UIVisitPlayer : public SingleInstanceUI<UIVisitPlayer> {
public:
    static constexpr const char* kResKey = "Assets/ArtResources/Prefabs/UI/Visit/UIVisitPlayer";  ///< layout

    /// Opens the header for `player` behind the waiting screen and ends one frame after it was seen to exist, so
    /// that what follows runs over a complete screen.
    [[nodiscard]] static eng::Routine ShowVisitPlayer(std::shared_ptr<CJsonPlayer> player);

    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::MAIN_FACE; }

    /// Registers the class with the dialog registry (once).
    static void RegisterClass();
};

}  // namespace wendle
