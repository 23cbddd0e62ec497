// The newbie operations' timing: the duration from the global constants and the bounded remaining seconds.
#include "activities/ui/events/newbie_operation/OperationTime.h"

#include <algorithm>
#include <limits>
#include <memory>

#include "config/JCManager.h"
#include "config/tables/JCNormal.gen.h"

namespace wendle {

// Reads an operation's length from the config and does the countdown arithmetic in 64 bits,
// narrowing to 32 only for display.
int32_t OperationDuration(size_t row) {
    JCManager* configs = JCManager::Instance();
    const std::shared_ptr<JCNormal> normal = configs ? configs->GetConfig<JCNormal>() : nullptr;
    if (!normal || normal->normal.newbieplayertarget.size() <= row ||
        normal->normal.newbieplayertarget[row].size() < 3) {
        return 0;
    }
    return normal->normal.newbieplayertarget[row][2];
}

// With start 1000, duration 600 and now 1300 the result is 300; at 1600 it is 0, and later it
// turns negative.
int64_t OperationRemainSeconds(int64_t start, int32_t duration, int64_t now) {
    constexpr int64_t kBound = int64_t{1} << 62;
    return int64_t{duration} + std::clamp(start, -kBound, kBound) - std::clamp(now, -kBound, kBound);
}

// A rest of -5 shows as 0, and 3000000000 shows as 2147483647.
int32_t OperationShownSeconds(int64_t remain) {
    return static_cast<int32_t>(std::clamp<int64_t>(remain, 0, std::numeric_limits<int32_t>::max()));
}

}  // namespace wendle
