// One reward tab of the campaign reward preview: its stage (or the overall reward) and its reward group.
#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace wendle {

struct JCRankRewardData;

/// A plain object kept by the reward preview per tab key for the dialog object's life.
class CampaignRankRewardData {
public:
    /// The tiers of the reward group; empty when the group is missing.
    [[nodiscard]] std::span<const JCRankRewardData> rewards() const;
    /// The same rule as the ranking tab's name.
    [[nodiscard]] std::string Name() const;

    int32_t tabType = -1;       ///< 0-based stage index, or the overall key 999
    int32_t rankRewardID = -1;  ///< the reward group
};

}  // namespace wendle
