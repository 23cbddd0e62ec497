// One row of the hospital's list: a wounded soldier kind with its chosen count, buttons and slider.
#pragma once

#include <cstdint>
#include <memory>

#include "events/CEventOwner.h"
#include "worldmap/ui/defense/InjuredRowItem.h"

namespace wendle {

/// Added to each row cloned from the list's template; its widgets are the row's children by name. Every change of
/// the count is reported to the model through the bus, so the selection mirrors the rows.
class UISlgInjuredItem : public InjuredRowItem, public CEventOwner {
public:
    /// Shows `data`; with `isCuring` the buttons and the slider are disabled.
    void SetContentData(std::shared_ptr<SlgInjuredData> data, bool isCuring);
    void InitSlider() override;
    void OnQuickSelect(bool selectAll);
    /// Announces a dismissal for this kind when it has wounded soldiers.
    void OnCancelClick() override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void ReportCount(int32_t type, int32_t count) override;
};

}  // namespace wendle
