// The shared pop-ups' answers to the item look-ups: the hero-card pop-up.
#pragma once

#include "player/PlayerItemLookups.h"

namespace wendle {

/// The player layer's look-ups with the hero-card pop-up of this library; the client installs
/// this one (or one derived from it) at start-up.
class SharedItemLookups : public PlayerItemLookups {
public:
    /// Installs a new one.
    static void Install();

    /// Opens (or refreshes) the item pop-up's hero-card panel.
    void ShowHeroCardDesc(eng::Vector3 worldPos, const std::shared_ptr<HeroCardModel>& data) override;
};

}  // namespace wendle
