// One pack row of the cycle sale: its number, prices, rewards and buy button.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Life.h"
#include "engine/scene/Component.h"

namespace eng {
class Button;
class Image;
class SceneObject;
class Text;
}  // namespace eng

namespace wendle {

class UICycleSaleItemSmall;
struct CJsonVar;
struct JCShopData;

/// A component of the row template; its references are set in the template.
class UICycleSaleItem : public eng::Component {
public:
    /// The button states.
    enum ClickType : int32_t { Next = 0, Later = 1, Bought = 2, NextTomorrow = 3 };

    // ---- layout fields ----
    eng::Ref<eng::Text> _txtNumber;
    eng::Ref<eng::Text> _txtPriceORCount;
    eng::Ref<eng::Text> _txtPriceSaleCount;
    eng::Ref<eng::Button> _btnBuy;
    eng::Ref<eng::Text> _txtBuy;
    eng::Ref<eng::SceneObject> _goLayout;
    eng::Ref<UICycleSaleItemSmall> _cycleSaleItemSmall;
    eng::Ref<eng::Image> _imgFlag;
    eng::Ref<eng::Image> _imgBackground;

    /// Binds the pack and its index, and fills the row; reward cells are added on every call.
    void SetConfig(std::shared_ptr<JCShopData> data, int32_t index);
    /// Applies a button state.
    void SetButton(int32_t type);
    /// A hook without effect of its own.
    void OnGray(bool isGray) { (void)isGray; }
    /// The buy: the cooldown tip after a purchase today, the credits check, then the purchase.
    void OnBtnBuy();
    /// The purchase variable of the pack at `idx` of the pack list, or null.
    [[nodiscard]] static std::shared_ptr<CJsonVar> GetShopVar(int32_t idx);

    [[nodiscard]] int32_t ClickTypeNow() const { return _clickType; }
    [[nodiscard]] const std::shared_ptr<JCShopData>& Config() const { return _config; }

    /// True once the row type is known to layouts (see `UILimitPurchaseItem::Shipped`).
    static bool Shipped();

protected:
    void Awake() override;

private:
    std::shared_ptr<JCShopData> _config;
    int32_t _clickType = -1;
    int32_t _index = 0;
};

}  // namespace wendle
