// One reward tab of the campaign reward preview.
#include "battle/campaign/ui/rank/CampaignRankRewardData.h"

#include "battle/campaign/ui/rank/CampaignRankData.h"
#include "config/JCManager.h"
#include "config/tables/JCShop.gen.h"

namespace wendle {

// Turns a reward tab's keys into its tiers, read from the config on each call, and its title.
std::span<const JCRankRewardData> CampaignRankRewardData::rewards() const {
    const auto table = JCManager::Instance()->GetConfig<JCRankReward>();
    return table ? table->GetRewardCfg(rankRewardID) : std::span<const JCRankRewardData>();
}

std::string CampaignRankRewardData::Name() const {
    // A temporary ranking tab carrying only `tabType` builds the name, since that is all Name
    // reads.
    CampaignRankData named;
    named.tabType = tabType;
    return named.Name();
}

}  // namespace wendle
