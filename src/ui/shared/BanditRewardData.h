// The context payload of the gift-chest reward dialog: whether it offers the claim and which owned chest it shows.
#pragma once

#include <cstdint>

namespace wendle {

/// The reward dialog's input: the bag passes true and the chest's stack id; a preview passes false and 0.
struct BanditRewardData {
    bool showBtn = false;  ///< the claim button is shown
    int64_t propID = 0;    ///< the owned chest's stack id, 0 for a preview

    BanditRewardData() = default;
    BanditRewardData(bool show, int64_t id) : showBtn(show), propID(id) {}
};

}  // namespace wendle
