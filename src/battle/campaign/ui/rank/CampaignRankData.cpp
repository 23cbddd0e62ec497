// One ranking tab of the campaign ranking dialog.
#include "battle/campaign/ui/rank/CampaignRankData.h"

#include "net/records/HeroRecords.gen.h"
#include "player/SelfPlayerInfo.h"
#include "ui/common/localization/Localization.h"

namespace wendle {

// Resolves the player's own entry and the title of a ranking tab. Only a found entry is cached, so
// a miss searches again on the next call; Clear drops the entry together with the list it came
// from.
std::shared_ptr<CJsonPlayerBase> CampaignRankData::ownerRank() {
    if (_ownerRank) {
        return _ownerRank;
    }
    for (const auto& player : rankPlayer) {
        if (player && SelfPlayerInfo::Instance()->IsSelfWithPlayerID(player->playerId)) {
            _ownerRank = player;
            break;
        }
    }
    return _ownerRank;
}

std::string CampaignRankData::Name() const {
    // `tabType` counts from 0, so tab 0 passes 1 to the text.
    return tabType == kAllTab ? Localization::GetText("campaign_text_21")
                              : Localization::GetText("campaign_text_7", tabType + 1);
}

void CampaignRankData::Clear() {
    _ownerRank = nullptr;
    rankPlayer.clear();
}

}  // namespace wendle
