// An island marker of the sea map: what the island is and the battle its fight button asks for.
#pragma once

#include <string>

#include "battle/ui/seamap/SeaUnitInfoData.h"
#include "battle/world/BattleTypes.h"
#include "engine/scene/Component.h"

namespace wendle {

/// `SeaPlayerInfoItem`: the marker of an island the player can act on (own, search, player, AI, activity).
class SeaPlayerInfoItem : public eng::Component {
public:
    /// The battle mode the button bar's attack asks for.
    EBattleGroupType battleGroupType = EBattleGroupType::None;
    /// The marker's data, made with it and kept.
    SeaUnitInfoData data;
    /// The marker's display name; the attack copies it to `SeaMapMgr.selectAIUnitName`.
    std::string selectAIName;
};

}  // namespace wendle
