// One row of the festival shop.
#include "activities/ui/events/festival/UIFestivalShopItem.h"

#include <string>
#include <utility>

#include "app/ports/DialogsPort.h"
#include "config/items/JCItemData.gen.h"
#include "config/tables/JCShop.gen.h"
#include "engine/math/Color.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "net/records/PlayerRecords.gen.h"
#include "player/items/PropMgr.h"
#include "player/StoreMgr.h"
#include "ui/common/localization/Localization.h"
#include "ui/common/Util.h"
#include "ui/common/widgets/GrayGraphics.h"
#include "ui/framework/UIPopupTips.h"
#include "ui/shared/UICommonRewardIcon.h"
#include "ui/shared/WidgetShow.h"

namespace wendle {
namespace {

using T = UIFestivalShopItem;
using widget_show::SetShown;
using widget_show::SetText;

// Draws one shop row and sends its purchase request. SetConfig stores the row and calls InitUI,
// which the dialog also calls again after a purchase; each call reads the bought count and the
// coins anew from StoreMgr and PropMgr. A tap goes to OnClickBuy, which checks the coins once more
// and then either buys at once or asks first. This function ties the layout's field names to the
// members that those methods use.
void RegisterFields(eng::UiTypeTable& table) {
    using namespace eng::fields;
    table.Register<T>("UIFestivalShopItem",
                      {MemberComponentRef<eng::Image, &T::_imgBackground>("_imgBackground", "Image"),
                       MemberComponentRef<UICommonRewardIcon, &T::_rewardIcon>("_rewardIcon", "UICommonRewardIcon"),
                       MemberComponentRef<eng::Button, &T::_btnBuy>("_btnBuy", "Button"),
                       MemberComponentRef<eng::Text, &T::_txtBuy>("_txtBuy", "Text"),
                       MemberComponentRef<eng::Text, &T::_txtName>("_txtName", "Text"),
                       MemberComponentRef<eng::Text, &T::_txtNumber>("_txtNumber", "Text"),
                       MemberComponentRef<eng::Text, &T::_txtCount>("_txtCount", "Text")});
}

// Initialising this constant is what hands RegisterFields to the type table; its value is not
// read.
[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterFields);
    return true;
}();

constexpr eng::Color Rgb(int r, int g, int b) { return {r / 255.0f, g / 255.0f, b / 255.0f, 1}; }
constexpr eng::Color kShort = Rgb(255, 0, 0);
constexpr eng::Color kEnough = Rgb(126, 66, 13);

int64_t Coins() { return PropMgr::Instance()->GetPropsCountById(UIFestivalShopItem::kCoin); }

int64_t Bought(int32_t id) {
    // An item without a stored counter counts as never bought.
    const std::shared_ptr<CJsonVar> var = StoreMgr::Instance()->GetShopVar(id);
    return var ? var->value : 0;
}

}  // namespace

void UIFestivalShopItem::Awake() {
    if (eng::Button* b = _btnBuy.get()) {
        b->onClick.AddListener([this] { OnClickBuy(); });
    }
}

void UIFestivalShopItem::SetConfig(std::shared_ptr<JCShopData> config) {
    _config = std::move(config);
    InitUI();
}

// Safe to repeat, as it adds no listeners and creates nothing; before SetConfig has given it a row
// it does nothing.
void UIFestivalShopItem::InitUI() {
    if (!_config) {
        return;
    }
    JCShopData& row = *_config;
    const int64_t bought = Bought(row.id);
    const int32_t quota = row.QuotaNumber();
    eng::Button* buy = _btnBuy.get();
    // A quota below 1 means no limit: the counter is hidden and the button stays open whatever was
    // bought.
    if (quota < 1) {
        SetShown(_txtNumber, false);
        if (buy) {
            buy->SetInteractable(true);
        }
        SetText(_txtBuy, Localization::GetText("nationalday_act_text_41"));
    } else {
        SetShown(_txtNumber, true);
        SetText(_txtNumber, std::to_string(bought) + "/" + std::to_string(quota));
        // With a quota of 3, two bought shows "2/3" and an open button; three bought shows "3/3",
        // the other label and a closed button.
        const bool open = bought < quota;
        if (buy) {
            buy->SetInteractable(open);
        }
        SetText(_txtBuy, Localization::GetText(open ? "nationalday_act_text_41" : "nationalday_act_text_46"));
        // The grey comes from the effect the row layout puts on the background; without one only the button shows it.
        GrayGraphics* grey = _imgBackground ? _imgBackground->GameObject().GetComponent<GrayGraphics>() : nullptr;
        if (grey) {
            // Set in both directions, so a limited row that is open again loses its grey.
            grey->SetGray(!open);
        }
    }
    if (eng::Text* price = _txtCount.get()) {
        price->SetText(std::to_string(row.cost.number));
        // Having exactly the price is enough: 500 coins against a price of 500 gives the normal
        // colour, 499 gives red. Too few coins do not close the button; OnClickBuy answers the tap
        // with a tip instead.
        price->SetColor(Coins() < row.cost.number ? kShort : kEnough);
    }
    // A row displays its first reward only. With no rewards the name and icon keep what they
    // showed before.
    if (!row.rewards.empty()) {
        JCItemData& goods = row.rewards.front();
        SetText(_txtName, Util::GetRewardName(goods));
        if (UICommonRewardIcon* icon = _rewardIcon.get()) {
            icon->SetReward(goods, true, true);
        }
    }
}

// The quota is not looked at here; InitUI closes the button once it is used up.
void UIFestivalShopItem::OnClickBuy() {
    if (!_config) {
        return;
    }
    JCItemData cost = _config->cost;
    const int64_t price = cost.number;
    // Checked at the tap, because the coins may have changed since the price was last coloured.
    if (Coins() < price) {
        UIPopupTips::Show(Localization::GetText("nationalday_act_text_37", cost.Name()));
        return;
    }
    const int32_t id = _config->id;
    // A price of 2999 is bought at once, 3000 opens the confirmation.
    if (price < kConfirmPrice) {
        StoreMgr::Instance()->ReqShopPurchase(id, EStoreBuyType::Unknown, 1);
        return;
    }
    // The dialog may destroy this row while the confirmation is open, on hiding or when a new list
    // arrives. The callback therefore holds the id by value and a weak pointer to `alive_`, which
    // expires with the row, and never touches the row itself.
    std::weak_ptr<bool> alive = alive_;
    DialogsPort::Current()->Open1(Localization::GetText("limit_purchase_tip4"),
                                  Localization::GetText("limit_purchase_tip12", price, cost.Name(), " "),
                                  Localization::GetText("btn_ok"), [id, alive](int32_t button) {
                                      if (button == DialogsPort::Button1 && !alive.expired()) {
                                          StoreMgr::Instance()->ReqShopPurchase(id, EStoreBuyType::Unknown, 1);
                                      }
                                  });
}

}  // namespace wendle
