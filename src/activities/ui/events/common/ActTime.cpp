// The time window of an event's activity config.
#include "activities/ui/events/common/ActTime.h"

#include <algorithm>
#include <limits>

#include "config/tables/JCActivity.gen.h"
#include "util/time/UtilityTime.h"

namespace wendle {
namespace {

// Turns an activity's start in seconds and its lengths in minutes into end times and time left.
constexpr int64_t kMinute = 60;

}  // namespace

int64_t ActTime::EndTime(const JCActivityData& config) {
    return config.startTime + static_cast<int64_t>(config.durationTime) * kMinute;
}

int64_t ActTime::ShowEndTime(const JCActivityData& config) {
    // With startTime 1000, durationTime 60 and delayEndTime 30, this gives 1000 + 90 × 60 = 6400,
    // while EndTime gives 4600.
    return config.startTime +
           (static_cast<int64_t>(config.durationTime) + static_cast<int64_t>(config.delayEndTime)) * kMinute;
}

int64_t ActTime::Remaining(const JCActivityData& config, bool withTail) {
    return (withTail ? ShowEndTime(config) : EndTime(config)) - Utility::GetServerTime();
}

int32_t ActTime::RemainingShown(const JCActivityData& config, bool withTail) {
    // Clamping has to precede the narrowing cast; 400 seconds past the end, Remaining is -400 and
    // this yields 0.
    const int64_t left = std::clamp<int64_t>(Remaining(config, withTail), 0, std::numeric_limits<int32_t>::max());
    return static_cast<int32_t>(left);
}

}  // namespace wendle
