// One level line of a pass dialog: the level's config row and the statuses of its three tiers.
#pragma once

#include <array>
#include <memory>

#include "activities/UIBaseBattlePassData.h"
#include "config/tables/PassTables.gen.h"

namespace wendle {

/// One level line; every update of its pass replaces the statuses with those of the row's level.
struct OperationYRPassDataItemInfo {
    using AwardStatus = UIBaseBattlePassData::AwardStatus;

    std::shared_ptr<const JCCampaignBattlePassData> jCCampaignBattlePassData;  ///< the level's row
    /// Position i for tier i + 1; a new line has only its free tier open.
    std::array<AwardStatus, 3> statusList{AwardStatus::Unsigned, AwardStatus::Locked, AwardStatus::Locked};
};

}  // namespace wendle
