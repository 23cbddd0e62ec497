// One goods row of the Christmas shops: title, quota, price, rewards and the buy with its confirmation.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Life.h"
#include "engine/scene/Component.h"
#include "ui/common/widgets/IScrollViewFillItem.h"

namespace eng {
class Button;
class Image;
class SceneObject;
class Text;
}  // namespace eng

namespace wendle {

struct JCShopData;
class UIPropItem;

/// The row of the Christmas store page; its widgets are set in the layout. It reads the bought count and the state
/// of its goods from the store manager at every refresh.
class UIXmasStoreItem : public eng::Component, public IScrollViewFillItem {
public:
    // ---- layout fields ----
    eng::Ref<eng::Text> _txtName;           ///< goods title
    eng::Ref<eng::SceneObject> _goContent;  ///< parent of the reward icons
    eng::Ref<UIPropItem> _propItem;         ///< reward icon template
    eng::Ref<eng::Button> _btnPay;          ///< the buy button
    eng::Ref<eng::Text> _txtPay;            ///< price
    eng::Ref<eng::Image> _imgRes;           ///< the cost item's icon
    eng::Ref<eng::Image> _imgLimit;         ///< purchase-limit badge
    eng::Ref<eng::Text> _txtLimit;          ///< purchases made and the quota

    /// A `JCShopData` for row `index`; anything else does nothing, the same row again redraws nothing.
    void SetFillParam(const AnyRef& p, int32_t index) override;
    /// Redraws the row from its goods.
    void UpdateUI();
    /// The buy: the recommended purchase when short of the cost item, else the confirmation that buys one.
    void OnClickPay();

    [[nodiscard]] const std::shared_ptr<JCShopData>& Config() const { return _config; }
    [[nodiscard]] const std::vector<eng::Ref<UIPropItem>>& RewardList() const { return _rewardList; }
    [[nodiscard]] int32_t Index() const { return _index; }

    /// True once the row type is known to layouts.
    static bool Shipped();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    std::vector<eng::Ref<UIPropItem>> _rewardList;                ///< `_rewardList`
    int32_t _index = 0;                                           ///< `_index`
    std::shared_ptr<JCShopData> _config;                          ///< `_config`
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);  ///< for the confirmation's callback
};

}  // namespace wendle
