// The rank activation dialog's offer cell: its refresh, the use or purchase, and the activation reply.
#include "base/dialogs/vip/UIVIPDailyDialogActiveItem.h"

#include <memory>
#include <string>

#include "app/Global.h"
#include "app/ports/BagMgrPort.h"
#include "app/ports/DialogsPort.h"
#include "config/items/CItemData.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "net/CSTcpMsg.h"
#include "net/CSTcpMsgReq.h"
#include "net/GameConnector.h"
#include "net/messages/SocialMessages.gen.h"
#include "ui/common/localization/Localization.h"
#include "ui/framework/UIPopupMessage.h"
#include "ui/framework/UIPopupTips.h"
#include "ui/framework/UIScreenLock.h"
#include "ui/shared/UIPropItem.h"
#include "ui/shared/WidgetShow.h"

namespace wendle {
namespace {

// Draws one activation offer and carries a click through to the server. SetData stores the offer
// and Refresh picks the buy or the use button from the owned count. Both buttons lead to
// OnClickBuy, which counts again: an owned item is sent at once, otherwise the click passes the
// price check and Confirm before SendActive. Sending puts up a screen lock that OnActiveReply
// takes down under the same key. A successful reply fires UpdateActiveVipView, so the cells are
// redrawn by whoever listens and not by this cell.
void RegisterType(eng::UiTypeTable& table) {
    using namespace eng::fields;
    using T = UIVIPDailyDialogActiveItem;
    table.Register<T>("UIVIPDailyDialogActiveItem",
                      {ComponentRef<T, eng::Text>(
                           "_txtName", "Text", [](const T& t) { return t._txtName.get(); },
                           [](T& t, eng::Text* x) { t._txtName = x; }),
                       ComponentRef<T, UIPropItem>(
                           "_uIPropItem", "UIPropItem", [](const T& t) { return t._uIPropItem.get(); },
                           [](T& t, UIPropItem* x) { t._uIPropItem = x; }),
                       ComponentRef<T, eng::Text>(
                           "_txtCount", "Text", [](const T& t) { return t._txtCount.get(); },
                           [](T& t, eng::Text* x) { t._txtCount = x; }),
                       ComponentRef<T, eng::Button>(
                           "_btnBuy", "Button", [](const T& t) { return t._btnBuy.get(); },
                           [](T& t, eng::Button* x) { t._btnBuy = x; }),
                       ComponentRef<T, eng::Text>(
                           "_txtBuyMoneyCount", "Text", [](const T& t) { return t._txtBuyMoneyCount.get(); },
                           [](T& t, eng::Text* x) { t._txtBuyMoneyCount = x; }),
                       ComponentRef<T, eng::Button>(
                           "_btnUse", "Button", [](const T& t) { return t._btnUse.get(); },
                           [](T& t, eng::Button* x) { t._btnUse = x; })});
}

[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterType);
    return true;
}();

using widget_show::SetShown;
using widget_show::SetText;

constexpr int32_t kButton1 = 1;  ///< `EButtonType.Button1`

// Looks the name up through a copy, so the caller's const item is left alone. An item without data
// gives an empty name.
std::string NameOf(const JCItemData& item) {
    JCItemData copy = item;
    const std::shared_ptr<CItemData> data = copy.GetItemData();
    return data ? data->Name() : std::string();
}

void OnActiveReply(const std::shared_ptr<CSTcpMsg>& msg) {
    // Comes before every return, so an empty or failed reply also frees the screen.
    UIScreenLock::Remove(UIVIPDailyDialogActiveItem::kLockKey);
    if (!msg || !msg->Rsp) {
        return;
    }
    // Zero is success; any other code is shown as a network error, and no event is fired, so the
    // cells keep their state.
    if (msg->Rsp->code != 0) {
        UIPopupTips::ShowNetErrorCode(msg->Rsp->code);
        return;
    }
    UIPopupMessage::Show(Localization::GetText("medal_text_21"), EMessageTipsStyle::NORMAL);
    CEventManager::FireEvent(EventSender(), CEvent::UpdateActiveVipView{});
}

}  // namespace

void UIVIPDailyDialogActiveItem::Awake() {
    // Both buttons share one handler: what a click does depends on the count owned at that moment,
    // not on which button was pressed.
    for (eng::Button* b : {_btnBuy.get(), _btnUse.get()}) {
        if (b) {
            b->onClick.AddListener(eng::Delegate<void()>(this, &UIVIPDailyDialogActiveItem::OnClickBuy));
        }
    }
}

void UIVIPDailyDialogActiveItem::SetData(const UIVIPActiveCfg& data) {
    _data = data;
    Refresh();
}

// Counts the first activation item in the bag. Without an offer or an item it gives 0, which the
// callers read as nothing owned.
int64_t UIVIPDailyDialogActiveItem::Owned() const {
    if (!_data || _data->propItems.empty()) {
        return 0;
    }
    return BagMgrPort::Current()->GetGoodsCount(EType::TYPE_VIPACTIVE, _data->propItems.front().id);
}

void UIVIPDailyDialogActiveItem::Refresh() {
    // Without an item the cell keeps whatever it showed before.
    if (!_data || _data->propItems.empty()) {
        return;
    }
    JCItemData item = _data->propItems.front();
    if (UIPropItem* prop = _uIPropItem.get()) {
        prop->Show(item);
        prop->SetDescEnable(true);
    }
    SetText(_txtName.get(), NameOf(item));
    const int64_t owned = Owned();
    SetText(_txtCount.get(), Localization::GetText("newvip_desc22", owned));
    // With 0 owned the buy button shows; with 1 or more the use button shows. The two are never
    // shown together.
    const bool buy = owned < 1;
    SetShown(_btnBuy.get(), buy);
    SetShown(_btnUse.get(), !buy);
    // The price is written just for the buying case, and an offer without a price leaves the text
    // as it was.
    if (buy && !_data->costItems.empty()) {
        const JCItemData& cost = _data->costItems.front();
        Global::SetTextContent(_txtBuyMoneyCount.get(), cost.BigType(), cost.number, true, "N0");
    }
    if (eng::Button* b = _btnBuy.get()) {
        // the button fits its price at once
        eng::LayoutRebuilder::ForceRebuildLayoutImmediate(b->GameObject().GetComponent<eng::RectTransform>());
    }
}

void UIVIPDailyDialogActiveItem::OnClickBuy() {
    if (!_data) {
        return;
    }
    // Counted anew, so an item gained or spent since the last Refresh is taken into account.
    // Owning one skips both the price and the confirmation.
    if (Owned() > 0) {
        SendActive(1);
        return;
    }
    if (_data->costItems.empty()) {
        return;
    }
    // A copy, because the callback below may run later, when SetData may already have replaced the
    // offer.
    const JCItemData price = _data->costItems.front();
    if (BagMgrPort::Current()->CheckResEnough(&price)) {
        Confirm(price);
        return;
    }
    // The callback holds a reference it checks instead of a bare pointer, since the cell may be
    // gone by the time the purchase dialog answers.
    eng::Ref<UIVIPDailyDialogActiveItem> self(this);
    Global::ShowPayRec(&price, false, [self, price] {
        if (UIVIPDailyDialogActiveItem* cell = self.get()) {
            cell->Confirm(price);
        }
    });
}

void UIVIPDailyDialogActiveItem::Confirm(const JCItemData& price) {
    // Checked again because this can also be reached from a callback, and the item's name is
    // needed for the question.
    if (!_data || _data->propItems.empty()) {
        return;
    }
    JCItemData priceItem = price;
    // Credits take their name from a localization key; other price types take it from their item
    // data.
    const std::string priceName =
        price.BigType() == EType::TYPE_CREDIT ? Localization::GetText("resource_type60") : NameOf(priceItem);
    const std::string content =
        Localization::GetText("limit_purchase_tip12", price.number, priceName, NameOf(_data->propItems.front()));
    eng::Ref<UIVIPDailyDialogActiveItem> self(this);
    DialogsPort::Current()->Open1(Localization::GetText("limit_purchase_tip4"), content,
                                  Localization::GetText("btn_ok"), [self](int32_t button) {
                                      UIVIPDailyDialogActiveItem* cell = self.get();
                                      // Button 1 alone sends the purchase; any other answer, or a
                                      // cell that no longer exists, sends nothing.
                                      if (cell && button == kButton1) {
                                          cell->SendActive(2);
                                      }
                                  });
}

// Needs a stored offer, as _data is read unchecked. The paths here reach it after an offer was
// set, and SetData replaces the offer but never clears it. For the 7-day offer, using an owned
// item sends day 7 with type 1, and buying sends day 7 with type 2.
void UIVIPDailyDialogActiveItem::SendActive(int32_t type) {
    auto req = CSTcpMsgReq::Create<MsgReqActiveMilitary>();
    req->day = _data->day;
    req->type = type;
    auto msg = std::make_shared<CSTcpMsg>();
    msg->Req = std::move(req);
    // The reply needs nothing of the cell: it may come after the dialog has closed.
    GameConnector::SendMsg(std::move(msg), &OnActiveReply, false, true, false);
    // Blocks the screen while the request is under way, which keeps a second click from sending it
    // again; the time limit covers a reply that does not come.
    UIScreenLock::Add(kLockKey, kLockSeconds);
}

}  // namespace wendle
