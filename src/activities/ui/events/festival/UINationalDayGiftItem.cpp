// One gift pack of the festival gift page.
#include "activities/ui/events/festival/UINationalDayGiftItem.h"

#include <cmath>
#include <utility>

#include "app/ports/BagMgrPort.h"
#include "app/ports/DialogsPort.h"
#include "config/items/JCItemData.gen.h"
#include "config/JCManager.h"
#include "config/tables/JCShop.gen.h"
#include "engine/math/Color.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "net/records/PlayerRecords.gen.h"
#include "player/StoreMgr.h"
#include "ui/common/localization/Localization.h"
#include "ui/framework/ImageRefHelperExt.h"
#include "ui/framework/UIPopupMessage.h"
#include "ui/shared/UIPropItem.h"
#include "ui/shared/WidgetShow.h"

namespace wendle {
namespace {

using T = UINationalDayGiftItem;
using widget_show::SetShown;
using widget_show::SetText;

// Draws one gift pack and buys it after a confirmation. Show takes the server's row, looks up its
// local counterpart for the description, works out the purchases left and then fills the reward
// icons through InitRewardView. OnClickBuy relies on what the last Show stored: the row, the local
// row and `_endCount`. The price paid is `discount_price`, while `cost` supplies the resource and
// the full price for the discount label. This function binds the layout's field names to the
// members.
void RegisterFields(eng::UiTypeTable& table) {
    using namespace eng::fields;
    table.Register<T>("UINationalDayGiftItem",
                      {MemberComponentRef<eng::Text, &T::_txtTitle>("_txtTitle", "Text"),
                       MemberComponentRef<eng::Text, &T::_txtSale>("_txtSale", "Text"),
                       MemberComponentRef<eng::Text, &T::_txtCount>("_txtCount", "Text"),
                       MemberComponentRef<eng::Text, &T::_txtPrice>("_txtPrice", "Text"),
                       MemberComponentRef<eng::Image, &T::_priceIcon>("_priceIcon", "Image"),
                       MemberComponentRef<UIPropItem, &T::_goItemTemp>("_goItemTemp", "UIPropItem"),
                       MemberObjectRef<&T::_transContent>("_transContent"),
                       MemberObjectRef<&T::_goTypeBgA>("_goTypeBgA"), MemberObjectRef<&T::_goTypeBgB>("_goTypeBgB")});
}

[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterFields);
    return true;
}();

constexpr eng::Color Rgb(int r, int g, int b) { return {r / 255.0f, g / 255.0f, b / 255.0f, 1}; }

// Returns a reference, so the fallback is a static string that outlives the call; otherwise the
// reference is into the row's extra data.
const std::string& GroupOf(const JCShopData& row) {
    static const std::string none;
    return row.extraData ? row.extraData->group : none;
}

}  // namespace

// The button has no layout field of its own and is found from the price icon: it must sit exactly
// two levels above it. Moving the icon in the layout breaks the lookup, and a null at any step
// means no button, so Awake adds no listener.
eng::Button* UINationalDayGiftItem::BuyButton() const {
    eng::Image* icon = _priceIcon.get();
    eng::Transform* up = icon ? icon->transform().parent() : nullptr;
    up = up ? up->parent() : nullptr;
    return up ? up->GameObject().GetComponent<eng::Button>() : nullptr;
}

void UINationalDayGiftItem::Awake() {
    if (UIPropItem* tmpl = _goItemTemp.get()) {
        tmpl->GameObject().SetActive(false);  // only copied
    }
    if (eng::Button* buy = BuyButton()) {
        buy->onClick.AddListener([this] { OnClickBuy(); });
    }
}

std::string UINationalDayGiftItem::DiscountText(int64_t price, int64_t cost) {
    if (cost == 0) {
        return "-0%";  // no division by a zero price
    }
    // The division is done in floating point, as whole numbers would turn 75 / 100 into 0. A price
    // of 75 against 100 gives "-25%"; 2 against 3 gives 33.3, cut down to "-33%".
    const float off = (1.0f - static_cast<float>(price) / static_cast<float>(cost)) * 100.0f;
    return "-" + std::to_string(static_cast<int64_t>(std::floor(off))) + "%";
}

void UINationalDayGiftItem::Show(std::shared_ptr<JCShopData> shopData) {
    _shopData = std::move(shopData);
    if (!_shopData) {
        return;
    }
    const JCShopData& row = *_shopData;
    const std::shared_ptr<const JCShop> local = JCManager::Instance()->GetConfig<JCShop>();
    const JCShopData* localRow = local ? local->GetShopData(row.id) : nullptr;
    // The local row supplies the description. Without one the server's row stands in, so the
    // pointer is not null after a Show with data; in that case it points into the object
    // `_shopData` holds, and both are replaced together.
    _localShopData = localRow ? localRow : _shopData.get();
    const std::shared_ptr<CJsonVar> var = StoreMgr::Instance()->GetShopVar(row.id);
    // No stored counter means nothing bought yet.
    _buyCount = var ? var->value : 0;
    // The group picks one of two backgrounds; a pack of another group, or without extra data,
    // shows neither.
    SetShown(_goTypeBgA, GroupOf(row) == "1");
    SetShown(_goTypeBgB, GroupOf(row) == "2");
    SetText(_txtTitle, _localShopData->desc);
    SetText(_txtSale, DiscountText(row.discount_price, row.cost.number));
    const int64_t quota = row.QuotaNumber();
    const int64_t left = quota - _buyCount;
    // Kept from going below zero: a quota of 5 with 2 bought leaves 3 and shows "3/5", with 7
    // bought it leaves 0 and shows "0/5".
    _endCount = left > 0 ? left : 0;
    SetText(_txtCount, Localization::GetText("angel_times", std::to_string(_endCount) + "/" + std::to_string(quota)));
    // Hidden up front, so a sold-out pack shows its text without the icon; the branch for packs
    // still on sale turns it back on.
    SetShown(_priceIcon, false);
    if (eng::Text* price = _txtPrice.get()) {
        if (left < 1) {
            price->SetText(Localization::GetText("nationalday_act_text_46"));
            price->SetColor(Rgb(236, 236, 224));
        } else {
            SetShown(_priceIcon, true);
            ImageRefHelperExt::SetSpriteFromReward(_priceIcon.get(), row.cost);
            price->SetText(std::to_string(row.discount_price));
            // Tested against the discounted price, the same amount OnClickBuy checks and names in
            // its confirmation.
            const bool enough = BagMgrPort::Current()->CheckResEnough(row.cost.BigType(), row.discount_price, 0);
            price->SetColor(enough ? Rgb(0, 255, 0) : Rgb(255, 28, 4));
        }
    }
    InitRewardView();
}

void UINationalDayGiftItem::InitRewardView() {
    // The icons made for an earlier pack are hidden first, so a pack with fewer rewards shows no
    // leftovers.
    for (const eng::Ref<UIPropItem>& icon : _listItem) {
        SetShown(icon, false);
    }
    UIPropItem* tmpl = _goItemTemp.get();
    eng::SceneObject* content = _transContent.get();
    if (!_shopData || !tmpl || !content) {
        return;
    }
    size_t k = 0;
    for (JCItemData& reward : _shopData->rewards) {
        // Icons are reused by position, and a slot whose icon is gone gets a new clone in place.
        UIPropItem* icon = k < _listItem.size() ? _listItem[k].get() : nullptr;
        if (!icon) {
            icon = eng::Instantiate(*tmpl, &content->transform());
            if (!icon) {
                continue;
            }
            if (k < _listItem.size()) {
                _listItem[k] = icon;
            } else {
                _listItem.emplace_back(icon);
            }
        }
        // Advances only once an icon exists, so after a failed clone the next reward tries the
        // same slot.
        ++k;
        icon->GameObject().SetActive(true);
        icon->Show(reward);
        icon->SetCount(reward.number);
        icon->SetDescEnable(true);
    }
}

void UINationalDayGiftItem::OnClickBuy() {
    if (!_shopData) {
        return;
    }
    // Uses the count from the last Show. The button stays pressable when the pack is sold out, and
    // the tap gets this message.
    if (_endCount < 1) {
        UIPopupMessage::Show(Localization::GetText("nationalday_act_text_45"), EMessageTipsStyle::ERROR);
        return;
    }
    JCItemData cost = _shopData->cost;
    // Asked again at the tap, since the resource may have been spent after the price was coloured.
    if (!BagMgrPort::Current()->CheckResEnough(cost.BigType(), _shopData->discount_price, 0)) {
        return;
    }
    const int32_t id = _shopData->id;
    // The answer may come after this item is gone. The callback keeps only the id and a weak
    // pointer that expires with the item, and sends the purchase only for the first button while
    // the item still lives.
    std::weak_ptr<bool> alive = alive_;
    DialogsPort::Current()->Open2(
        Localization::GetText("tip"),
        Localization::GetText("limit_purchase_tip12", _shopData->discount_price, cost.Name(), _localShopData->desc),
        Localization::GetText("btn_ok"), Localization::GetText("btn_cancel"), [id, alive](int32_t button) {
            if (button == DialogsPort::Button1 && !alive.expired()) {
                StoreMgr::Instance()->ReqShopPurchase(id, EStoreBuyType::Unknown, 1);
            }
        });
}

}  // namespace wendle
