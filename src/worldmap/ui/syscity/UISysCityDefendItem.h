// One team of a system city's defender list: its number, owner, soldiers and attack.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Life.h"
#include "engine/scene/Component.h"
#include "ui/common/widgets/IScrollViewFillItem.h"
#include "worldmap/ui/syscity/SysCityDefendInfo.h"

namespace eng {
class Text;
}  // namespace eng

namespace wendle {

/// A row of the list filler; its texts are set in the row layout. It redraws for any record but the one it shows.
class UISysCityDefendItem : public eng::Component, public IScrollViewFillItem {
public:
    void SetFillParam(const AnyRef& param, int32_t index) override;

    /// The team shown; null before the first.
    [[nodiscard]] const std::shared_ptr<SysCityDefendInfo>& Data() const { return _data; }

    eng::Ref<eng::Text> _txtNum;
    eng::Ref<eng::Text> _txtName;
    eng::Ref<eng::Text> _txtTeamCnt;
    eng::Ref<eng::Text> _txtAttack;

    [[nodiscard]] const eng::Text* TxtNum() const { return _txtNum.get(); }
    [[nodiscard]] const eng::Text* TxtName() const { return _txtName.get(); }
    [[nodiscard]] const eng::Text* TxtTeamCnt() const { return _txtTeamCnt.get(); }
    [[nodiscard]] const eng::Text* TxtAttack() const { return _txtAttack.get(); }

private:
    void refreshContent_();  ///< `_RefreshContent`

    std::shared_ptr<SysCityDefendInfo> _data;
};

}  // namespace wendle
