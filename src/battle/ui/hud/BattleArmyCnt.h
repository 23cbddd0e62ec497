// The battle HUD's army counter: the land and the air population counters.
#pragma once

#include "battle/ui/hud/BattlePopulationCnt.h"
#include "engine/core/Life.h"
#include "engine/scene/Component.h"

namespace wendle {

/// The land and the air population counters of the battle HUD; the HUD sets both.
class BattleArmyCnt : public eng::Component {
public:
    // ---- layout fields ----
    eng::Ref<BattlePopulationCnt> landCnt;  ///< land units
    eng::Ref<BattlePopulationCnt> airCnt;   ///< air units
};

}  // namespace wendle
