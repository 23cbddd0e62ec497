// One fund kind's joined state: its shop pack, its quest group and the cached, id-sorted tasks.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "config/tables/JCShop.gen.h"
#include "player/TaskItemData.h"

namespace wendle {

/// The fund of one activity kind: where its pack and its tasks come from.
class ActivityFundData {
public:
    int32_t shopGroup = 0;                 ///< store group of the pack; 0 until known
    int32_t taskGroup = 0;                 ///< quest group of the tasks; 0 until known
    int32_t funcID = 0;                    ///< the function whose red dot shows the fund
    std::shared_ptr<JCShopData> shopData;  ///< the pack's shop row; null until it arrives
    std::optional<std::vector<std::shared_ptr<TaskGroupData>>> taskGroupData;  ///< the quest groups; unset until known

    /// Every task of `taskGroupData` sorted by id (ties keep their order). Built once: while the
    /// cache holds tasks it is returned as it stands, even when the groups changed since.
    [[nodiscard]] const std::vector<TaskItemPtr>& tasks();

private:
    std::vector<TaskItemPtr> _task;  ///< `_task`, the cache behind `tasks`
};

}  // namespace wendle
