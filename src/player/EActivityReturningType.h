// The returning-player event's tabs, shared by its manager and the activity configs' store.
#pragma once

#include <cstdint>

namespace wendle {

/// The returning player's tabs.
enum class EActivityReturningType : int32_t {
    BuffAdd = 0,
    DailySign = 1,
    DailyTask = 2,
    DiscountShop = 3,
    Pass = 4,
};

}  // namespace wendle
