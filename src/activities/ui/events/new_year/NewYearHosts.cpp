// What the new-year page hosts share: the activity look-up and the countdown text.
#include "activities/ui/events/new_year/NewYearHosts.h"

#include <algorithm>
#include <cstdint>

#include "activities/ActivityMgr.h"
#include "engine/ui/Text.h"
#include "util/time/UtilityCountdown.h"
#include "util/time/UtilityTime.h"

namespace wendle::new_year_hosts {

std::optional<JCActivityData> LastOfType(int32_t activity, int32_t type) {
    const JCActivityData* found = nullptr;
    for (const JCActivityData* c : ActivityMgr::Instance()->GetConfigsFromType(activity)) {
        if (c && c->ActivityType() == type) {
            found = c;
        }
    }
    return found ? std::optional<JCActivityData>(*found) : std::nullopt;
}

bool ShowTimeLeft(const JCActivityData* config, eng::Text* timer) {
    if (!config) {
        return false;
    }
    // In 64 bits: a start in seconds plus a duration in minutes can pass the 32-bit range.
    const int64_t left = static_cast<int64_t>(config->startTime) + static_cast<int64_t>(config->durationTime) * 60 -
                         Utility::GetServerTime();
    if (left < 1) {
        return false;
    }
    if (timer) {
        timer->SetText(Utility::ToDHM(static_cast<int32_t>(std::min<int64_t>(left, INT32_MAX))));
    }
    return true;
}

}  // namespace wendle::new_year_hosts
