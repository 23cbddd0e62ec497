// The day rule of the six-pay hero offer's daily gift: which of its three days is claimable, claimed or not yet.
#pragma once

#include <cstdint>

#include "ui/shared/BPAwardCellView.h"

namespace wendle {

/// What the day rule reads of a tier and its gift stack in the bag.
struct SixPayGift {
    bool bought = false;          ///< the tier's "charge_{0}" variable is above 0
    bool hasStack = false;        ///< the bag holds a stack of the gift item
    bool hasData = false;         ///< the stack's item data exists
    int32_t receiveTimes = 0;     ///< `ReceiveTimes`: days claimed so far
    int64_t lastReceiveTime = 0;  ///< `LastReceiveTime`, Unix seconds
    int64_t createdAtTime = 0;    ///< `CreatedAtTime`, Unix seconds (the purchase)
};

/// The gift's day rule, on the device's local calendar.
class SixPayDays {
public:
    using AwardStatus = BPAwardCellView::AwardStatus;
    static constexpr int32_t kDays = 3;  ///< days of the gift

    /// `GiftCanReward`: the state of day `day` (1 to 3) at `now`; a state outside the rule logs an error.
    [[nodiscard]] static AwardStatus GiftCanReward(const SixPayGift& gift, int32_t day, int64_t now);
    /// `CanReward`: today's claim is allowed: item data, at most two days taken, none taken today, the tier bought.
    [[nodiscard]] static bool CanReward(const SixPayGift& gift, int64_t now);
    /// The local midnight that begins the calendar day `day - 1` days after the creation's, in 64 bits.
    [[nodiscard]] static int64_t UnlockTime(int64_t createdAtTime, int32_t day);

private:
    /// `CanRewardOrNot`: `Unsigned` before the day's unlock or after a claim today, else `Signed`.
    [[nodiscard]] static AwardStatus CanRewardOrNot(const SixPayGift& gift, int32_t day, int64_t now);
};

}  // namespace wendle
