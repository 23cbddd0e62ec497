// The trigger-gift pop-up.
#include "player/ui/trigger/UIPopTriggerGift.h"

#include <utility>
#include <vector>

#include "app/ports/DialogsPort.h"
#include "events/catalog/CEvent.h"
#include "events/catalog/CMessageEvent.h"
#include "events/CEventManager.h"
#include "player/TriggerGiftMgr.h"
#include "player/ui/trigger/UITriggerGiftCom.h"
#include "ui/common/localization/Localization.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/LayoutHints.h"
#include "ui/framework/WidgetBinding.h"

namespace wendle {
namespace {

// Runs a dialog around a single offer card. Opening reads a shop id from the payload, looks the
// offer up in TriggerGiftMgr and passes the id to the card, which fills itself. From then on two
// events can end the dialog: an offer update that finds the gift gone or inactive, and a purchase
// success. The card must have had InitBase, done in Awake, before Show is called on it.
constexpr const char* kCard = "goTriggerGiftCom";  ///< the offer's card

}  // namespace

// The pop-up's widgets, each named once: the card, the mask and the close button (both close).
const BindTable<UIPopTriggerGift>& UIPopTriggerGift::Bindings() {
    static const BindTable<UIPopTriggerGift> table = [] {
        using U = UIPopTriggerGift;
        return BindTable<U>{
            Bind::Part(kCard, &U::_triggerCom),
            Bind::OnClick("imgMask", &U::OnClickClose),
            Bind::OnClick("btnClose", &U::OnClickClose),
        };
    }();
    return table;
}

// How the widgets are laid out: the card's own rows.
const LayoutHintTable& UIPopTriggerGift::LayoutHints() {
    // False keeps the card active, since here the card itself is shown and not copied. The same
    // kCard names the widget in Bindings, so the two tables have to agree on it.
    static const LayoutHintTable hints = PartHints(UITriggerGiftCom::CardRows(kCard, false), kCard);
    return hints;
}

void UIPopTriggerGift::RegisterClass() {
    RegisterBoundWithHints<UIPopTriggerGift, CGameUI>(kResKey, true, Bindings(), LayoutHints());
}

void UIPopTriggerGift::Awake() {
    SingleInstanceUI::Awake();
    if (_triggerCom) {
        _triggerCom->InitBase();
    }
}

void UIPopTriggerGift::OnUIEnable() {
    CGameUI::OnUIEnable();
    RegEventHandler<CMessageEvent::MsgEventShopPurchaseSuccess>(
        [this](const EventSender&, const CMessageEvent::MsgEventShopPurchaseSuccess&) { OnShopPurchaseSuccess(); });
    RegEventHandler<CEvent::UpdateTriggerGift>(
        [this](const EventSender&, const CEvent::UpdateTriggerGift&) { UpdateTriggerGift(); });
    const int32_t* shop = Payload<int32_t>();
    TriggerGiftData* gift = shop ? TriggerGiftMgr::Instance()->GetGiftData(*shop) : nullptr;
    // A missing payload, an unknown id and an offer that has ended all close the dialog here,
    // before _giftID is set or the card is filled.
    if (!gift || !gift->IsActive()) {
        Dispose();
        return;
    }
    _giftID = *shop;
    gift->SetShow(-1);
    if (_triggerCom) {
        _triggerCom->Show(_giftID);
    }
}

void UIPopTriggerGift::OnUIDisable() {
    CGameUI::OnUIDisable();
    // Both handlers capture a raw this, so they are dropped by owner as soon as the dialog is
    // disabled.
    CEventManager::UnregEventHandler(this);
}

void UIPopTriggerGift::UpdateTriggerGift() {
    // The offer is looked up again by id on each update, and a null result counts as ended.
    const TriggerGiftData* gift = TriggerGiftMgr::Instance()->GetGiftData(_giftID);
    if (!gift || !gift->IsActive()) {
        Dispose();
    }
}

void UIPopTriggerGift::OnShopPurchaseSuccess() {
    DialogsPort::Current()->ShowTips(Localization::GetText("continue_purchase_buy_success"));
    Dispose();
}

}  // namespace wendle
