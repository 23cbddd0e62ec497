// One prize of the Christmas draw ring: the event draw's ring slot on the Christmas lottery.
#pragma once

#include "activities/ui/events/common/UICommonDrawItem.h"

namespace wendle {

/// A ring copy of `UIXmasDraw`; its limited stock is read from the Christmas one-draw row.
class UIXmasDrawItem : public UICommonDrawItem {
public:
    /// Stores the prize and refreshes.
    void SetConfig(const JCItemData& reward);

    /// True once the item type is known to layouts.
    static bool Shipped();
};

}  // namespace wendle
