// One event shop row: its layout fields, the refresh from its shop row and the purchase with its confirmation.
#include "activities/ui/events/common/UICommonStoreItem.h"

#include <string>
#include <utility>

#include "app/Global.h"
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
#include "ui/framework/ImageRefHelperExt.h"
#include "ui/shared/ShopRow.h"
#include "ui/shared/UIPropItem.h"
#include "ui/shared/WidgetShow.h"

namespace wendle {
namespace {

using T = UICommonStoreItem;
using widget_show::SetShown;
using widget_show::SetText;

/// Some layouts of the row carry no discount badge.
eng::UiField Optional(eng::UiField f) {
    // The field description arrives by value, so the flag is set on a copy and the result can be
    // used directly inside the table below.
    f.optional = true;
    return f;
}

// The strings are the names and component types under which the layout supplies the members.
// Renaming a member here without its string, or the reverse, changes what gets bound.
void RegisterFields(eng::UiTypeTable& table) {
    using namespace eng::fields;
    table.Register<T>("UICommonStoreItem", {MemberComponentRef<eng::Text, &T::_txtName>("_txtName", "Text"),
                                            MemberObjectRef<&T::_goContent>("_goContent"),
                                            MemberComponentRef<UIPropItem, &T::_propItem>("_propItem", "UIPropItem"),
                                            MemberComponentRef<eng::Button, &T::_btnPay>("_btnPay", "Button"),
                                            MemberComponentRef<eng::Text, &T::_txtPay>("_txtPay", "Text"),
                                            MemberComponentRef<eng::Text, &T::_txtSellout>("_txtSellout", "Text"),
                                            MemberComponentRef<eng::Image, &T::_imgRes>("_imgRes", "Image"),
                                            MemberComponentRef<eng::Text, &T::_txtLimit>("_txtLimit", "Text"),
                                            Optional(MemberComponentRef<eng::Image, &T::_imgSale>("_imgSale", "Image")),
                                            Optional(MemberComponentRef<eng::Text, &T::_txtSale>("_txtSale", "Text"))});
}

// The lambda runs once at static initialization and passes on the function, not a finished table;
// RegisterFields gets its table when it is called.
[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterFields);
    return true;
}();

}  // namespace

// Out of line, so the class's layout fields come with every program that uses it.
UICommonStoreItem::~UICommonStoreItem() = default;

// Calling this empty function is enough to pull the object file into the link, so the initializer
// of kShipped is not dropped.
void UICommonStoreItem::RegisterClass() {}

// Multiplying before dividing keeps the precision: 300 reduced to 200 gives 100 * 100 / 300 = 33,
// while 100 / 300 first would give 0. The zero test must come before the integer division.
int64_t UICommonStoreItem::DiscountPercent(int64_t full, int64_t discount) {
    return full == 0 ? 0 : (full - discount) * 100 / full;
}

int32_t UICommonStoreItem::Bought(int32_t id) {
    const std::shared_ptr<CJsonVar> var = StoreMgr::Instance()->GetShopVar(id);
    return var ? var->value : 0;
}

void UICommonStoreItem::Awake() {
    if (eng::Button* b = _btnPay.get()) {
        b->onClick.AddListener(eng::Delegate<void()>(this, &UICommonStoreItem::OnClickPay));
    }
}

// The flag is shared with the purchase started in OnClickPay, so a confirmation answered after the
// row is gone can tell.
void UICommonStoreItem::OnDestroy() { *alive_ = false; }

void UICommonStoreItem::SetFillParam(const AnyRef& param, int32_t index) {
    std::shared_ptr<JCShopData> row = param.Shared<JCShopData>();
    if (!row) {
        return;
    }
    // Stored before the comparison, so a row that moves to another position reports its new index
    // even though nothing is redrawn.
    _index = index;
    // Compares pointers, not contents. A row whose data or bought count changed in place needs a
    // direct UpdateUI call.
    if (row != _config) {
        _config = std::move(row);
        UpdateUI();
    }
}

void UICommonStoreItem::UpdateUI() {
    if (!_config) {
        return;
    }
    JCShopData& row = *_config;
    // Must run before ShowRewards further down, which receives the same list; otherwise icons from
    // the previous row would remain beside the new ones.
    shop_row::ClearRewards(_rewardList);
    SetText(_txtName.get(), Localization::GetText(row.Title()));
    if (row.QuotaNumber() != 0) {
        const int32_t bought = Bought(row.id);
        SetText(_txtLimit.get(), Localization::GetText(row.QuotaType() == 1 ? "slg_hunting_20" : "store_text_6", bought,
                                                       row.QuotaNumber()));
    }
    ImageRefHelperExt::SetSpriteFromReward(_imgRes.get(), row.cost, false, 1);
    Global::SetTextContent(_txtPay.get(), row.cost.BigType(), static_cast<int64_t>(row.PayPrice()), true, "N0");
    // The badge is one of the optional fields, so it can be null here.
    if (eng::Image* sale = _imgSale.get()) {
        SetShown(sale, row.discount_price > 0);
    }
    // Without this test, a row with no discount would read as 100 percent off: cost 50 and
    // discount price 0 give (50 - 0) * 100 / 50 = 100.
    if (row.discount_price > 0) {
        SetText(_txtSale.get(), "-" + std::to_string(DiscountPercent(row.cost.number, row.discount_price)) + "%");
    }
    shop_row::ShowRewards(_propItem.get(), _goContent.get(), row.rewards, _rewardList);
    shop_row::ShowPayState(_btnPay.get(), row.id);
}

void UICommonStoreItem::OnClickPay() {
    if (_config) {
        shop_row::BuyOne(*_config, alive_);
    }
}

}  // namespace wendle
