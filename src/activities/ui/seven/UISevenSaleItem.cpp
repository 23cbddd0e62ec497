// One sale row of the seven-day event: its layout fields, its refresh by shop state and its purchase.
#include "activities/ui/seven/UISevenSaleItem.h"

#include <string>
#include <utility>

#include "app/Global.h"
#include "app/ports/BagMgrPort.h"
#include "app/ports/DialogsPort.h"
#include "config/items/JCItemData.gen.h"
#include "config/tables/JCShop.gen.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "foundation/design/AnyRef.h"
#include "net/records/PlayerRecords.gen.h"
#include "player/StoreMgr.h"
#include "ui/common/localization/Localization.h"
#include "ui/framework/ImageRefHelperExt.h"
#include "ui/shared/UIPropItem.h"
#include "ui/shared/WidgetShow.h"

namespace wendle {
namespace {

using T = UISevenSaleItem;
using widget_show::SetShown;

// Ties the saved layout's field names to the row's members. Component fields also give the
// component type to look up, while _goReward refers to a whole object.
void RegisterFields(eng::UiTypeTable& table) {
    using namespace eng::fields;
    table.Register<T>("UISevenSaleItem", {MemberComponentRef<eng::Button, &T::_btnTask>("_btnTask", "Button"),
                                          MemberComponentRef<eng::Text, &T::_txtDesc>("_txtDesc", "Text"),
                                          MemberObjectRef<&T::_goReward>("_goReward"),
                                          MemberComponentRef<UIPropItem, &T::_rewardItem>("_rewardItem", "UIPropItem"),
                                          MemberComponentRef<eng::Text, &T::_txtButton>("_txtButton", "Text"),
                                          MemberComponentRef<eng::Text, &T::_txtCount>("_txtCount", "Text"),
                                          MemberComponentRef<eng::Text, &T::_txtSale>("_txtSale", "Text"),
                                          MemberComponentRef<eng::Image, &T::_imgMoney>("_imgMoney", "Image")});
}

// Initialising this constant does the registration when the program loads. Nothing reads its
// value, hence maybe_unused.
[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterFields);
    return true;
}();

/// The price paid: the cost, at the discount price when one is set.
JCItemData Price(const JCShopData& shop) {
    // Works on a copy, because the shop row is shared and must keep its original cost. With a cost
    // of 500 and a discount price of 300 the result is 300 of the same item; a discount price of 0
    // means no discount and leaves 500.
    JCItemData price = shop.cost;
    if (shop.discount_price != 0) {
        price.number = shop.discount_price;
    }
    return price;
}

}  // namespace

// Out of line, so the class's layout fields come with every program that uses it.
UISevenSaleItem::~UISevenSaleItem() = default;

void UISevenSaleItem::Awake() {
    if (eng::Button* b = _btnTask.get()) {
        b->onClick.AddListener(eng::Delegate<void()>(this, &UISevenSaleItem::OnClickBuy));
    }
}

void UISevenSaleItem::SetFillParam(const AnyRef& p, int32_t idx) {
    std::shared_ptr<JCShopData> shop = p.Shared<JCShopData>();
    if (!shop) {
        return;
    }
    // Stored before the same-offer test, so a row that keeps its offer but moves in the list still
    // takes its new index.
    _idx = idx;
    // Compares pointers, not contents. A change behind the same offer object, such as the bought
    // count, shows up through UpdateUI instead.
    if (shop == _shop) {
        return;
    }
    _shop = std::move(shop);
    Refresh();
}

void UISevenSaleItem::UpdateUI() { Refresh(); }

void UISevenSaleItem::Refresh() {
    if (!_shop) {
        return;
    }
    const JCShopData& shop = *_shop;
    StoreMgr* store = StoreMgr::Instance();
    widget_show::SetText(_txtDesc, Localization::GetText(shop.Title()));
    // No purchase record counts as 0 bought, so an offer with a quota of 3 shows 0 against 3.
    const std::shared_ptr<CJsonVar> bought = store->GetShopVar(shop.id);
    widget_show::SetText(_txtSale,
                         Localization::GetText("limit_purchase_tip6", bought ? bought->value : 0, shop.QuotaNumber()));
    eng::Button* button = _btnTask.get();
    // States 0 and 2 can be bought and show a price with its currency icon. State 1 keeps the
    // button visible but disabled, with a text in place of the price.
    switch (store->GetShopState(shop.id)) {
        case 0:
        case 2:
            if (button) {
                button->SetInteractable(true);
            }
            // With a discount the button carries the reduced price and _txtCount the original one,
            // for instance 300 on the button and 500 beside it.
            if (shop.discount_price != 0) {
                widget_show::SetText(_txtButton, std::to_string(shop.discount_price));
                widget_show::SetText(_txtCount, Localization::GetText("continue_purchase_original") + " " +
                                                    std::to_string(shop.cost.number));
            } else {
                widget_show::SetText(_txtButton, std::to_string(shop.cost.number));
            }
            SetShown(_imgMoney.get(), true);
            // The icon comes from the cost even under a discount, since a discount changes the
            // amount and not the item paid with.
            ImageRefHelperExt::SetSpriteFromReward(_imgMoney.get(), shop.cost);
            break;
        case 1:
            if (button) {
                button->SetInteractable(false);
            }
            widget_show::SetText(_txtButton, Localization::GetText("nationalday_act_text_46"));
            SetShown(_imgMoney.get(), false);
            break;
        default:
            SetShown(button, false);
            break;
    }
    // Runs after the switch, so the rewards are filled whatever the shop state is.
    UIPropItem::RefillRewards(_rewardList, _rewardItem.get(), _goReward.get(), shop.rewards);
}

void UISevenSaleItem::OnClickBuy() {
    if (!_shop) {
        return;
    }
    JCItemData price = Price(*_shop);
    // Affordability is tested on the discounted price before any confirmation opens; a shortfall
    // leads to the top-up offer and ends the click.
    if (!BagMgrPort::Current()->CheckResEnough(&price)) {
        Global::ShowPayRec(&price, false, nullptr);
        return;
    }
    const std::string currency =
        price.BigType() == EType::TYPE_CREDIT ? Localization::GetText("resource_type60") : price.Name();
    // The callback captures the id by value instead of the row. While the confirmation is open the
    // list may give this row another offer or destroy it, and the purchase must still be for the
    // offer the text named.
    const int32_t id = _shop->id;
    DialogsPort::Current()->Open1(
        Localization::GetText("limit_purchase_tip4"),
        Localization::GetText("limit_purchase_tip12", price.number, currency, Localization::GetText(_shop->Title())),
        Localization::GetText("btn_ok"), [id](int32_t button) {
            // Any other answer closes the matter without a request.
            if (button == DialogsPort::Button1) {
                StoreMgr::Instance()->ReqShopPurchase(id, EStoreBuyType::Unknown, 1);
            }
        });
}

}  // namespace wendle
