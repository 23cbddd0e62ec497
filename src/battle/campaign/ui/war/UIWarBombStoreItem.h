// One goods row of the war-bomb store: name, rewards, purchases against the quota, price and the pay button.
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

/// Its references are set in the layout; the store's list fills it with a goods row.
class UIWarBombStoreItem : public eng::Component, public IScrollViewFillItem {
public:
    /// Keeps the widget's layout fields in the program (they are declared when it starts).
    static void RegisterClass();

    /// `param` is the row's `JCShopData`; other goods than the shown ones refill the row.
    void SetFillParam(const AnyRef& param, int32_t index) override;
    /// Refills the row.
    void UpdateUI();
    /// Buys one piece after a confirmation, or offers a purchase of the currency when it is short.
    void OnClickTake();

    [[nodiscard]] const std::shared_ptr<JCShopData>& Shop() const { return _shop; }
    [[nodiscard]] const std::vector<eng::Ref<eng::SceneObject>>& RewardList() const { return _rewardList; }

    // ---- layout fields ----
    eng::Ref<eng::Text> _txtName;
    eng::Ref<eng::SceneObject> _goReward;
    eng::Ref<UIPropItem> _rewardItem;  ///< reward cell template
    eng::Ref<eng::Button> _btnPay;
    eng::Ref<eng::Text> _txtPrice;
    eng::Ref<eng::Text> _txtLimit;
    eng::Ref<eng::Image> _imgMoney;

protected:
    void Awake() override;

private:
    void RefreshContent();  ///< `_RefreshContent`

    std::vector<eng::Ref<eng::SceneObject>> _rewardList;
    std::shared_ptr<JCShopData> _shop;
    int32_t _idx = -1;
};

}  // namespace wendle
