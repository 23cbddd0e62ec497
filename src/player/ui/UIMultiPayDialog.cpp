// The quantity purchase dialog: its widgets, the quantity rules, the total price and the purchase.
#include "player/ui/UIMultiPayDialog.h"

#include <algorithm>
#include <any>
#include <cmath>
#include <limits>
#include <string>

#include "app/Global.h"
#include "app/ports/BagMgrPort.h"
#include "app/ports/DialogsPort.h"
#include "config/items/CItemData.h"
#include "config/tables/JCShop.gen.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "events/catalog/CMessageEvent.gen.h"
#include "events/CEventManager.h"
#include "heroes/HeroMgr.h"
#include "net/records/PlayerRecords.gen.h"
#include "player/SelfPlayerInfo.h"
#include "player/StoreMgr.h"
#include "ui/common/localization/Localization.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/EMessageTipsStyle.h"
#include "ui/framework/ImageRefHelperExt.h"
#include "ui/framework/WidgetBinding.h"
#include "ui/shared/UIPropItem.h"
#include "ui/shared/WidgetShow.h"
#include "util/log/DebugLogger.h"

namespace wendle {
namespace {

using widget_show::SetShown;
using widget_show::SetText;

// Lets the player choose how many of one goods row to buy and sends a single purchase for that
// number. A showing takes the goods from the context, works out what is left of the quota and
// fills the widgets; the two buttons and the slider then change `_payCount` and redraw what
// depends on it. `_config`, `_remainNumber` and `_payCount` carry the state between these steps,
// so InitConfig has to run before InitUI. Paying leaves the dialog open, and the purchase success
// event closes it.
constexpr eng::Color kWhite{1, 1, 1, 1};
constexpr eng::Color kRed{1, 0, 0, 1};

/// `a` × `b` saturated to the 32-bit range, as a cost amount holds it.
int64_t Times(int64_t a, int64_t b) {
    // The product is formed in floating point and clamped before the cast back, so large factors
    // cannot overflow an integer on the way. 3 × 80 gives 240, while 100000 × 30000 would be
    // 3000000000 and comes back as 2147483647.
    const long double p = static_cast<long double>(a) * static_cast<long double>(b);
    constexpr auto kMax = static_cast<long double>(std::numeric_limits<int32_t>::max());
    constexpr auto kMin = static_cast<long double>(std::numeric_limits<int32_t>::min());
    return static_cast<int64_t>(std::clamp(p, kMin, kMax));
}

/// The text of an item's name; the item may have no display data.
std::string NameOf(JCItemData& item) {
    if (item.BigType() == EType::TYPE_CREDIT) {
        return Localization::GetText("resource_type60");
    }
    const std::shared_ptr<CItemData> data = item.GetItemData();
    return data ? data->Name() : std::string();
}

}  // namespace

// The dialog's widgets, each named once: the close button, the goods' reward, name, description and held count, the
// quantity controls (fewer, more and the slider), the chosen quantity, the price with its picture and the pay button.
const BindTable<UIMultiPayDialog>& UIMultiPayDialog::Bindings() {
    static const BindTable<UIMultiPayDialog> table = [] {
        using U = UIMultiPayDialog;
        const std::string touch = "goTouch";
        return BindTable<U>{
            Bind::OnClick("btnClose", &U::Back),
            Bind::Part("goReward", &U::_reward),
            Bind::Text("txtName", &U::_txtName),
            Bind::Text("txtDesc", &U::_txtDesc),
            Bind::Text("txtBag", &U::_txtBag),
            Bind::Object(touch, &U::_goTouch),
            Bind::OnClick(touch + "/btnSub", &U::OnClickSub),
            Bind::OnClick(touch + "/btnAdd", &U::OnClickAdd),
            Bind::Object(touch + "/sliderCount", &U::_sliderCount),
            Bind::Text("txtNumber", &U::_txtNumber),
            Bind::Text("txtCost", &U::_txtCost),
            Bind::Image("imgCost", &U::_imgCost),
            Bind::OnClick("btnPay", &U::OnClickPay),
        };
    }();
    return table;
}

void UIMultiPayDialog::RegisterClass() {
    DialogRegistry::RegisterBound<UIMultiPayDialog, CGameUI>(kResKey, true, Bindings());
}

void UIMultiPayDialog::Awake() {
    CGameUI::Awake();
    // The range is set before the listener is added, so this setup cannot reach OnSliderChanged.
    // The slider runs from 0 to 1 whatever the quota is; UpdateSlider and OnSliderChanged convert
    // between that share and a whole quantity.
    if (eng::Slider* slider = _sliderCount.get()) {
        slider->SetMinValue(0);
        slider->SetMaxValue(1);
        slider->onValueChanged.AddListener([this](float v) { OnSliderChanged(v); });
    }
}

void UIMultiPayDialog::OnUIEnable() {
    RegEventHandler<CMessageEvent::MsgEventShopPurchaseSuccess>(
        [this](const EventSender&, const CMessageEvent::MsgEventShopPurchaseSuccess&) {
            DialogsPort::Current()->ShowTips(Localization::GetText("continue_purchase_buy_success"));
            Close();
        });
    InitConfig();
    if (!_config) {
        return;
    }
    InitUI();
    SetShown(_goTouch.get(), _config->isBatchBuy());
}

void UIMultiPayDialog::OnUIDisable() { CEventManager::UnregEventHandler(this); }

void UIMultiPayDialog::InitConfig() {
    // A context without a payload of this type and a payload holding a null pointer both leave
    // `_config` null, which OnUIEnable tests before it fills any widget.
    const auto* goods = Payload<std::shared_ptr<JCShopData>>();
    _config = goods ? *goods : nullptr;
    if (!_config) {
        DebugLogger::LogError("_config is null!!!");
        Close();
        return;
    }
    // With a quota of 10 and a stored value of 3, 7 remain; without a stored value the whole quota
    // does. The result may be zero or negative, and HasQuota then stops the buttons, the slider
    // and the payment.
    _remainNumber = _config->QuotaNumber();
    if (const std::shared_ptr<CJsonVar> var = StoreMgr::Instance()->GetShopVar(_config->id)) {
        _remainNumber -= var->value;
    }
    // A batch of 1 starts the choice at a single purchase; any other batch starts it at everything
    // left, so 7 remaining opens with 7 chosen.
    _payCount = _config->Batch() == 1 ? 1 : _remainNumber;
}

void UIMultiPayDialog::InitUI() {
    JCShopData& goods = *_config;
    ImageRefHelperExt::SetSpriteFromReward(_imgCost.get(), goods.cost);
    if (!goods.rewards.empty()) {
        JCItemData& item = goods.rewards.front();
        if (UIPropItem* icon = _reward.get()) {
            icon->Show(item);
            icon->SetDescEnable(true);
        }
        const std::shared_ptr<CItemData> data = item.GetItemData();
        SetText(_txtName.get(), data ? data->Name() : std::string());
        SetText(_txtDesc.get(), data ? data->Des() : std::string());
        int64_t held = 0;
        // The held amount has three sources: credits come from the player's own data, hero cards
        // are counted by id and quality together, and other types are asked of the bag port.
        switch (item.BigType()) {
            case EType::TYPE_CREDIT:
                held = SelfPlayerInfo::Instance()->Credits();
                break;
            case EType::TYPE_HERO_CARD:
                held = HeroMgr::Instance()->GetHeroCardCount(item.id, item.quality);
                break;
            default:
                held = BagMgrPort::Current()->GetResNum(item.BigType(), item.id);
                break;
        }
        SetText(_txtBag.get(), std::to_string(held));
    }
    UpdateNumber();
    UpdateSlider();
}

void UIMultiPayDialog::UpdateNumber() {
    if (!_config) {
        return;
    }
    SetText(_txtNumber.get(), std::to_string(_payCount));
    // Works on a copy, so the total never gets into the goods' own cost. Both amount fields
    // receive the same total, which keeps the affordability check below in step with the number
    // shown.
    JCItemData total = _config->cost;
    total.number = Times(_payCount, _config->PayPrice());
    total.i64Number = total.number;
    if (eng::Text* cost = _txtCost.get()) {
        cost->SetText(std::to_string(total.number));
        cost->SetColor(BagMgrPort::Current()->CheckResEnough(&total) ? kWhite : kRed);
    }
}

void UIMultiPayDialog::UpdateSlider() {
    eng::Slider* slider = _sliderCount.get();
    if (!slider) {
        return;
    }
    // Goods without a quota count leave nothing to share out: the slider rests at 0 rather than at 1 / 0.
    const float share = HasQuota() ? (1.0f / static_cast<float>(_remainNumber)) * static_cast<float>(_payCount) : 0;
    // With 10 left and 3 chosen the handle stands at 0.3. Setting it without notifying keeps
    // OnSliderChanged from running and recomputing the quantity from a rounded share.
    slider->SetValueWithoutNotify(share);
}

void UIMultiPayDialog::OnClickSub() {
    if (!HasQuota()) {
        return;
    }
    _payCount = std::max(_payCount - 1, 1);
    UpdateNumber();
    UpdateSlider();
}

void UIMultiPayDialog::OnClickAdd() {
    if (!_config) {
        return;
    }
    // Tested before the quota, so goods that cannot be bought in batches explain themselves even
    // when nothing is left to buy.
    if (!_config->isBatchBuy()) {
        DialogsPort::Current()->ShowMessage(Localization::GetText("herocard_switch_15"),
                                            static_cast<int32_t>(EMessageTipsStyle::IDLE));
        return;
    }
    if (!HasQuota()) {
        return;
    }
    _payCount = std::min(_payCount + 1, _remainNumber);
    UpdateNumber();
    UpdateSlider();
}

void UIMultiPayDialog::OnSliderChanged(float value) {
    if (!HasQuota()) {
        return;
    }
    const float step = 1.0f / static_cast<float>(_remainNumber);
    // Dividing by the step turns the share into a count, and the cast below drops the fraction:
    // with 7 left, a handle at 0.5 gives 3.5 and so 3.
    const float count = value / step;
    // A slider value outside 0..1 (or not a number) must not become an out-of-range integer.
    _payCount =
        std::isfinite(count) ? static_cast<int32_t>(std::clamp(count, 0.0f, static_cast<float>(_remainNumber))) : 0;
    // At least one is always chosen. With 7 left, a handle at 0.1 gives 0.7, which is cut to 0 and
    // raised to 1, and the handle is moved to 1/7 to match.
    if (_payCount <= 0) {
        _payCount = 1;
        UpdateSlider();
    }
    UpdateNumber();
}

void UIMultiPayDialog::OnClickPay() {
    if (!_config || !HasQuota() || _payCount <= 0) {
        return;
    }
    JCShopData& goods = *_config;
    JCItemData need = goods.cost;
    // The later price wins: the plain cost, then a nonzero discount price, then PayPrice() when
    // the goods list discounts. A cost of 100 with a discount price of 80 and no listed discounts
    // makes 240 for a quantity of 3.
    if (goods.discount_price != 0) {
        need.number = goods.discount_price;
    }
    if (!goods.discounts.empty()) {
        need.number = goods.PayPrice();
    }
    need.number = Times(need.number, _payCount);
    need.i64Number = need.number;
    if (BagMgrPort::Current()->CheckResEnough(&need)) {
        StoreMgr::Instance()->ReqShopPurchase(goods.id, EStoreBuyType::Unknown, _payCount);
        return;
    }
    // When the player cannot afford the total, these three types go to ShowPayRec with the amount
    // needed; any other type only gets a tip naming the item.
    switch (need.BigType()) {
        case EType::TYPE_CREDIT:
        case EType::TYPE_TICKET:
        case EType::TYPE_CHANGE_CREDIT:
            Global::ShowPayRec(&need, false, nullptr);
            break;
        default:
            DialogsPort::Current()->ShowTips(Localization::GetText("nationalday_act_text_37", NameOf(need)));
            break;
    }
}

}  // namespace wendle
