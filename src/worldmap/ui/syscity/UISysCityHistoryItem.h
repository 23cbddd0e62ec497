// One capture of a system city's history: its number, the alliance's level, server and name, the date and a bar.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Life.h"
#include "engine/scene/Component.h"
#include "net/records/SysCityHistoryData.gen.h"
#include "ui/common/widgets/IScrollViewFillItem.h"

namespace eng {
class Image;
class Text;
}  // namespace eng

namespace wendle {

/// A row of the list filler; its widgets are set in the row layout. It redraws for any record but the one it shows.
class UISysCityHistoryItem : public eng::Component, public IScrollViewFillItem {
public:
    void SetFillParam(const AnyRef& param, int32_t index) override;

    /// The capture shown; null before the first.
    [[nodiscard]] const std::shared_ptr<SysCityHistoryData>& Data() const { return _data; }

    eng::Ref<eng::Text> _txtBelongNum;
    eng::Ref<eng::Text> _txtLv;
    eng::Ref<eng::Text> _txtAllianceName;
    eng::Ref<eng::Text> _txtData;
    eng::Ref<eng::Image> _imgProcess;

    [[nodiscard]] const eng::Text* TxtBelongNum() const { return _txtBelongNum.get(); }
    [[nodiscard]] const eng::Text* TxtLv() const { return _txtLv.get(); }
    [[nodiscard]] const eng::Text* TxtAllianceName() const { return _txtAllianceName.get(); }
    [[nodiscard]] const eng::Text* TxtData() const { return _txtData.get(); }

private:
    void refreshContent_();  ///< `_RefreshContent`

    std::shared_ptr<SysCityHistoryData> _data;
};

}  // namespace wendle
