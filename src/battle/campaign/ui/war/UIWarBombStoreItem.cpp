// One goods row of the war-bomb store.
#include "battle/campaign/ui/war/UIWarBombStoreItem.h"

#include <string>
#include <utility>

#include "app/Global.h"
#include "app/ports/BagMgrPort.h"
#include "app/ports/DialogsPort.h"
#include "config/items/CItemData.h"
#include "config/tables/JCShop.gen.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "net/records/PlayerRecords.gen.h"
#include "player/StoreMgr.h"
#include "ui/common/localization/Localization.h"
#include "ui/common/widgets/GrayGraphics.h"
#include "ui/framework/ImageRefHelperExt.h"
#include "ui/shared/UIPropItem.h"
#include "ui/shared/WidgetShow.h"

namespace wendle {
namespace {

using T = UIWarBombStoreItem;
using widget_show::SetShown;
using widget_show::SetText;

constexpr int32_t kButton1 = 1;  ///< `EButtonType.Button1`

// Ties field names in a layout to the members of the row. UIWarBombStore::LayoutHints fills
// "_goReward", "_rewardItem" and "_btnPay" under these same names, so a rename has to be made in
// both places.
void RegisterFields(eng::UiTypeTable& table) {
    using namespace eng::fields;
    table.Register<T>(
        "UIWarBombStoreItem",
        {MemberComponentRef<eng::Text, &T::_txtName>("_txtName", "Text"), MemberObjectRef<&T::_goReward>("_goReward"),
         MemberComponentRef<UIPropItem, &T::_rewardItem>("_rewardItem", "UIPropItem"),
         MemberComponentRef<eng::Button, &T::_btnPay>("_btnPay", "Button"),
         MemberComponentRef<eng::Text, &T::_txtPrice>("_txtPrice", "Text"),
         MemberComponentRef<eng::Text, &T::_txtLimit>("_txtLimit", "Text"),
         MemberComponentRef<eng::Image, &T::_imgMoney>("_imgMoney", "Image")});
}

// Exists for its side effect: initialising it hands RegisterFields to the type table during static
// initialisation. Its value is never read, hence the attribute.
[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterFields);
    return true;
}();

}  // namespace

// Empty because the type reaches the type table through `kShipped`.
void UIWarBombStoreItem::RegisterClass() {}

void UIWarBombStoreItem::Awake() {
    if (eng::Button* pay = _btnPay.get()) {
        // Added once here and not in RefreshContent, which runs repeatedly and would stack up
        // listeners. OnClickTake reads `_shop` at the time of the click, so the listener also fits
        // goods assigned later.
        pay->onClick.AddListener([this] { OnClickTake(); });
    }
}

void UIWarBombStoreItem::SetFillParam(const AnyRef& param, int32_t index) {
    _idx = index;
    std::shared_ptr<JCShopData> shop = param.Shared<JCShopData>();
    // Compares pointers, not contents. When the same goods object comes back with a new bought
    // count, nothing is redrawn here; UIWarBombStore::UpdateView covers that by calling UpdateUI
    // on the active rows.
    if (shop != _shop) {
        _shop = std::move(shop);
        RefreshContent();
    }
}

void UIWarBombStoreItem::UpdateUI() { RefreshContent(); }

void UIWarBombStoreItem::RefreshContent() {
    if (!_shop) {
        return;
    }
    StoreMgr& store = *StoreMgr::Instance();
    SetText(_txtName.get(), Localization::GetText(_shop->Title()));
    const std::shared_ptr<CJsonVar> var = store.GetShopVar(_shop->id);
    // Goods without a stored record count as bought 0 times.
    const int32_t bought = var ? var->value : 0;
    SetText(_txtLimit.get(), Localization::GetText("limit_purchase_tip6", bought, _shop->QuotaNumber()));
    SetText(_txtPrice.get(), std::to_string(_shop->PayPrice()));
    eng::Button* pay = _btnPay.get();
    GrayGraphics* gray = pay ? pay->GameObject().GetComponent<GrayGraphics>() : nullptr;
    if (gray) {
        // Undone first because the row may still be grey from an earlier state 1, and no case
        // below removes it.
        gray->SetGray(false);
    }
    // States 0 and 2 give a button that can be pressed, state 1 a visible but grey and blocked
    // one, and any other state hides it.
    switch (store.GetShopState(_shop->id)) {
        case 0:
        case 2:
            SetShown(pay, true);
            if (pay) {
                pay->SetInteractable(true);
            }
            SetShown(_imgMoney.get(), true);
            ImageRefHelperExt::SetSpriteFromReward(_imgMoney.get(), _shop->cost);
            break;
        case 1:
            SetShown(pay, true);
            if (pay) {
                pay->SetInteractable(false);
            }
            if (gray) {
                gray->SetGray(true);
            }
            break;
        default:
            SetShown(pay, false);
            break;
    }
    // The old cells go before new ones are made; otherwise two rewards refreshed three times would
    // leave six cells.
    for (const auto& cell : _rewardList) {
        if (eng::SceneObject* o = cell.get()) {
            eng::Destroy(o);
        }
    }
    _rewardList.clear();
    UIPropItem* temp = _rewardItem.get();
    if (!temp || !_goReward) {
        return;
    }
    for (const JCItemData& reward : _shop->rewards) {
        eng::SceneObject* copy = eng::Instantiate(temp->GameObject(), &_goReward->transform());
        if (!copy) {
            continue;
        }
        // The template is saved hidden, so its copy has to be switched on.
        copy->SetActive(true);
        if (auto* item = copy->GetComponent<UIPropItem>()) {
            JCItemData shown = reward;
            item->Show(shown);
            item->SetDescEnable(true);
        }
        _rewardList.emplace_back(copy);
    }
}

// Leads either to the payment hint, when the player lacks the price, or to a confirmation; the
// purchase request goes out only after button 1 is pressed there.
void UIWarBombStoreItem::OnClickTake() {
    if (!_shop) {
        return;
    }
    JCItemData price = _shop->cost;
    // The check uses the same PayPrice that the row displays. `price` is a copy, so the shop's own
    // cost stays unchanged.
    price.number = _shop->PayPrice();
    if (!BagMgrPort::Current()->CheckResEnough(&price)) {
        Global::ShowPayRec(&price, false, nullptr);
        return;
    }
    const std::string currency =
        price.BigType() == EType::TYPE_CREDIT ? Localization::GetText("resource_type60") : price.Name();
    const std::string content = Localization::GetText("limit_purchase_tip12", _shop->PayPrice(), currency,
                                                      Localization::GetText(_shop->Title()));
    // Copied so that the callback needs neither the row nor `_shop`: the row can be given other
    // goods while the confirmation is open, and the purchase must still be for the goods that were
    // confirmed.
    const int32_t goodsId = _shop->id;
    DialogsPort::Current()->Open1(Localization::GetText("limit_purchase_tip4"), content,
                                  Localization::GetText("btn_ok"), [goodsId](int32_t button) {
                                      if (button == kButton1) {
                                          StoreMgr::Instance()->ReqShopPurchase(goodsId, EStoreBuyType::Unknown, 1);
                                      }
                                  });
}

}  // namespace wendle
