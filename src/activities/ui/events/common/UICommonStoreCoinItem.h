// One card of an event's coin store: first reward, purchases and quota, discount badge, price and the buy.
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

class UIPropItem;
struct JCShopData;

/// A card the coin store makes per shop row; its buy opens the shared multi-purchase dialog, which chooses the count.
class UICommonStoreCoinItem : public eng::Component {
public:
    static constexpr const char* kPayDialog = "UIMultiPayDialog";  ///< the dialog that buys, by registered name

    // ---- layout fields ----
    eng::Ref<eng::Image> _imgBackground;  ///< greyed out when sold out
    eng::Ref<UIPropItem> _rewardIcon;
    eng::Ref<eng::Button> _btnBuy;
    eng::Ref<eng::Text> _txtBuy;
    eng::Ref<eng::Image> _imgSale;
    eng::Ref<eng::Text> _txtSale;
    eng::Ref<eng::Text> _txtName;
    eng::Ref<eng::Text> _txtNumber;  ///< purchases made and quota
    eng::Ref<eng::Text> _txtCount;   ///< price
    eng::Ref<eng::Image> _imgRes;

    ~UICommonStoreCoinItem() override;

    /// Links the type's layout fields in wherever the event screens are registered.
    static void RegisterClass();

    /// Binds the row and shows it.
    void SetConfig(std::shared_ptr<JCShopData> config);
    /// Shows the bound row again.
    void UpdateUI();
    /// Opens the multi-purchase dialog with the bound row.
    void OnClickBuy();

    [[nodiscard]] const std::shared_ptr<JCShopData>& Config() const { return _config; }
    /// Whether the background is shown greyed out.
    [[nodiscard]] bool Greyed() const { return _greyed; }

protected:
    void Awake() override;

private:
    std::shared_ptr<JCShopData> _config;
    bool _greyed = false;
};

}  // namespace wendle
