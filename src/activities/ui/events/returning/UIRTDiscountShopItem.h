// One goods row of the returning player's discount shop: its reward, price, discount, limit and buy button.
#pragma once

#include <memory>

#include "engine/core/Life.h"
#include "engine/scene/Component.h"

namespace eng {
class Button;
class Image;
class Text;
}  // namespace eng

namespace wendle {

struct JCShopData;
class RedDotCom;
class UIPropItem;

/// A row made from the page's template; its references are set in the layout. Buying is the shared
/// multi-purchase dialog's, opened by registered name with the row's goods.
class UIRTDiscountShopItem : public eng::Component {
public:
    static constexpr const char* kPayDialog = "UIMultiPayDialog";  ///< the dialog that buys, by registered name

    // ---- layout fields ----
    eng::Ref<UIPropItem> _propItem;  ///< the goods' first reward
    eng::Ref<eng::Text> _txtName;    ///< its name
    eng::Ref<eng::Text> _txtCost;    ///< the price
    eng::Ref<eng::Image> _imgCost;   ///< the price's icon
    eng::Ref<eng::Image> _imgSale;   ///< the discount badge
    eng::Ref<eng::Text> _txtSale;    ///< "-{n}%"
    eng::Ref<eng::Text> _txtLimit;   ///< purchases against the limit
    eng::Ref<eng::Button> _btnBuy;   ///< buy; a child "txtName" is its label
    eng::Ref<RedDotCom> _imgDot;     ///< the goods' badge

    /// Keeps the goods and draws the row; null writes "config is null!!!" and changes nothing.
    void SetConfig(std::shared_ptr<JCShopData> config);
    /// Opens the multi-purchase dialog with the row's goods.
    void OnClickBuy();

    [[nodiscard]] const std::shared_ptr<JCShopData>& Config() const { return _config; }
    /// The discount in percent of a full and a paid price, truncated toward zero; 0 for a full price of 0.
    [[nodiscard]] static int64_t DiscountPercent(int64_t full, int64_t paid);

protected:
    void Awake() override;

private:
    std::shared_ptr<JCShopData> _config;  ///< `_config`
};

}  // namespace wendle
