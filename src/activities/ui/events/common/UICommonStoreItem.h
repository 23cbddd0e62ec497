// One row of an event's shop list: rewards, purchase limit, discount badge, price and the one-unit purchase.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "app/ports/CommonStorePort.h"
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

/// A list item of the event shops (and of other shop lists, which call `UpdateUI` on their visible rows after a
/// purchase). The bought count is read from the store manager at every refresh.
class UICommonStoreItem : public eng::Component, public IScrollViewFillItem, public CommonStoreRow {
public:
    // ---- layout fields ----
    eng::Ref<eng::Text> _txtName;
    eng::Ref<eng::SceneObject> _goContent;  ///< parent of the reward icons
    eng::Ref<UIPropItem> _propItem;         ///< template of one reward icon
    eng::Ref<eng::Button> _btnPay;
    eng::Ref<eng::Text> _txtPay;
    eng::Ref<eng::Text> _txtSellout;  ///< the layout's sold-out text; never written here
    eng::Ref<eng::Image> _imgRes;
    eng::Ref<eng::Text> _txtLimit;
    eng::Ref<eng::Image> _imgSale;  ///< may be absent
    eng::Ref<eng::Text> _txtSale;   ///< may be absent

    ~UICommonStoreItem() override;

    /// Links the type's layout fields in wherever the event screens are registered.
    static void RegisterClass();

    /// `param` is a shop row; a null one does nothing, the bound row again causes no refresh.
    void SetFillParam(const AnyRef& param, int32_t index) override;
    /// Shows the bound row again.
    void UpdateUI() override;
    /// The pay button: the recharge offer when short, else the confirmation that buys one unit.
    void OnClickPay();

    [[nodiscard]] const std::shared_ptr<JCShopData>& Config() const { return _config; }
    [[nodiscard]] const std::vector<eng::Ref<UIPropItem>>& RewardList() const { return _rewardList; }
    [[nodiscard]] int32_t Index() const { return _index; }
    /// The pay button (`_btnPay`), null while the layout has none.
    [[nodiscard]] eng::Button* PayButton() const { return _btnPay.get(); }
    /// The price label (`_txtPay`), null while the layout has none.
    [[nodiscard]] const eng::Text* PayText() const { return _txtPay.get(); }

    /// (full - discount) × 100 / full, truncated toward zero; 0 for a full price of 0.
    [[nodiscard]] static int64_t DiscountPercent(int64_t full, int64_t discount);
    /// Purchases made of the row `id` (its "spc_" variable), 0 when absent.
    [[nodiscard]] static int32_t Bought(int32_t id);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    std::vector<eng::Ref<UIPropItem>> _rewardList;  ///< the reward icon copies
    int32_t _index = -1;
    std::shared_ptr<JCShopData> _config;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);  ///< for the confirmation's callback
};

}  // namespace wendle
