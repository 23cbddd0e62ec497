// One goods row of the Christmas shops.
#include "activities/ui/events/christmas/UIXmasStoreItem.h"

#include <string>
#include <utility>

#include "config/tables/JCShop.gen.h"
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
#include "ui/shared/ShopRow.h"
#include "ui/shared/UIPropItem.h"

namespace wendle {
namespace {

using T = UIXmasStoreItem;

// Draws one goods row and starts its purchase. SetFillParam stores the shared goods record and
// calls UpdateUI, which reads the bought count from the store manager at each call, so the page
// can refresh a row without refilling it. Clicking the button passes the stored goods to the
// shared purchase helper together with a flag that tells whether the row still exists.
void RegisterFields(eng::UiTypeTable& table) {
    using namespace eng::fields;
    table.Register<T>("UIXmasStoreItem", {MemberComponentRef<eng::Text, &T::_txtName>("_txtName", "Text"),
                                          MemberObjectRef<&T::_goContent>("_goContent"),
                                          MemberComponentRef<UIPropItem, &T::_propItem>("_propItem", "UIPropItem"),
                                          MemberComponentRef<eng::Button, &T::_btnPay>("_btnPay", "Button"),
                                          MemberComponentRef<eng::Text, &T::_txtPay>("_txtPay", "Text"),
                                          MemberComponentRef<eng::Image, &T::_imgRes>("_imgRes", "Image"),
                                          MemberComponentRef<eng::Image, &T::_imgLimit>("_imgLimit", "Image"),
                                          MemberComponentRef<eng::Text, &T::_txtLimit>("_txtLimit", "Text")});
}

const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterFields);
    return true;
}();

}  // namespace

bool UIXmasStoreItem::Shipped() { return kShipped; }

void UIXmasStoreItem::Awake() {
    if (UIPropItem* tmpl = _propItem.get()) {
        tmpl->GameObject().SetActive(false);
    }
    if (eng::Button* b = _btnPay.get()) {
        // Added once here, not at each fill, so refilling the row does not stack listeners. The
        // handler reads _config at the click and so buys the goods shown then.
        b->onClick.AddListener([this] { OnClickPay(); });
    }
}

// Changes the shared value instead of dropping the pointer, so a holder of a copy of alive_ can
// see that the row is gone.
void UIXmasStoreItem::OnDestroy() { *alive_ = false; }

void UIXmasStoreItem::SetFillParam(const AnyRef& p, int32_t index) {
    std::shared_ptr<JCShopData> row = p.Shared<JCShopData>();
    if (!row) {
        return;
    }
    _index = index;
    // The same record object is not redrawn here; a changed bought count reaches the row through
    // UpdateUI.
    if (row == _config) {
        return;
    }
    _config = std::move(row);
    UpdateUI();
}

void UIXmasStoreItem::UpdateUI() {
    // Comes before the check for goods, so a row without any also loses its icons, and a refresh
    // does not add a second set.
    shop_row::ClearRewards(_rewardList);
    if (!_config) {
        return;
    }
    JCShopData& row = *_config;
    if (eng::Text* t = _txtName.get()) {
        t->SetText(row.Title());
    }
    const std::shared_ptr<CJsonVar> var = StoreMgr::Instance()->GetShopVar(row.id);
    // No stored record counts as nothing bought, so a quota of 5 is then shown with 0 purchases.
    const int64_t bought = var ? var->value : 0;
    // A quota of 0 means there is no limit to show, so the badge is hidden. The other branch turns
    // it on again, since a row may go from unlimited to limited goods.
    if (row.QuotaNumber() != 0) {
        if (eng::Text* t = _txtLimit.get()) {
            t->SetText(Localization::GetText("store_text_6", bought, row.QuotaNumber()));
        }
        if (eng::Image* badge = _imgLimit.get()) {
            badge->GameObject().SetActive(true);
        }
    } else if (eng::Image* badge = _imgLimit.get()) {
        badge->GameObject().SetActive(false);
    }
    ImageRefHelperExt::SetSpriteFromReward(_imgRes.get(), row.cost, false, 1);
    if (eng::Text* t = _txtPay.get()) {
        t->SetText(std::to_string(row.PayPrice()));
    }
    shop_row::ShowRewards(_propItem.get(), _goContent.get(), row.rewards, _rewardList);
    shop_row::ShowPayState(_btnPay.get(), row.id);
}

void UIXmasStoreItem::OnClickPay() {
    // A click before the first successful fill has no goods to buy and does nothing.
    if (_config) {
        shop_row::BuyOne(*_config, alive_);
    }
}

}  // namespace wendle
