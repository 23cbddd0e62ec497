// The daily task page of an event dialog.
#pragma once

#include "activities/ui/events/common/CommonTaskPage.h"

namespace eng {
class Text;
}  // namespace eng

namespace wendle {

/// The event's daily tasks (by default the labour day's list 20038).
class UICommonDailyTask : public CommonTaskPage {
public:
    static constexpr int32_t kDefaultTasks = 20038;  ///< `EGroupIDType.LaborDayDaily`

    // ---- layout fields ----
    eng::Ref<eng::Text> _txtTip;  ///< a tip of the layout; the page never writes it

    UICommonDailyTask() : CommonTaskPage(kDefaultTasks) {}
    ~UICommonDailyTask() override;
};

}  // namespace wendle
