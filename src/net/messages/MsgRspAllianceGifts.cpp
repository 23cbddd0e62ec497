// The display order of the alliance's member gifts.
#include <algorithm>

#include "net/messages/AllianceMessages.gen.h"
#include "net/records/AllianceRecords.gen.h"

namespace wendle {

using GiftList = std::vector<std::shared_ptr<CJsonAllianceGift>>;

GiftList MsgRspAllianceGifts::Data::GetShowGifts() const {
    GiftList shown;
    for (const auto& gift : gifts) {
        if (gift && gift->state != 3) {
            shown.push_back(gift);
        }
    }
    GiftSort(shown);
    return shown;
}

void MsgRspAllianceGifts::Data::GiftSort(GiftList& list) {
    GiftList open;
    GiftList drawn;
    GetStateList(0, list, open);
    GetStateList(1, list, drawn);
    // The whole 64-bit expirations are compared, and stably: a difference cut to 32 bits can
    // turn the order round and is no ordering std::sort may be given.
    const auto earlier = [](const auto& a, const auto& b) { return a->expiration < b->expiration; };
    std::stable_sort(open.begin(), open.end(), earlier);
    std::stable_sort(drawn.begin(), drawn.end(), earlier);
    list = std::move(open);
    list.insert(list.end(), drawn.begin(), drawn.end());
}

void MsgRspAllianceGifts::Data::GetStateList(int32_t state, const GiftList& list, GiftList& target) {
    for (const auto& gift : list) {
        if (gift && gift->state == state) {
            target.push_back(gift);
        }
    }
}

}  // namespace wendle
