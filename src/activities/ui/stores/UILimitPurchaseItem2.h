// A row of the limited store page: title, prices, quota, countdown and the row of rewards.
#pragma once

#include <vector>

#include "activities/ui/stores/LimitPurchaseRow.h"
#include "ui/common/widgets/IScrollViewFillItem.h"

namespace eng {
class ScrollRect;
}  // namespace eng

namespace wendle {

class UIPropItem;

/// The page's row; its references are set in the row template. The list filler binds it through `SetFillParam`.
class UILimitPurchaseItem2 : public LimitPurchaseRow, public IScrollViewFillItem {
public:
    static constexpr size_t kScrollFrom = 5;  ///< the rewards scroll only past this many copies

    // ---- layout fields ----
    eng::Ref<UIPropItem> _fProp;  ///< optional
    eng::Ref<UIPropItem> _oProp;  ///< the template of the further rewards
    eng::Ref<eng::ScrollRect> _sr;

    /// The list filler's entry: binds `p` when it holds a shop row, else binds nothing.
    void SetFillParam(const AnyRef& p, int32_t idx) override;

    [[nodiscard]] const std::vector<eng::Ref<UIPropItem>>& OtherProps() const { return _otherProps; }

    /// True once the row type is known to layouts; a host's registration calls it so the type's registration is
    /// linked in wherever the host is.
    static bool Shipped();

protected:
    void FillOwn(int32_t state) override;

private:
    std::vector<eng::Ref<UIPropItem>> _otherProps;  ///< copies of `_oProp` made so far, kept for later fills
};

}  // namespace wendle
