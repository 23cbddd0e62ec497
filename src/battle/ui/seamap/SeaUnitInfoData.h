// The data a sea-map marker shows: its layout entry, its player or AI record and its kind.
#pragma once

#include <cstdint>
#include <memory>

#include "battle/AutoCreateSaveData.gen.h"
#include "battle/ui/seamap/PlayerInfoDefine.h"
#include "net/records/HeroRecords.gen.h"

namespace wendle {

/// The activity kinds (the activities' manager holds the named values).
enum class EActivityType : int32_t;

/// `SeaUnitInfoData`: made with each marker and kept; the sea map fills it on every placement.
struct SeaUnitInfoData {
    GridData gridData;                                  ///< the layout entry anchoring a player or AI marker
    std::shared_ptr<CJsonPlayerBattle> JsonData;        ///< the player or AI on the island; may be null
    PlayerInfoDefine _infoType = PlayerInfoDefine::My;  ///< the marker's kind
    EActivityType _activityType{};                      ///< the activity of an activity marker
};

}  // namespace wendle
