// One pack of the chained gift packs: title, rewards, price, lock, arrow and its buy.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Life.h"
#include "engine/scene/Component.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "engine/ui/Sprite.h"
#include "events/CEventOwner.h"

namespace eng {
class Button;
class Image;
class SceneObject;
class Text;
}  // namespace eng

namespace wendle {

class GrayGraphics;
class UIAwardItem;
struct JCShopData;

/// A component of the cell templates; its references are set in the layout. Packs are bought in chain order,
/// one click each, without a confirmation.
class UILinkGiftItem : public eng::Component, public CEventOwner {
public:
    /// The arrow to the next pack.
    enum Arrow : int32_t { None = 0, Right = 1, Down = 2, Left = 3, Up = 4 };
    /// The cool-down key every pack's buy shares.
    static constexpr const char* kBuyCdKey = "__link__gift__";
    static constexpr int64_t kBuyCdMs = 500;

    // ---- layout fields ----
    eng::Ref<eng::Image> imgBg;
    std::vector<eng::SpritePtr> sprsBg;  ///< [0] locked or bought, [1] unlocked
    eng::Ref<eng::Text> txtTitle;        ///< optional
    eng::Ref<UIAwardItem> awdItem;       ///< the reward cell copied per reward; stays hidden
    eng::Ref<eng::Button> btnBuy;
    eng::Ref<eng::Image> imgBuyBg;
    std::vector<eng::SpritePtr> sprsBuyBg;  ///< [0] paid, [1] free
    eng::Ref<eng::Text> txtBuyFee;
    eng::Ref<eng::Image> imgFee;
    eng::Ref<eng::SceneObject> goLock;
    eng::Ref<GrayGraphics> grayG;
    eng::Ref<eng::Image> imgArrowR;         ///< optional
    eng::Ref<eng::Image> imgArrowB;         ///< optional
    eng::Ref<eng::Image> imgArrowL;         ///< optional
    eng::Ref<eng::Image> imgArrowT;         ///< optional
    std::vector<eng::SpritePtr> sprsArrow;  ///< [0] locked or bought, [1] unlocked

    /// Shows `data` at list position `idx`; the row already shown only has its state refreshed.
    void SetData(std::shared_ptr<JCShopData> data, int32_t idx);

    /// The arrow a pack at position `showIdx` gets in display style `style` (the chain's last pack gets none).
    [[nodiscard]] static int32_t ArrowOf(int32_t style, int32_t showIdx, bool last);

    [[nodiscard]] const std::shared_ptr<JCShopData>& Data() const { return _data; }
    [[nodiscard]] int32_t ShowIdx() const { return _showIdx; }
    /// The arrow image shown, or null.
    [[nodiscard]] eng::Image* ShownArrow() const { return _showArrow.get(); }
    [[nodiscard]] const std::vector<eng::Ref<UIAwardItem>>& AwardItems() const { return _awdItems; }

    /// The pack's widget rows under `root` (registered type and its children) for a layout made from a table.
    [[nodiscard]] static std::vector<eng::WidgetRow> Widgets(const std::string& root);
    /// True once the type is known to layouts.
    static bool Shipped();

    /// `_OnClickBuy`: the cool-down, the lock, the recommended purchase when short, else the purchase.
    void OnClickBuy();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void RefreshContent();  ///< `_RefreshContent`
    void RefreshState();    ///< `_RefreshState`
    void DoBuyAgain(bool buy);

    std::shared_ptr<JCShopData> _data;
    int32_t _showIdx = -1;
    std::vector<eng::Ref<UIAwardItem>> _awdItems;
    eng::Ref<eng::Image> _showArrow;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);  ///< cleared on destruction, for late callbacks
};

}  // namespace wendle
