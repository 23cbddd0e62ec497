// The day rule of the six-pay hero offer's daily gift.
#include "activities/ui/offers/SixPayDays.h"

#include <string>

#include "util/log/DebugLogger.h"
#include "util/time/DateTime.h"
#include "util/time/UtilityTime.h"

namespace wendle {

// Decides whether a gift day can be claimed, from calendar days counted from creation and from the
// receipts so far. Day 1 unlocks at the midnight that began the creation day, so a creation at
// 15:00 gives day 1 an offset of -54000 seconds and day 2 one of +32400.
int64_t SixPayDays::UnlockTime(int64_t createdAtTime, int32_t day) {
    const DateTime created = Utility::UtcToDateTime(createdAtTime, true);
    const DateTime midnight = created.Date().AddDays(day - 1);
    // Wall-clock seconds from the creation to that midnight, kept in 64 bits (the design cut them to 32).
    return createdAtTime + (midnight.Ticks() - created.Ticks()) / DateTime::TicksPerSecond;
}

SixPayDays::AwardStatus SixPayDays::CanRewardOrNot(const SixPayGift& gift, int32_t day, int64_t now) {
    // The unlock second itself still counts as locked, and a receipt earlier the same day blocks
    // every further day until tomorrow.
    if (UnlockTime(gift.createdAtTime, day) >= now ||
        (gift.lastReceiveTime > 0 && Utility::IsSameDay(now, gift.lastReceiveTime, true))) {
        return AwardStatus::Unsigned;
    }
    return AwardStatus::Signed;
}

SixPayDays::AwardStatus SixPayDays::GiftCanReward(const SixPayGift& gift, int32_t day, int64_t now) {
    if (!gift.hasStack) {
        return gift.bought ? AwardStatus::Rewarded : AwardStatus::Unsigned;
    }
    if (!gift.hasData) {
        DebugLogger::LogError("six-pay gift: a stack without item data");
        return AwardStatus::Rewarded;
    }
    const int32_t r = gift.receiveTimes;
    if (r == 3) {
        return AwardStatus::Rewarded;
    }
    if (r < 0 || r > 3 || day < 1 || (day > kDays && r != 0)) {
        DebugLogger::LogError("six-pay gift: day " + std::to_string(day) + " with " + std::to_string(r) +
                              " days received");
        return AwardStatus::Unsigned;
    }
    // Days are received in order, so with r = 1 day 1 is done while days 2 and 3 go on to the date
    // check.
    if (day <= r) {
        return AwardStatus::Rewarded;
    }
    return CanRewardOrNot(gift, day, now);
}

bool SixPayDays::CanReward(const SixPayGift& gift, int64_t now) {
    if (!gift.hasData || gift.receiveTimes > 2) {
        return false;
    }
    // A lastReceiveTime of 0 means no receipt yet and must not be compared as a date.
    if (gift.lastReceiveTime > 0 && Utility::IsSameDay(now, gift.lastReceiveTime, true)) {
        return false;
    }
    return gift.bought;
}

}  // namespace wendle
