// One goods row of the war store.
#include "battle/campaign/ui/store/UIWarStoreItem.h"

#include <string>
#include <utility>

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
#include "ui/framework/ImageRefHelperExt.h"
#include "ui/shared/UIPropItem.h"
#include "ui/shared/WidgetShow.h"

namespace wendle {
namespace {

using T = UIWarStoreItem;
using widget_show::SetShown;
using widget_show::SetText;

// Draws one goods record as a store row and opens the pay dialog for it. SetConfig stores the
// record in _shop and redraws; UpdateUI redraws the same record. RefreshContent combines the
// record's price, quota and first reward with the bought count and state held by StoreMgr, so a
// redraw is needed after either changes. A press on the button passes the stored record on to the
// dialog.
void RegisterFields(eng::UiTypeTable& table) {
    using namespace eng::fields;
    table.Register<T>("UIWarStoreItem", {MemberComponentRef<eng::Text, &T::_txtName>("_txtName", "Text"),
                                         MemberComponentRef<UIPropItem, &T::_rewardItem>("_rewardItem", "UIPropItem"),
                                         MemberComponentRef<eng::Button, &T::_btnPay>("_btnPay", "Button"),
                                         MemberComponentRef<eng::Text, &T::_txtButton>("_txtButton", "Text"),
                                         MemberComponentRef<eng::Text, &T::_txtLimit>("_txtLimit", "Text"),
                                         MemberComponentRef<eng::Image, &T::_imgMoney>("_imgMoney", "Image"),
                                         MemberComponentRef<eng::Text, &T::_txtPrice>("_txtPrice", "Text")});
}

// Runs before main or when the module loads, so the row's fields are declared without an explicit
// call.
[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterFields);
    return true;
}();

}  // namespace

// Does nothing itself, as kShipped registers the fields; calling it ties this object file into the
// program.
void UIWarStoreItem::RegisterClass() {}

void UIWarStoreItem::Awake() {
    if (eng::Button* pay = _btnPay.get()) {
        // Earlier listeners are not cleared, so this must run once per row, or one press would
        // open the dialog twice.
        pay->onClick.AddListener([this] { OnClickPay(); });
    }
}

void UIWarStoreItem::SetConfig(std::shared_ptr<JCShopData> shop) {
    // The row shares ownership of the record, which OnClickPay needs long after this call.
    _shop = std::move(shop);
    RefreshContent();
}

void UIWarStoreItem::UpdateUI() { RefreshContent(); }

void UIWarStoreItem::RefreshContent() {
    if (!_shop) {
        return;
    }
    StoreMgr& store = *StoreMgr::Instance();
    const std::shared_ptr<CJsonVar> var = store.GetShopVar(_shop->id);
    // No stored variable means nothing bought yet. With 2 bought of a quota of 5, the label
    // receives 2 and 5.
    const int32_t bought = var ? var->value : 0;
    SetText(_txtLimit.get(), Localization::GetText("deployed_label", bought, _shop->QuotaNumber()));
    SetText(_txtPrice.get(), std::to_string(_shop->PayPrice()));
    ImageRefHelperExt::SetSpriteFromReward(_imgMoney.get(), _shop->cost);
    if (!_shop->rewards.empty()) {
        // Only the first reward is drawn, and it also gives the row its name.
        JCItemData reward = _shop->rewards.front();
        if (UIPropItem* item = _rewardItem.get()) {
            item->Show(reward);
            item->SetDescEnable(true);
        }
        SetText(_txtName.get(), reward.Name());
    }
    eng::Button* pay = _btnPay.get();
    // Every state sets the button's visibility: a row reused after a missing goods would keep it hidden.
    switch (store.GetShopState(_shop->id)) {
        // States 0 and 2 look alike here: a visible button that can be pressed, with the same
        // label.
        case 0:
        case 2:
            SetShown(pay, true);
            if (pay) {
                pay->SetInteractable(true);
            }
            SetText(_txtButton.get(), Localization::GetText("campaign_text_119"));
            break;
        case 1:
            SetShown(pay, true);
            if (pay) {
                // The button stays visible in state 1 but takes no presses, and its label changes.
                pay->SetInteractable(false);
            }
            SetText(_txtButton.get(), Localization::GetText("campaign_text_120"));
            break;
        default:
            // In other states the button is hidden and its label left alone.
            SetShown(pay, false);
            break;
    }
}

void UIWarStoreItem::OnClickPay() {
    if (!_shop) {
        return;
    }
    DialogContext context;
    // The dialog gets the same shared record, not a copy. The context itself is a local passed by
    // address, so that pointer must not be used after this method returns.
    context.customContex = _shop;
    DialogsPort::Current()->OpenUI(kPayDialog, &context, false);
}

}  // namespace wendle
