// One hero pack card: bought count and quota, title, price, discount badge, rewards and its buy.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Life.h"
#include "engine/scene/Component.h"
#include "engine/ui/LayoutSynthesizer.h"

namespace eng {
class Button;
class Image;
class SceneObject;
class Text;
}  // namespace eng

namespace wendle {

class UIPropItem;
struct JCShopData;

/// A component of the hero packs' layouts; its references are set in the layout. The host hands it one goods row
/// of a pack group at a time; the card reads the bought count from the store manager at every fill.
class UIHeroPacksStoreItem : public eng::Component {
public:
    // ---- layout fields ----
    eng::Ref<eng::Text> _txtLimit;
    eng::Ref<eng::Text> _txtName;
    eng::Ref<eng::Text> _txtPrice;
    eng::Ref<eng::Image> _imgIcon;
    eng::Ref<eng::Text> _txtSellout;
    eng::Ref<eng::Image> _imgSale;
    eng::Ref<eng::Text> _txtSale;
    eng::Ref<eng::SceneObject> _goContent;
    eng::Ref<UIPropItem> _rewardItem;  ///< the reward icon copied per reward; hidden on creation
    eng::Ref<eng::Button> _btnPay;

    /// Binds `config` and fills the card; a null row only logs and keeps what is shown.
    void SetConfig(std::shared_ptr<JCShopData> config);
    /// Fills the card from the bound row.
    void UpdateUI();
    /// Destroys the reward icon copies.
    void Clear();
    /// The buy: the recommended purchase when short, else the confirmation that sends the purchase.
    void OnClickPay();

    [[nodiscard]] const std::shared_ptr<JCShopData>& Config() const { return _config; }
    [[nodiscard]] const std::vector<eng::Ref<UIPropItem>>& RewardList() const { return _rewardList; }

    /// The discount percent of a full price `cost` cut to `discount`, whole, 0 for a free full price.
    [[nodiscard]] static int64_t DiscountPercent(int64_t cost, int64_t discount);
    /// The card's widget rows under `root` for a layout made from a table.
    [[nodiscard]] static std::vector<eng::WidgetRow> Widgets(const std::string& root);
    /// True once the type is known to layouts; a host's registration calls it so the type's registration is
    /// linked in wherever the host is.
    static bool Shipped();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    std::vector<eng::Ref<UIPropItem>> _rewardList;                ///< the reward icon copies
    std::shared_ptr<JCShopData> _config;                          ///< the pack shown
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);  ///< for the confirmation's callback
};

}  // namespace wendle
