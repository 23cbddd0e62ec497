// One goods row of the returning player's discount shop.
#include "activities/ui/events/returning/UIRTDiscountShopItem.h"

#include <string>
#include <utility>

#include "app/ports/DialogsPort.h"
#include "config/tables/JCShop.gen.h"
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
#include "ui/common/widgets/GrayGraphics.h"
#include "ui/framework/ImageRefHelperExt.h"
#include "ui/shared/RedDotCom.h"
#include "ui/shared/UIPropItem.h"
#include "ui/shared/WidgetShow.h"
#include "util/log/DebugLogger.h"

namespace wendle {
namespace {

using T = UIRTDiscountShopItem;
using widget_show::SetShown;
using widget_show::SetText;

// Draws one shop row from a shared goods record and opens the purchase dialog for it. SetConfig
// stores the record and derives the visuals from it and from the store's purchase count and state;
// OnClickBuy later hands the same stored record to the dialog. A row can be given other goods
// later, so SetConfig first undoes what an earlier state left behind, namely the grey and the
// button label.
void RegisterFields(eng::UiTypeTable& table) {
    using namespace eng::fields;
    table.Register<T>("UIRTDiscountShopItem", {MemberComponentRef<UIPropItem, &T::_propItem>("_propItem", "UIPropItem"),
                                               MemberComponentRef<eng::Text, &T::_txtName>("_txtName", "Text"),
                                               MemberComponentRef<eng::Text, &T::_txtCost>("_txtCost", "Text"),
                                               MemberComponentRef<eng::Image, &T::_imgCost>("_imgCost", "Image"),
                                               MemberComponentRef<eng::Image, &T::_imgSale>("_imgSale", "Image"),
                                               MemberComponentRef<eng::Text, &T::_txtSale>("_txtSale", "Text"),
                                               MemberComponentRef<eng::Text, &T::_txtLimit>("_txtLimit", "Text"),
                                               MemberComponentRef<eng::Button, &T::_btnBuy>("_btnBuy", "Button"),
                                               MemberComponentRef<RedDotCom, &T::_imgDot>("_imgDot", "RedDotCom")});
}

[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterFields);
    return true;
}();

void Grey(eng::SceneObject* o, bool grey) {
    if (GrayGraphics* g = o ? o->GetComponent<GrayGraphics>() : nullptr) {
        g->SetGray(grey);
    }
}

eng::Text* Label(eng::Button* b) {
    eng::Transform* t = b ? b->transform().Find("txtName") : nullptr;
    return t ? t->GameObject().GetComponent<eng::Text>() : nullptr;
}

}  // namespace

// The click handler is attached once here and reads _config when it runs, so SetConfig can change
// the goods without touching the listeners.
void UIRTDiscountShopItem::Awake() {
    if (eng::Button* b = _btnBuy.get()) {
        b->onClick.AddListener([this] { OnClickBuy(); });
    }
}

// Multiplies before dividing, since integer division would lose the fraction: full 300 and paid
// 200 give 100 * 100 / 300 = 33. A paid price above the full one gives a negative result.
int64_t UIRTDiscountShopItem::DiscountPercent(int64_t full, int64_t paid) {
    return full == 0 ? 0 : (full - paid) * 100 / full;
}

void UIRTDiscountShopItem::SetConfig(std::shared_ptr<JCShopData> config) {
    if (!config) {
        DebugLogger::LogError("config is null!!!");
        return;
    }
    _config = std::move(config);
    const JCShopData& row = *_config;
    eng::Button* buy = _btnBuy.get();
    Grey(&GameObject(), false);
    Grey(buy ? &buy->GameObject() : nullptr, false);
    SetText(Label(buy), Localization::GetText("campaign_text_119"));

    if (!row.rewards.empty()) {
        // Works on a local copy, so the widget is not handed the entry inside the shared goods
        // record.
        JCItemData reward = row.rewards.front();
        if (UIPropItem* item = _propItem.get()) {
            item->Show(reward);
            item->SetDescEnable(true);
        }
        SetText(_txtName.get(), reward.Name());
    }

    StoreMgr& store = *StoreMgr::Instance();
    const int64_t full = row.cost.number;
    // Goods with a discount list get their price from the store; the others use the fixed
    // discount_price.
    const int64_t paid = row.discounts.empty() ? row.discount_price : store.GetDiscountsPrice(row);
    // A paid price below 1 counts as no reduced price, so the full one is shown.
    SetText(_txtCost.get(), std::to_string(paid >= 1 ? paid : full));
    const int64_t discount = DiscountPercent(full, paid);
    SetText(_txtSale.get(), "-" + std::to_string(discount) + "%");
    // Both tests are needed: a full price of 300 with paid 0 computes as 100 percent, yet the row
    // shows 300 and the badge must stay hidden.
    SetShown(_imgSale.get(), discount > 0 && paid > 0);
    ImageRefHelperExt::SetSpriteFromReward(_imgCost.get(), row.cost);

    const int32_t quota = row.QuotaNumber();
    SetShown(_txtLimit.get(), quota != 0);
    const std::shared_ptr<CJsonVar> var = store.GetShopVar(row.id);
    const int64_t bought = var ? var->value : 0;
    // States 0 and 2 leave the goods buyable. State 1 keeps the button visible but disabled,
    // greyed and relabelled, with the count in red; other states hide the button.
    switch (store.GetShopState(row.id)) {
        case 0:
        case 2:
            SetShown(buy, true);
            if (buy) {
                // Set explicitly because state 1 may have disabled the button on an earlier draw
                // of this row.
                buy->SetInteractable(true);
            }
            SetText(_txtLimit.get(), std::to_string(bought) + "/" + std::to_string(quota));
            break;
        case 1:
            SetShown(buy, true);
            if (buy) {
                buy->SetInteractable(false);
                Grey(&buy->GameObject(), true);
            }
            SetText(Label(buy), Localization::GetText("nationalday_act_text_46"));
            SetText(_txtLimit.get(), "<color=#ff160b>" + std::to_string(bought) + "</color>/" + std::to_string(quota));
            break;
        default:
            SetShown(buy, false);
            break;
    }
    if (RedDotCom* dot = _imgDot.get()) {
        dot->SetInfo(row.group, "store_" + std::to_string(row.id));
    }
}

void UIRTDiscountShopItem::OnClickBuy() {
    // A row not yet given goods has nothing to offer, so the click does nothing.
    if (!_config) {
        return;
    }
    DialogContext context;
    context.customContex = _config;
    DialogsPort::Current()->OpenUI(kPayDialog, &context, false);
}

}  // namespace wendle
