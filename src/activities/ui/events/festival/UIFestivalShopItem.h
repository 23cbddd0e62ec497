// One row of the festival shop: the goods, the bought count against the quota, the price in coins and the buy button.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Life.h"
#include "engine/scene/Component.h"

namespace eng {
class Button;
class Image;
class Text;
}  // namespace eng

namespace wendle {

class UICommonRewardIcon;
struct JCShopData;

/// The row of `UIFestivalShopDialog`; its widgets are set in the row layout.
class UIFestivalShopItem : public eng::Component {
public:
    static constexpr int32_t kCoin = 20002;         ///< the festival coin
    static constexpr int32_t kConfirmPrice = 3000;  ///< prices from here on ask first

    // ---- layout fields ----
    eng::Ref<eng::Image> _imgBackground;       ///< the background, greyed when sold out
    eng::Ref<UICommonRewardIcon> _rewardIcon;  ///< the goods
    eng::Ref<eng::Button> _btnBuy;             ///< the buy button
    eng::Ref<eng::Text> _txtBuy;               ///< its label
    eng::Ref<eng::Text> _txtName;              ///< the goods' name
    eng::Ref<eng::Text> _txtNumber;            ///< bought/quota
    eng::Ref<eng::Text> _txtCount;             ///< the price

    /// Stores the row and shows it.
    void SetConfig(std::shared_ptr<JCShopData> config);
    /// Shows the row's bought count, button, price and goods.
    void InitUI();
    /// Buys one: refused without coins, at once below 3000, after a confirmation from 3000 on.
    void OnClickBuy();

    [[nodiscard]] const std::shared_ptr<JCShopData>& Config() const { return _config; }

protected:
    void Awake() override;

private:
    std::shared_ptr<JCShopData> _config;                          ///< `_config`
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);  ///< a confirmation answered after the row went
};

}  // namespace wendle
