// One month card: its purchase, today's claim, the days left and its reward icons.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Life.h"
#include "engine/scene/Component.h"
#include "events/CEventOwner.h"
#include "net/CSTcpMsg.h"

namespace eng {
class Button;
class SceneObject;
class Text;
}  // namespace eng

namespace wendle {

class UIMonthCardAwardItem;

/// A month card of the dialog or the page; its kind and its widgets are set in the layout. It refreshes itself when
/// shown, after every shop purchase and after a claim.
class UIMonthCardItem : public eng::Component, public CEventOwner {
public:
    // ---- layout fields, in the design's order ----
    int32_t MonthCardShopGroup = 22;                         ///< `EStoreIdType`: 22 `MonthN`, 23 `MonthH`, 24 `MonthF`
    eng::Ref<eng::SceneObject> _goQuick;                     ///< the immediate rewards' block
    eng::Ref<UIMonthCardAwardItem> _quickAwdItem;            ///< its icon template
    eng::Ref<eng::SceneObject> _goDouble;                    ///< doubled daily rewards
    eng::Ref<eng::SceneObject> _goDay;                       ///< the daily rewards' block
    eng::Ref<UIMonthCardAwardItem> _dayAwdItem;              ///< its icon template
    eng::Ref<eng::Button> _btnBuy;                           ///< buy the card
    eng::Ref<eng::Text> _txtFee;                             ///< its price
    eng::Ref<eng::Button> _btnGet;                           ///< claim today's reward
    eng::Ref<eng::Button> _btnGot;                           ///< today's reward claimed
    eng::Ref<eng::SceneObject> _goRemain;                    ///< the days left
    eng::Ref<eng::Text> _txtRemainDay;                       ///< their text
    std::vector<eng::Ref<UIMonthCardAwardItem>> _qAwdItems;  ///< the immediate reward icons, the template first
    std::vector<eng::Ref<UIMonthCardAwardItem>> _dAwdItems;  ///< the daily reward icons, the template first
    eng::Ref<eng::SceneObject> _goRedDot;                    ///< a claimable reward

    static constexpr int32_t kDoubleActivity = 3363;  ///< the activity type that doubles the daily rewards

    ~UIMonthCardItem() override;

    /// The buy block, price, buttons, red dot and days left from the card's variable.
    void Refresh();
    /// `_OnClickBuy`: the recommended top-up when short, else the confirmation whose button buys.
    void OnClickBuy();
    /// `_OnClickGet`: claims today's reward when it can be claimed.
    void OnClickGet();
    /// `_OnClickGot`: the tip that today's reward was claimed.
    void OnClickGot();

protected:
    /// Binds the buttons and makes the reward icons.
    void Awake() override;
    /// Refreshes, then follows the shop purchases.
    void OnEnable() override;
    void OnDisable() override;

private:
    /// `_doBuyAgain`: a top-up that covers the cost starts the buy again.
    void DoBuyAgain(bool bOk);
    /// `_OnGetRewardCallback`: a good reply shows the rewards and refreshes.
    void OnGetRewardCallback(const std::shared_ptr<CSTcpMsg>& msg);
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);  ///< false once gone, for late replies
};

}  // namespace wendle
