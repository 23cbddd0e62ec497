// One level row of the operation pass: the first reward of each track, a claim button per track, the bare level
// number and the reached marker with its progress segment.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "activities/OperationYRPassDataItemInfo.h"
#include "engine/core/Life.h"
#include "engine/scene/Component.h"
#include "ui/common/widgets/IScrollViewFillItem.h"

namespace eng {
class Button;
class Image;
class Text;
}  // namespace eng

namespace wendle {

class UINewBpCamignAwardItem;  // (sic)

/// Its references are set in the layout; the claim buttons listen while the row is shown.
class OperationYRPassInfoItem : public eng::Component, public IScrollViewFillItem {
public:
    /// The row's level; 0 before it shows one.
    [[nodiscard]] int32_t _level() const;

    void SetFillParam(const AnyRef& param, int32_t index) override;
    void RefreshContent(const std::shared_ptr<const OperationYRPassDataItemInfo>& itemData);  ///< `_RefreshContent`
    /// Claims track `index` when its reward is claimable: only that track's first item goes into the operation
    /// pass's claimed-rewards list.
    void OnBtnGetAward(int32_t index);

    [[nodiscard]] const std::shared_ptr<const OperationYRPassDataItemInfo>& ItemData() const { return _itemData; }
    [[nodiscard]] int32_t Index() const { return _idx; }

    // ---- layout fields ----
    std::vector<eng::Ref<UINewBpCamignAwardItem>> awardItemList_;  ///< `_AwardItemList`: one cell per track (sic)
    std::vector<eng::Ref<eng::Button>> _btnGetAwardList;
    eng::Ref<eng::Text> _txtItemLV;
    eng::Ref<eng::Image> _imgAtive;  ///< (sic) the reached marker; optional
    eng::Ref<eng::Image> _imgProgress;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::shared_ptr<const OperationYRPassDataItemInfo> _itemData;
    int32_t _idx = 0;
};

}  // namespace wendle
