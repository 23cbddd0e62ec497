// The round task page of an event dialog: the daily page with the number of the current round.
#pragma once

#include "activities/ui/events/common/CommonTaskPage.h"

namespace eng {
class Text;
}  // namespace eng

namespace wendle {

/// The event's round tasks (by default the labour day's list 20039) and the round counter, the `value` of the
/// player variable "qg_{list}" ("1" without it).
class UICommonRoundTask : public CommonTaskPage {
public:
    static constexpr int32_t kDefaultTasks = 20039;  ///< `EGroupIDType.LaborDayRound`

    // ---- layout fields ----
    eng::Ref<eng::Text> _txtCount;  ///< the current round

    UICommonRoundTask() : CommonTaskPage(kDefaultTasks) {}

protected:
    void OnListed() override;
};

}  // namespace wendle
