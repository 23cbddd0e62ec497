// One sale row of the seven-day event: the offer's title, quota, price and rewards, and its purchase.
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

class UIPropItem;
struct JCShopData;

/// An item of the dialog's recycling sale list; its references are set in the layout.
class UISevenSaleItem : public eng::Component, public IScrollViewFillItem {
public:
    // ---- layout fields ----
    eng::Ref<eng::Text> _txtDesc;
    eng::Ref<eng::SceneObject> _goReward;
    eng::Ref<UIPropItem> _rewardItem;
    eng::Ref<eng::Button> _btnTask;
    eng::Ref<eng::Text> _txtButton;
    eng::Ref<eng::Text> _txtCount;
    eng::Ref<eng::Text> _txtSale;
    eng::Ref<eng::Image> _imgMoney;

    ~UISevenSaleItem() override;

    /// A `JCShopData` for row `idx`; the row already shown changes nothing.
    void SetFillParam(const AnyRef& p, int32_t idx) override;
    /// Refreshes the shown row.
    void UpdateUI();
    /// The purchase: a top-up offer when the player cannot pay, else the confirmation that buys.
    void OnClickBuy();

    [[nodiscard]] const std::shared_ptr<JCShopData>& Shop() const { return _shop; }
    [[nodiscard]] const std::vector<eng::Ref<UIPropItem>>& RewardList() const { return _rewardList; }

protected:
    void Awake() override;

private:
    void Refresh();

    std::vector<eng::Ref<UIPropItem>> _rewardList;
    std::shared_ptr<JCShopData> _shop;
    int32_t _idx = 0;
};

}  // namespace wendle
