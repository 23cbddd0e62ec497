// One queued request of the battle hero info panel: the placement and the hero's cards.
#pragma once

#include <memory>
#include <vector>

#include "events/catalog/BattleEvents.gen.h"

namespace wendle {

class HeroCardData;

/// A hero placement waiting for the hero info panel.
struct BattleHeroInfoCache {
    CEvent::BattleInputCmdEvt::OnPlaceUnitEvent evt;  ///< a copy of the placement
    std::vector<std::shared_ptr<HeroCardData>> list;  ///< the hero's cards
};

}  // namespace wendle
