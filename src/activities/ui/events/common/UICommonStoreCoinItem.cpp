// One coin store card: its layout fields, the refresh from its shop row and the buy through the multi-purchase dialog.
#include "activities/ui/events/common/UICommonStoreCoinItem.h"

#include <string>
#include <utility>

#include "activities/ui/events/common/UICommonStoreItem.h"
#include "app/ports/BagMgrPort.h"
#include "app/ports/DialogsPort.h"
#include "config/tables/JCShop.gen.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "ui/common/localization/Localization.h"
#include "ui/common/Util.h"
#include "ui/common/widgets/UIUtils.h"
#include "ui/framework/ImageRefHelperExt.h"
#include "ui/shared/UIPropItem.h"
#include "ui/shared/WidgetShow.h"
#include "util/text/CompositeFormat.h"

namespace wendle {
namespace {

using T = UICommonStoreCoinItem;
using widget_show::SetShown;
using widget_show::SetText;

// Draws one shop row as a card and opens the purchase dialog for it. SetConfig stores the row and
// calls UpdateUI, which can be called again at any time to pick up new purchase counts. The count
// and the discount come from the static helpers of UICommonStoreItem, so both kinds of shop entry
// calculate them alike. A click does not buy by itself: it passes the bound row to the dialog.
void RegisterFields(eng::UiTypeTable& table) {
    using namespace eng::fields;
    table.Register<T>("UICommonStoreCoinItem",
                      {MemberComponentRef<eng::Image, &T::_imgBackground>("_imgBackground", "Image"),
                       MemberComponentRef<UIPropItem, &T::_rewardIcon>("_rewardIcon", "UIPropItem"),
                       MemberComponentRef<eng::Button, &T::_btnBuy>("_btnBuy", "Button"),
                       MemberComponentRef<eng::Text, &T::_txtBuy>("_txtBuy", "Text"),
                       MemberComponentRef<eng::Image, &T::_imgSale>("_imgSale", "Image"),
                       MemberComponentRef<eng::Text, &T::_txtSale>("_txtSale", "Text"),
                       MemberComponentRef<eng::Text, &T::_txtName>("_txtName", "Text"),
                       MemberComponentRef<eng::Text, &T::_txtNumber>("_txtNumber", "Text"),
                       MemberComponentRef<eng::Text, &T::_txtCount>("_txtCount", "Text"),
                       MemberComponentRef<eng::Image, &T::_imgRes>("_imgRes", "Image")});
}

// Runs before any screen needs the layout, as part of static initialization; nothing reads the
// value afterwards.
[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterFields);
    return true;
}();

const eng::Color kWhite{1, 1, 1, 1};
const eng::Color kRed{1, 0, 0, 1};

}  // namespace

// Out of line, so the class's layout fields come with every program that uses it.
UICommonStoreCoinItem::~UICommonStoreCoinItem() = default;

void UICommonStoreCoinItem::RegisterClass() {}

void UICommonStoreCoinItem::Awake() {
    if (eng::Button* b = _btnBuy.get()) {
        b->onClick.AddListener(eng::Delegate<void()>(this, &UICommonStoreCoinItem::OnClickBuy));
    }
}

void UICommonStoreCoinItem::SetConfig(std::shared_ptr<JCShopData> config) {
    _config = std::move(config);
    UpdateUI();
}

void UICommonStoreCoinItem::UpdateUI() {
    if (!_config) {
        return;
    }
    JCShopData& row = *_config;
    const int32_t bought = UICommonStoreItem::Bought(row.id);
    const int32_t quota = row.QuotaNumber();
    eng::Button* buy = _btnBuy.get();
    bool canBuy = true;
    // A quota below 1 means no limit: the counter is hidden and canBuy stays true however many
    // were bought.
    if (quota < 1) {
        SetShown(_txtNumber.get(), false);
    } else {
        SetShown(_txtNumber.get(), true);
        SetText(_txtNumber.get(), text::Format("{0}/{1}", bought, quota));
        // With a quota of 3, two purchases show "2/3" and leave the button usable; the third shows
        // "3/3", disables it, switches its label and greys the background.
        canBuy = bought < quota;
    }
    if (buy) {
        buy->SetInteractable(canBuy);
    }
    SetText(_txtBuy.get(), Localization::GetText(canBuy ? "labour_desc12" : "nationalday_act_text_46"));
    // A card without a quota keeps the background as the last row left it; only a quota decides the grey.
    if (quota >= 1) {
        _greyed = !canBuy;
        if (eng::Image* bg = _imgBackground.get()) {
            UIUtils::SetUIGray(&bg->GameObject(), _greyed);
        }
    }

    // A cost of 500 with a discount price of 400 gives (500 - 400) * 100 / 500 = 20, shown as
    // "-20%".
    const int64_t percent = UICommonStoreItem::DiscountPercent(row.cost.number, row.discount_price);
    SetText(_txtSale.get(), "-" + std::to_string(percent) + "%");
    // Both tests are needed. A discount price of 0 means no discount but calculates as 100
    // percent, and a discount price equal to or above the full one gives 0 or less.
    SetShown(_imgSale.get(), row.discount_price > 0 && percent > 0);

    const int32_t price = row.PayPrice();
    if (eng::Text* count = _txtCount.get()) {
        count->SetText(std::to_string(price));
        // The colour compares the price to pay with what the player owns. It does not touch the
        // button, which follows the quota alone, so a red price can still be clicked.
        count->SetColor(BagMgrPort::Current()->CheckResEnough(row.cost.BigType(), price, row.cost.id) ? kWhite : kRed);
    }
    // The card has room for one reward, so further entries in the list are not shown. An empty
    // list leaves the name and icon untouched, as front() on it would be undefined.
    if (!row.rewards.empty()) {
        JCItemData& first = row.rewards.front();
        SetText(_txtName.get(), Util::GetRewardName(first));
        if (UIPropItem* icon = _rewardIcon.get()) {
            icon->Show(first);
            icon->SetDescEnable(true);
        }
    }
    ImageRefHelperExt::SetSpriteFromReward(_imgRes.get(), row.cost);
}

void UICommonStoreCoinItem::OnClickBuy() {
    DialogContext context;
    // The dialog receives the shared row itself, so it works on the same data as the card.
    context.customContex = _config;
    DialogsPort::Current()->OpenUI(kPayDialog, &context, false);
}

}  // namespace wendle
