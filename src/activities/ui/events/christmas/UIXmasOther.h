// The Christmas other-task page: the event's round task page on the fixed list 20021.
#pragma once

#include "activities/ui/events/common/UICommonRoundTask.h"

namespace wendle {

/// The Christmas other tasks (list 20021) with the round counter "qg_20021".
class UIXmasOther : public UICommonRoundTask {
public:
    static constexpr int32_t kTasks = 20021;  ///< `EGroupIDType.XmasOtherTask`

    /// True once the page type is known to layouts.
    static bool Shipped();

protected:
    void OnShow() override;
};

}  // namespace wendle
