// The dismiss panel's row: the wounded of one soldier kind with the count chosen to dismiss.
#pragma once

#include <cstdint>
#include <memory>

#include "worldmap/ui/defense/InjuredRowItem.h"

namespace wendle {

/// Behaves as the hospital row, except: its maximum is the wounded count only (soldiers in cure excluded), it
/// starts at 0, reports through `CEvent.NeedDismissSoldierCntChanged`, ignores the quick-select and is never
/// disabled; its cancel button only logs.
class UISlgInjuredDismissItem : public InjuredRowItem {
public:
    void SetContentData(std::shared_ptr<SlgInjuredData> data);
    void InitSlider() override;
    void OnCancelClick() override;

protected:
    void ReportCount(int32_t type, int32_t count) override;
};

}  // namespace wendle
