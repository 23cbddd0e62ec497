// The rewards of a drawn alliance gift.
#include "net/messages/AllianceMessages.gen.h"
#include "net/records/AllianceRecords.gen.h"

namespace wendle {

// Joins the rewards of the gifts in state 1 with this id, in list order; null gifts are skipped,
// and no match gives an empty list.
std::vector<JCItemData> MsgRspAllianceGetGift::Data::GetReward(int64_t getGiftID) const {
    std::vector<JCItemData> rewards;
    for (const auto& gift : gifts) {
        if (gift && gift->state == 1 && gift->id == getGiftID) {
            rewards.insert(rewards.end(), gift->rewards.begin(), gift->rewards.end());
        }
    }
    return rewards;
}

}  // namespace wendle
