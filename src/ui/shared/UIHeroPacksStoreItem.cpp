// One hero pack card: its fields, the fill from the goods row and the buy with its confirmation.
#include "ui/shared/UIHeroPacksStoreItem.h"

#include <string>
#include <utility>

#include "app/Global.h"
#include "app/ports/BagMgrPort.h"
#include "app/ports/DialogsPort.h"
#include "config/tables/JCShop.gen.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "net/records/PlayerRecords.gen.h"
#include "player/StoreMgr.h"
#include "ui/common/localization/Localization.h"
#include "ui/shared/HeroPacksTask.h"
#include "ui/shared/ShopRow.h"
#include "ui/shared/UIPropItem.h"
#include "ui/shared/WidgetShow.h"
#include "util/log/DebugLogger.h"

namespace wendle {
namespace {

using T = UIHeroPacksStoreItem;

// Shows one hero pack and starts its purchase. SetConfig binds a goods row and calls UpdateUI,
// which reads the bought count from the store manager, fills the texts, rebuilds the reward icons
// and switches between price and sold-out text. OnClickPay works from the same bound row: it
// checks the player's resources, then asks for confirmation, and the dialog's callback sends the
// request. The card does not refill itself after a purchase, so the host has to call SetConfig or
// UpdateUI again.
void RegisterFields(eng::UiTypeTable& table) {
    using namespace eng::fields;
    table.Register<T>(
        "UIHeroPacksStoreItem",
        {MemberComponentRef<eng::Text, &T::_txtLimit>("_txtLimit", "Text"),
         MemberComponentRef<eng::Text, &T::_txtName>("_txtName", "Text"),
         MemberComponentRef<eng::Text, &T::_txtPrice>("_txtPrice", "Text"),
         MemberComponentRef<eng::Image, &T::_imgIcon>("_imgIcon", "Image"),
         MemberComponentRef<eng::Text, &T::_txtSellout>("_txtSellout", "Text"),
         MemberComponentRef<eng::Image, &T::_imgSale>("_imgSale", "Image"),
         MemberComponentRef<eng::Text, &T::_txtSale>("_txtSale", "Text"), MemberObjectRef<&T::_goContent>("_goContent"),
         MemberComponentRef<UIPropItem, &T::_rewardItem>("_rewardItem", "UIPropItem"),
         MemberComponentRef<eng::Button, &T::_btnPay>("_btnPay", "Button")});
}

const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterFields);
    return true;
}();

using widget_show::SetShown;
using widget_show::SetText;

}  // namespace

bool UIHeroPacksStoreItem::Shipped() { return kShipped; }

std::vector<eng::WidgetRow> UIHeroPacksStoreItem::Widgets(const std::string& root) {
    return {{root, eng::WidgetKind::Registered, "UIHeroPacksStoreItem"}};
}

int64_t UIHeroPacksStoreItem::DiscountPercent(int64_t cost, int64_t discount) {
    // The division drops the fraction: a cost of 300 cut to 199 gives 10100 / 300 = 33. A cost of
    // 0 would divide by zero, so it returns 0 first.
    return cost == 0 ? 0 : (cost - discount) * 100 / cost;
}

void UIHeroPacksStoreItem::Awake() {
    if (UIPropItem* tmpl = _rewardItem.get()) {
        // The template serves only as the source of copies; left active, it would show as an extra
        // reward.
        tmpl->GameObject().SetActive(false);
    }
    if (eng::Button* b = _btnPay.get()) {
        b->onClick.AddListener(eng::Delegate<void()>(this, &UIHeroPacksStoreItem::OnClickPay));
    }
}

// Tells a confirmation still open that the card is gone, even if the object itself has not been
// released yet.
void UIHeroPacksStoreItem::OnDestroy() { *alive_ = false; }

void UIHeroPacksStoreItem::SetConfig(std::shared_ptr<JCShopData> config) {
    _config = std::move(config);
    UpdateUI();
}

void UIHeroPacksStoreItem::UpdateUI() {
    if (!_config) {
        DebugLogger::Log("config is null.");
        return;
    }
    JCShopData& row = *_config;
    const std::shared_ptr<CJsonVar> var = StoreMgr::Instance()->GetShopVar(row.id);
    // No record for the goods means none bought.
    const int32_t bought = var ? var->value : 0;
    SetText(_txtLimit, Localization::GetText("store_text_6", bought, row.QuotaNumber()));
    SetText(_txtName, Localization::GetText(row.Title()));
    SetText(_txtPrice, std::to_string(row.PayPrice()));
    hero_packs::ShowIcon(_imgIcon.get(), row.cost);

    const int64_t percent = DiscountPercent(row.cost.number, row.discount_price);
    SetText(_txtSale, "-" + std::to_string(percent) + "%");
    // Without a discount price, 0 would come out as 100 percent off; the second test keeps the
    // badge hidden then.
    SetShown(_imgSale, percent > 0 && row.discount_price > 0);

    // The last fill's copies go first, or they would stay beside the new row's rewards.
    Clear();
    shop_row::ShowRewards(_rewardItem.get(), _goContent.get(), row.rewards, _rewardList);

    // With a quota of 3, a count of 2 still sells and 3 is sold out. A quota of 0 also reads as
    // sold out.
    const bool canBuy = bought < row.QuotaNumber();
    if (eng::Button* b = _btnPay.get()) {
        b->SetInteractable(canBuy);
    }
    SetShown(_txtPrice, canBuy);
    SetShown(_imgIcon, canBuy);
    SetShown(_txtSellout, !canBuy);
}

void UIHeroPacksStoreItem::Clear() {
    for (const eng::Ref<UIPropItem>& item : _rewardList) {
        if (UIPropItem* p = item.get()) {
            // Destroys the icon's whole object, not just its component; a reference that is
            // already empty is skipped.
            eng::Destroy(&p->GameObject());
        }
    }
    _rewardList.clear();
}

void UIHeroPacksStoreItem::OnClickPay() {
    if (!_config) {
        return;
    }
    JCShopData& row = *_config;
    // Works on a copy of the cost, so putting in the price to pay leaves the shared goods row
    // unchanged. The check and the recommendation then both use that price.
    JCItemData need = row.cost;
    need.number = row.PayPrice();
    if (!BagMgrPort::Current()->CheckResEnough(&need)) {
        Global::ShowPayRec(&need, false, nullptr);
        return;
    }
    // The callback takes the id and a weak flag by value instead of the card, because the dialog
    // can outlast it.
    const int32_t goodsId = row.id;
    std::weak_ptr<bool> alive = alive_;
    DialogsPort::Current()->Open1(
        Localization::GetText("limit_purchase_tip4"),
        Localization::GetText("limit_purchase_tip12", row.PayPrice(), need.Name(), Localization::GetText(row.Title())),
        Localization::GetText("btn_ok"), [goodsId, alive](int32_t button) {
            // Another button, or a card destroyed in the meantime, sends nothing.
            if (button == DialogsPort::Button1 && !alive.expired() && *alive.lock()) {
                StoreMgr::Instance()->ReqShopPurchase(goodsId, EStoreBuyType::Unknown, 1);
            }
        });
}

}  // namespace wendle
