// One goods row of the war store: the first reward with its name, bought against the limit, price and pay button.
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
class UIPropItem;

/// Its references are set in the layout. Buying is the shared multi-purchase dialog's, opened by name.
class UIWarStoreItem : public eng::Component {
public:
    static constexpr const char* kPayDialog = "UIMultiPayDialog";  ///< the dialog that buys, by registered name

    /// Keeps the widget's layout fields in the program (they are declared when it starts).
    static void RegisterClass();

    /// Keeps the goods (null: none) and fills the row.
    void SetConfig(std::shared_ptr<JCShopData> shop);
    /// Fills the row again.
    void UpdateUI();
    /// Opens the multi-purchase dialog with the row's goods.
    void OnClickPay();

    [[nodiscard]] const std::shared_ptr<JCShopData>& Shop() const { return _shop; }

    // ---- layout fields ----
    eng::Ref<eng::Text> _txtName;
    eng::Ref<UIPropItem> _rewardItem;
    eng::Ref<eng::Button> _btnPay;
    eng::Ref<eng::Text> _txtButton;
    eng::Ref<eng::Text> _txtLimit;
    eng::Ref<eng::Image> _imgMoney;
    eng::Ref<eng::Text> _txtPrice;

protected:
    void Awake() override;

private:
    void RefreshContent();  ///< `_RefreshContent`

    std::shared_ptr<JCShopData> _shop;
};

}  // namespace wendle
