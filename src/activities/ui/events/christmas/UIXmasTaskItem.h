// One row of the Christmas task pages: the event task row with two fixed reward slots.
#pragma once

#include "activities/ui/events/common/UICommonDailyTaskItem.h"

namespace wendle {

/// The common task row whose rewards are the first two awards of the task, each an icon and an amount.
class UIXmasTaskItem : public UICommonDailyTaskItem {
public:
    // ---- layout fields ----
    eng::Ref<eng::Image> _imgR1;  ///< first reward's icon
    eng::Ref<eng::Text> _txtR1;   ///< its amount
    eng::Ref<eng::Image> _imgR2;  ///< second reward's icon
    eng::Ref<eng::Text> _txtR2;   ///< its amount

    /// True once the row type is known to layouts.
    static bool Shipped();

protected:
    void ShowRewards() override;
};

}  // namespace wendle
