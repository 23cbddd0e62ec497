// One level row of the equipment and hero-arena passes (and of the other pass screens that use the common rows):
// the level label and one cell per track.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "activities/OperationYRPassDataItemInfo.h"
#include "engine/core/Life.h"
#include "engine/scene/Component.h"
#include "ui/common/widgets/IScrollViewFillItem.h"

namespace eng {
class Text;
}  // namespace eng

namespace wendle {

class PassCommonInfoItemCell;
class UINewBpCamignAwardItem;  // (sic)

/// Registered under its own name, so the pass screens of other libraries fill it through `IScrollViewFillItem`. It
/// binds "txtItemLV", "goAwardItem" (the reward cell template) and the cells "goPassCommonInfoItemCell1" to "3" by
/// name; a row only shows and reports, it sends nothing.
class PassCommonInfoItem : public eng::Component, public IScrollViewFillItem {
public:
    static constexpr int32_t kTracks = 3;

    /// The list's fill: nothing for anything but a level line, else that line is shown.
    void SetFillParam(const AnyRef& param, int32_t index) override;
    /// Shows `itemData` (kept): the claim buttons, the level label and each track's rewards. The pass dialogs call it
    /// for their fixed last-level row too.
    void RefreshContent(const std::shared_ptr<const OperationYRPassDataItemInfo>& itemData);  ///< `_RefreshContent`
    /// Binds the label and the template again and appends the three cells.
    void AddCells();

    [[nodiscard]] const std::shared_ptr<const OperationYRPassDataItemInfo>& ItemData() const { return _itemData; }
    [[nodiscard]] const std::vector<eng::Ref<PassCommonInfoItemCell>>& CellList() const { return _cells; }
    [[nodiscard]] eng::Text* LevelText() const { return _txtItemLV.get(); }

protected:
    void Awake() override;

private:
    void BindWidgets();

    eng::Ref<eng::Text> _txtItemLV;
    eng::Ref<UINewBpCamignAwardItem> _goAwardItem;  ///< the reward cell template (sic)
    std::vector<eng::Ref<PassCommonInfoItemCell>> _cells;
    std::shared_ptr<const OperationYRPassDataItemInfo> _itemData;
};

}  // namespace wendle
