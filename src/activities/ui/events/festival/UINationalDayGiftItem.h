// One gift pack of the festival gift page: title, discount, purchases left, price and rewards, and the buy click.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Life.h"
#include "engine/scene/Component.h"

namespace eng {
class Button;
class Image;
class SceneObject;
class Text;
}  // namespace eng

namespace wendle {

class UIPropItem;
struct JCShopData;

/// The row of `UINationalDayGiftCom`; its widgets are set in the item layout, and its buy button is the button two
/// levels above the price icon.
class UINationalDayGiftItem : public eng::Component {
public:
    // ---- layout fields ----
    eng::Ref<eng::Text> _txtTitle;             ///< the title
    eng::Ref<eng::Text> _txtSale;              ///< the discount
    eng::Ref<eng::Text> _txtCount;             ///< the purchases left
    eng::Ref<eng::Text> _txtPrice;             ///< the price
    eng::Ref<eng::Image> _priceIcon;           ///< the currency icon
    eng::Ref<UIPropItem> _goItemTemp;          ///< the reward icon template
    eng::Ref<eng::SceneObject> _transContent;  ///< the reward icons' container
    eng::Ref<eng::SceneObject> _goTypeBgA;     ///< the background of group 1
    eng::Ref<eng::SceneObject> _goTypeBgB;     ///< the background of group 2

    /// Keeps the row and shows it.
    void Show(std::shared_ptr<JCShopData> shopData);
    /// The reward icons, reused by position.
    void InitRewardView();
    /// Sold out: an error message; short of the resource: nothing; otherwise a confirmation that buys one.
    void OnClickBuy();

    /// "-{n}%" with n = ⌊(1 − price ÷ cost) × 100⌋ in single precision; "-0%" for a cost of 0.
    [[nodiscard]] static std::string DiscountText(int64_t price, int64_t cost);
    [[nodiscard]] const std::shared_ptr<JCShopData>& ShopData() const { return _shopData; }
    [[nodiscard]] int64_t EndCount() const { return _endCount; }
    [[nodiscard]] eng::Button* BuyButton() const;

protected:
    void Awake() override;

private:
    std::shared_ptr<JCShopData> _shopData;        ///< `_shopData`
    const JCShopData* _localShopData = nullptr;   ///< `_localShopData`: the local row, else the server row
    std::vector<eng::Ref<UIPropItem>> _listItem;  ///< `_listItem`
    int64_t _buyCount = 0;                        ///< `_buyCount`
    int64_t _endCount = 0;                        ///< `_endCount`
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);  ///< a confirmation answered after the row went
};

}  // namespace wendle
