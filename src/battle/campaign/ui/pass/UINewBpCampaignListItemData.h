// The data of one level row of the campaign pass: the level's configuration row and its three reward statuses.
#pragma once

#include <array>

#include "activities/UIBaseBattlePassData.h"
#include "config/tables/PassTables.gen.h"

namespace wendle {

struct UINewBpCampaignListItemData {
    JCCampaignBattlePassData cfg;                               ///< the level's row
    std::array<UIBaseBattlePassData::AwardStatus, 3> status{};  ///< normal, advance 1, advance 2
};

}  // namespace wendle
