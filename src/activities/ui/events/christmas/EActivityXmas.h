// The kinds of the Christmas event's sub-activities, each shown by one page of the Christmas dialog.
#pragma once

#include <cstdint>

namespace wendle {

/// The `ActivityType` of a Christmas config (there is no 20023).
enum class EActivityXmas : int32_t {
    DailyTask = 20020,
    OtherTask = 20021,
    Fight = 20022,
    Store = 20024,
    Draw = 20025,
    Rank = 20026,
};

/// What the Christmas pages share.
struct Xmas {
    static constexpr int32_t kActivity = 3301;     ///< `EActivityType.Christmas`
    static constexpr int32_t kDrawTasks = 20122;   ///< `EGroupIDType.XmasDrawTask`
    static constexpr int32_t kFightGroup = 20022;  ///< the battle group and the rank-reward group
    static constexpr int32_t kRankType = 20;       ///< `ERankType.RANK_TYPE_CHRISTMAS`
    static constexpr int32_t kDailyShop = 20024;   ///< `EStoreGroupType.XmasDaily`
    static constexpr int32_t kLimitShop = 20027;   ///< `EStoreGroupType.XmasLimit`
};

}  // namespace wendle
