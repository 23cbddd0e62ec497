// The military rank dialog: its refreshes, the browsing, the claims and the gift purchase.
#include "base/dialogs/vip/UIVIPNewDialog.h"

#include <optional>
#include <string>

#include "app/Global.h"
#include "app/ports/BagMgrPort.h"
#include "app/ports/DialogsPort.h"
#include "app/ports/SlgMapPort.h"
#include "base/dialogs/vip/UIVIPNewDialogActive.h"
#include "config/tables/JCNormal.gen.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "player/StoreMgr.h"
#include "player/VipMgr.h"
#include "ui/common/localization/Localization.h"
#include "ui/common/widgets/UIUtils.h"
#include "ui/framework/CUIManager.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/ImageRefHelperExt.h"
#include "ui/framework/UIPopupTips.h"
#include "ui/framework/WidgetBinding.h"
#include "ui/shared/UIPropItem.h"
#include "ui/shared/WidgetShow.h"
#include "util/text/UtilityText.h"
#include "util/time/UtilityCountdown.h"

namespace wendle {
namespace {

// Shows two levels side by side: the player's own rank and the level being browsed. RefreshAll
// first rereads the rank and then redraws the browsed part; the arrows change the browsed level
// and redraw that part alone. Claims and purchases are sent through VipMgr and change nothing here
// themselves: the VipInfoChange event brings the new state back and refreshes everything. While
// active time is left, a repeating timer updates it, and disabling the dialog ends both the timer
// and the event handling.
[[maybe_unused]] const bool kRegistered = [] {
    UIVIPNewDialog::RegisterClass();
    return true;
}();

using widget_show::SetShown;
using widget_show::SetText;

constexpr eng::Color kWhite{1, 1, 1, 1};
constexpr eng::Color kRed{1, 0, 0, 1};

// Dereferenced unchecked, so the manager must exist before the dialog is enabled.
VipMgr& Vip() { return *VipMgr::Instance(); }

// Keeps the flag and the look in step, so that the grey getters report what was last drawn.
void SetGrey(eng::SceneObject* button, bool& state, bool grey) {
    state = grey;
    UIUtils::SetUIGray(button, grey);
}

}  // namespace

// The dialog's widgets, each named once: the rank's icon, level, activation mark, experience bar and text, the time
// left, the daily tips, the browsed level's title and attributes, the daily award's cell and state, the gift with its
// cell, price (credits or tickets, now and before) and the not-active note, its buy button, the empty mark, the level
// arrows, the daily get and award get buttons with their red dots, and the activate and close buttons.
const BindTable<UIVIPNewDialog>& UIVIPNewDialog::Bindings() {
    static const BindTable<UIVIPNewDialog> table = [] {
        using U = UIVIPNewDialog;
        using K = eng::WidgetKind;
        return BindTable<U>{
            Bind::Image("imgIcon", &U::imgIcon_),
            Bind::Text("txtLv", &U::txtLv_),
            Bind::Text("txtActive", &U::txtActive_),
            Bind::Widget(eng::WidgetRow{"sliderExp", K::Slider, {}}, &U::sliderExp_),
            Bind::Text("txtExp", &U::txtExp_),
            Bind::Text("txtRemain", &U::txtRemain_),
            Bind::Text("txtDailyGetTips", &U::txtDailyGetTips_),
            Bind::Text("txtLvTitle", &U::txtLvTitle_),
            Bind::Text("txtLvAttr", &U::txtLvAttr_),
            Bind::Widget(eng::WidgetRow{"UIAwardItem0", K::Registered, "UIAwardItem"}, &U::award0_),
            Bind::Text("txtDailyAwdState", &U::txtDailyAwdState_),
            Bind::Object("goGift", &U::goGift_),
            Bind::Widget(eng::WidgetRow{"UIAwardItem1", K::Registered, "UIAwardItem"}, &U::award1_),
            Bind::Object("goBuyFee", &U::goBuyFee_),
            Bind::Image("imgCredits", &U::imgCredits_),
            Bind::Image("imgTicket", &U::imgTicket_),
            Bind::Text("txtBuyFee", &U::txtBuyFee_),
            Bind::Text("txtBuyFeeOri", &U::txtBuyFeeOri_),
            Bind::Text("txtJXNot", &U::txtJXNot_),
            Bind::Button("btnBuyLvGift", &U::btnBuyLvGift_, &U::OnClickBuyLvGift),
            Bind::Object("goEmpty", &U::goEmpty_),
            Bind::Button("btnLeft", &U::btnLeft_, &U::OnClickLeft),
            Bind::Button("btnRight", &U::btnRight_, &U::OnClickRight),
            Bind::Button("btnDailyGet", &U::btnDailyGet_, &U::OnClickDailyGet),
            Bind::Image("imgDailyGetDot", &U::imgDailyGetDot_),
            Bind::Button("btnDailyAwdGet", &U::btnDailyAwdGet_, &U::OnClickDailyAwdGet),
            Bind::Image("imgDailyAwdGetDot", &U::imgDailyAwdGetDot_),
            Bind::OnClick("btnActive", &U::OnClickActive),
            Bind::OnClick("btnClose", &U::Close),
        };
    }();
    return table;
}

void UIVIPNewDialog::RegisterClass() {
    DialogRegistry::RegisterBound<UIVIPNewDialog, CGameUI>(kResKey, true, Bindings());
}

void UIVIPNewDialog::Awake() {
    CGameUI::Awake();
    // Nothing else here shows the mark again, so it stays hidden.
    SetShown(txtActive_.get(), false);
}

void UIVIPNewDialog::OnUIEnable() {
    // Each enable starts on the player's own level, whatever was browsed before.
    _curLv = _attrLv = Vip().JXLv();
    RefreshAll();
    RegEventHandler<CEvent::VipInfoChange>(
        [this](const EventSender&, const CEvent::VipInfoChange&) { OnVipInfoChange(); });
}

// Undoes what OnUIEnable started; otherwise the event and the timer would go on refreshing a
// disabled dialog.
void UIVIPNewDialog::OnUIDisable() {
    CEventManager::UnregEventHandler(this);
    CancelInvoke(&UIVIPNewDialog::RefreshRemain);
}

bool UIVIPNewDialog::RemainTimerRunning() const { return IsInvoking(&UIVIPNewDialog::RefreshRemain); }

bool UIVIPNewDialog::OwnLevel() const { return _attrLv == _curLv; }

void UIVIPNewDialog::RefreshAll() {
    // Must come first: it rereads _curLv, which the browsed part compares with _attrLv. The
    // browsed level is kept, so a rise from 3 to 4 while browsing 3 leaves level 3 on show, now no
    // longer the player's own, and greys its daily award.
    RefreshLvInfo();
    RefreshBrowsed();
}

void UIVIPNewDialog::RefreshBrowsed() {
    RefreshAttr();
    RefreshDailyAward();
    RefreshGift();
    RefreshDots();
}

void UIVIPNewDialog::RefreshLvInfo() {
    VipMgr& vip = Vip();
    _curLv = vip.JXLv();
    ImageRefHelperExt::SetSpriteDynamic(imgIcon_.get(), "vip_level_" + std::to_string(_curLv), VipMgr::JXIconRoot);
    SetText(txtLv_.get(), Localization::GetText("newvip_level" + std::to_string(_curLv)));
    RefreshExp();
    const bool canDaily = vip.CanGetDailyExp();
    SetText(txtDailyGetTips_.get(), Localization::GetText(canDaily ? "newvip_desc7" : "newvip_desc8"));
    SetGrey(btnDailyGet_.get(), dailyGetGrey_, !canDaily);
    // Stops a timer left from an earlier refresh before one is started below, since this runs
    // again at each VipInfoChange.
    CancelInvoke(&UIVIPNewDialog::RefreshRemain);
    RefreshRemain();
    if (vip.JXActiveRemainTime() > 0) {
        InvokeRepeating(&UIVIPNewDialog::RefreshRemain, kRemainRefresh, kRemainRefresh);
    }
}

// Shows progress within one level step, measured from the lower level's experience. With 100 for
// the current level, 300 for the next and a total of 150, the text is 50/200 and the slider stands
// at 0.25. Without a next row the step from the level below is used: with 300 and 500 there and a
// total of 650, the text is 350/200.
void UIVIPNewDialog::RefreshExp() {
    VipMgr& vip = Vip();
    const std::optional<JCVipJX> next = vip.GetVipJX(_curLv + 1);
    const std::optional<JCVipJX> cur = vip.GetVipJX(_curLv);
    std::optional<JCVipJX> lower;
    std::optional<JCVipJX> upper;
    if (next) {
        lower = cur;
        upper = next;
    } else {
        lower = vip.GetVipJX(_curLv - 1);  // the highest level shows its last step, full or beyond
        upper = cur;
    }
    // A missing neighbour row leaves the slider and the text as they were.
    if (!lower || !upper) {
        return;
    }
    // Widened before subtracting, so the difference cannot overflow 32 bits.
    const int64_t span = static_cast<int64_t>(upper->experience) - lower->experience;
    auto* slider = sliderExp_.get();
    // Rows with equal or falling experience give no usable step; this also keeps the division
    // below from a zero divisor.
    if (span < 1) {
        if (slider) {
            slider->SetValue(0);
        }
        SetText(txtExp_.get(), "0/0");
        return;
    }
    const int64_t have = static_cast<int64_t>(vip.CurTotalExp()) - lower->experience;
    if (slider) {
        slider->SetValue(static_cast<float>(static_cast<double>(have) / static_cast<double>(span)));
    }
    SetText(txtExp_.get(), std::to_string(have) + "/" + std::to_string(span));
}

void UIVIPNewDialog::RefreshRemain() {
    const int32_t rt = Vip().JXActiveRemainTime();
    eng::Text* txt = txtRemain_.get();
    if (rt > 0) {
        if (txt) {
            txt->SetColor(kWhite);
        }
        SetText(txt, Utility::ToAllDayHourMin(rt));
        return;
    }
    if (txt) {
        txt->SetColor(kRed);
    }
    SetText(txt, Localization::GetText("medal_text_9"));
    // The timer ends itself here at zero or below. It starts again through RefreshLvInfo when a
    // later refresh finds active time left.
    CancelInvoke(&UIVIPNewDialog::RefreshRemain);
}

void UIVIPNewDialog::RefreshAttr() {
    SetText(txtLvTitle_.get(),
            Localization::GetText("newvip_desc10", Localization::GetText("newvip_level" + std::to_string(_attrLv))));
    SetText(txtLvAttr_.get(), Localization::GetText("newvip_" + std::to_string(_attrLv)));
    // The arrows disappear at level 1 and at the highest level, the same bounds the click handlers
    // check.
    SetShown(btnLeft_.get(), _attrLv > 1);
    SetShown(btnRight_.get(), _attrLv < Vip().JXMaxLv());
}

// Keeps the cells for reuse, and the list never shrinks. Going from 2 rewards to 4 and then to 1
// makes 2 cells, adds 2 more, and then hides 3 of the 4.
void UIVIPNewDialog::ShowAwards(eng::SceneObject* tpl, std::vector<eng::Ref<UIAwardItem>>& cells,
                                const std::vector<JCItemData>& rewards) {
    if (!tpl) {
        return;
    }
    if (cells.empty()) {
        SetShown(tpl, false);  // the template only serves to clone the cells
    }
    while (cells.size() < rewards.size()) {
        eng::SceneObject* clone = eng::Instantiate(*tpl, tpl->transform().parent());
        auto* cell = clone ? clone->GetComponent<UIAwardItem>() : nullptr;
        // A clone without the cell component ends the call; going on would clone without end, as
        // the list would never reach the needed size.
        if (!cell) {
            return;
        }
        cells.emplace_back(cell);
    }
    for (size_t k = 0; k < cells.size(); ++k) {
        UIAwardItem* cell = cells[k].get();
        if (!cell) {
            continue;
        }
        const bool shown = k < rewards.size();
        SetShown(&cell->GameObject(), shown);
        if (shown) {
            // Each cell gets its own copy of the reward, independent of the row it came from.
            cell->SetData(std::make_shared<JCItemData>(rewards[k]));
        }
    }
}

void UIVIPNewDialog::RefreshDailyAward() {
    VipMgr& vip = Vip();
    if (const std::optional<JCVipJX> row = vip.GetVipJX(_attrLv)) {
        ShowAwards(award0_.get(), _dailyAwdItems, row->dailyRewards);
    }
    const bool own = OwnLevel();
    // The button is live just for the player's own level in state 0, the same test the click
    // makes. State 1 on that level selects a different text; all other cases share newvip_desc12.
    SetGrey(btnDailyAwdGet_.get(), dailyAwdGrey_, !(own && vip.CanGetDailyAward() == 0));
    SetText(txtDailyAwdState_.get(),
            Localization::GetText(own && vip.CanGetDailyAward() == 1 ? "newvip_desc13" : "newvip_desc12"));
}

void UIVIPNewDialog::RefreshGift() {
    // Cleared before the early returns, so the buy button cannot act on the gift of a level
    // browsed earlier.
    _shopData = nullptr;
    const std::optional<JCVipJX> row = Vip().GetVipJX(_attrLv);
    if (!row) {
        return;
    }
    StoreMgr& store = *StoreMgr::Instance();
    std::shared_ptr<JCShopData> shop = store.GetLocalShopDataById(row->goodsId);
    SetShown(goEmpty_.get(), !shop);
    SetShown(goGift_.get(), shop != nullptr);
    if (!shop) {
        return;
    }
    _shopData = shop;
    ShowAwards(award1_.get(), _giftAwdItems, shop->rewards);
    // A level above the player's rank shows its gift without a price and with the buy button
    // greyed.
    if (_attrLv > _curLv) {
        SetShown(goBuyFee_.get(), false);
        SetShown(txtJXNot_.get(), true);
        SetText(txtJXNot_.get(), Localization::GetText("newvip_desc20"));
        SetGrey(btnBuyLvGift_.get(), buyGiftGrey_, true);
        return;
    }
    const int32_t state = store.GetShopState(shop->id);
    // States 0 and 2 leave the gift on sale; every other state is shown as already bought.
    // OnClickBuyLvGift applies the same rule.
    if (state != 0 && state != 2) {
        SetGrey(btnBuyLvGift_.get(), buyGiftGrey_, true);
        SetShown(goBuyFee_.get(), false);
        SetShown(txtJXNot_.get(), true);
        SetText(txtJXNot_.get(), Localization::GetText("continue_purchase_already_buy"));
        return;
    }
    SetGrey(btnBuyLvGift_.get(), buyGiftGrey_, false);
    SetShown(goBuyFee_.get(), true);
    SetShown(txtJXNot_.get(), false);
    const JCItemData& cost = shop->cost;
    // One of the two icons is always chosen: the ticket for ticket prices, the credits for all
    // others.
    SetShown(imgTicket_.get(), cost.BigType() == EType::TYPE_TICKET);
    SetShown(imgCredits_.get(), cost.BigType() != EType::TYPE_TICKET);
    const int32_t pay = shop->PayPrice();
    // The former price appears when it differs from the one to pay: a cost of 500 with 300 to pay
    // shows both, while 500 and 500 shows one.
    SetShown(txtBuyFeeOri_.get(), cost.number != pay);
    SetText(txtBuyFeeOri_.get(),
            Localization::GetText("continue_purchase_original") + " " + std::to_string(cost.number));
    Global::SetTextContent(txtBuyFee_.get(), cost.BigType(), static_cast<int64_t>(pay), true, "N0");
}

void UIVIPNewDialog::RefreshDots() {
    VipMgr& vip = Vip();
    SetShown(imgDailyGetDot_.get(), vip.CanGetDailyExp());
    // The same conditions that leave the two get buttons ungreyed, so a dot marks something that
    // can be claimed.
    SetShown(imgDailyAwdGetDot_.get(), OwnLevel() && vip.CanGetDailyAward() == 0);
}

void UIVIPNewDialog::OnVipInfoChange() {
    RefreshAll();
    // The map state is requested again just when the player has entered the map.
    if (SlgMapPort::Current()->IsEnterMap()) {
        SlgMapPort::Current()->MsgReqSlgState();
    }
}

void UIVIPNewDialog::OnClickDailyGet() {
    if (Vip().CanGetDailyExp()) {
        Vip().ReqGetJXDailyExp();
    } else {
        // A click after the daily claim is answered with a tip instead of a request.
        UIPopupTips::ShowLocalized("newvip_desc8");
    }
}

void UIVIPNewDialog::OnClickActive() {
    if (CUIManager* mgr = CUIManager::Current()) {
        // Registers the class right before opening it, so the registry knows the dialog by then.
        UIVIPNewDialogActive::RegisterClass();
        mgr->OpenUI<UIVIPNewDialogActive>(nullptr);
    }
}

void UIVIPNewDialog::OnClickDailyAwdGet() {
    if (OwnLevel() && Vip().CanGetDailyAward() == 0) {
        Vip().ReqGetJXDailyAward();
    }
}

void UIVIPNewDialog::OnClickLeft() {
    if (_attrLv > 1) {
        --_attrLv;
        // The rank part does not depend on the browsed level and is left alone.
        RefreshBrowsed();
    }
}

void UIVIPNewDialog::OnClickRight() {
    if (_attrLv < Vip().JXMaxLv()) {
        ++_attrLv;
        RefreshBrowsed();
    }
}

void UIVIPNewDialog::OnClickBuyLvGift() {
    // The click repeats the checks of RefreshGift, as the shop state may have changed since the
    // button was drawn.
    if (!_shopData || _attrLv > _curLv) {
        return;
    }
    const int32_t state = StoreMgr::Instance()->GetShopState(_shopData->id);
    if (state != 0 && state != 2) {
        return;
    }
    const JCShopData& shop = *_shopData;
    const int32_t pay = shop.PayPrice();
    // Tests the price to pay, not the row's full cost, so a discounted gift needs no more than its
    // discounted price.
    if (!BagMgrPort::Current()->CheckResEnough(shop.cost.BigType(), pay, shop.cost.id)) {
        // The amount is changed on a clone, because the shop row is shared and must keep its
        // original price.
        JCItemData copy = shop.cost.Clone();
        copy.number = pay;
        eng::Ref<UIVIPNewDialog> self(this);
        Global::ShowPayRec(&copy, false, [self] {
            if (UIVIPNewDialog* dlg = self.get()) {
                // Starts over after the recommended purchase, so level, state and balance are all
                // tested again before the question is put.
                dlg->OnClickBuyLvGift();
            }
        });
        return;
    }
    // The level is held by value and the callback does not use the dialog, so closing it or
    // browsing on cannot change which gift is bought.
    const int32_t lv = _attrLv;
    const std::string content = Localization::GetText(
        "limit_purchase_tip12", pay, Localization::GetText("resource_type" + std::to_string(shop.cost.type)),
        Localization::GetText(shop.Title()));
    DialogsPort::Current()->Open1("", content, Localization::GetText("btn_buy"), [lv](int32_t button) {
        // Any button other than ButtonNone counts as consent.
        if (button != DialogsPort::ButtonNone) {
            VipMgr::Instance()->ReqBuyJXGift(lv);
        }
    });
}

}  // namespace wendle
