// The Christmas daily-task page: the event's daily task page on the fixed list 20020.
#pragma once

#include "activities/ui/events/common/UICommonDailyTask.h"

namespace wendle {

/// The Christmas daily tasks (list 20020). Each activation looks up the first Christmas config of its kind (kept
/// once found) and fills the list, or hides the page while none was ever found.
class UIXmasTask : public UICommonDailyTask {
public:
    static constexpr int32_t kTasks = 20020;  ///< `EGroupIDType.XmasDailyTask`

    /// True once the page type is known to layouts.
    static bool Shipped();
    /// The activation of both Christmas task pages: follow the task changes, empty the list, then take the first
    /// Christmas config of list `tasks` (keeping one found before) and fill, or hide without any.
    static void Activate(CommonTaskPage& page, int32_t tasks);

protected:
    void OnShow() override;
};

}  // namespace wendle
