// One trigger-gift card: an offer's title, rewards, sale mark, countdown and buy button.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "config/tables/JCShop.gen.h"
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

class ResItem;
class TriggerGiftData;

/// Shown by the trigger-gift pop-up and the offer list; its widgets are references set in the layout.
class UITriggerGiftCom : public eng::Component {
public:
    static constexpr const char* kRewardTemp = "goRewardTemp";  ///< the reward row template under the card

    /// The widget rows of a card at `path` with its reward row template; `inactive` saves the card as a template.
    [[nodiscard]] static std::vector<eng::WidgetRow> CardRows(const std::string& path, bool inactive);

    /// Binds the buy button, dropping earlier handlers.
    void InitBase();
    /// Fills the card for the offer of shop id `triggerID` and restarts the countdown.
    void Show(int32_t triggerID);
    /// One countdown tick.
    void UpdateTime();
    /// The bag check, then the confirmation; only its second button buys.
    void OnClickBuy();

    [[nodiscard]] int32_t Remaining() const { return _remaining; }
    [[nodiscard]] bool IsClickedBuy() const { return _isClickedBuy; }
    [[nodiscard]] const std::vector<eng::Ref<eng::SceneObject>>& RewardRows() const { return _listItem; }

    eng::Ref<eng::Text> _txtTitle;
    eng::Ref<eng::Text> _txtTime;
    eng::Ref<eng::Text> _txtSale;
    eng::Ref<eng::Text> _txtTip;
    eng::Ref<eng::Text> _txtTipLimit;
    eng::Ref<eng::Text> _txtCost;
    eng::Ref<eng::Image> _imgCost;
    eng::Ref<eng::Image> _imgBannar;  ///< the offer's banner (sic)
    eng::Ref<eng::Button> _btnBuy;
    eng::Ref<eng::SceneObject> _rewardContent;
    eng::Ref<eng::SceneObject> _rewardTemp;
    eng::Ref<eng::SceneObject> _goTime;
    eng::Ref<eng::SceneObject> _goSale;
    eng::Ref<ResItem> _resItem;  ///< the credit reward line

protected:
    void OnDisable() override;

private:
    void InitRewardView();
    void StopTime();

    std::vector<eng::Ref<eng::SceneObject>> _listItem;  ///< reward rows made so far, reused by position
    std::shared_ptr<JCShopData> _shopData;
    TriggerGiftData* _giftData = nullptr;  ///< owned by the trigger-gift manager for the process
    int32_t _remaining = 0;                ///< seconds left
    bool _isClickedBuy = false;            ///< the purchase confirmation is open
};

}  // namespace wendle
