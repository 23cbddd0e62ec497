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
#include "ui/common/widgets/UILink.h"
#include "ui/framework/DialogRegistry.h"

namespace wendle {

void UIPopTriggerGift::RegisterClass() {
    using K = eng::WidgetKind;
    std::vector<eng::WidgetRow> widgets = UITriggerGiftCom::CardRows("goTriggerGiftCom", false);
    widgets.push_back({"imgMask", K::Img, {}});
    widgets.push_back({"btnClose", K::Btn, {}});
    DialogRegistry::Register<UIPopTriggerGift, CGameUI>(kResKey, true, std::move(widgets));
}

void UIPopTriggerGift::Awake() {
    SingleInstanceUI::Awake();
    _uiLink = GameObject().GetComponent<UILink>();
    if (!_uiLink) {
        return;
    }
    _triggerCom = _uiLink->Get<UITriggerGiftCom>("goTriggerGiftCom");
    if (_triggerCom) {
        _triggerCom->InitBase();
    }
    _uiLink->AddClickEvent("btnClose", [this] { Dispose(); });
    _uiLink->AddClickEvent("imgMask", [this] { Dispose(); });
}

void UIPopTriggerGift::OnUIEnable() {
    CGameUI::OnUIEnable();
    RegEventHandler<CMessageEvent::MsgEventShopPurchaseSuccess>(
        [this](const EventSender&, const CMessageEvent::MsgEventShopPurchaseSuccess&) { OnShopPurchaseSuccess(); });
    RegEventHandler<CEvent::UpdateTriggerGift>(
        [this](const EventSender&, const CEvent::UpdateTriggerGift&) { UpdateTriggerGift(); });
    const int32_t* shop = Payload<int32_t>();
    TriggerGiftData* gift = shop ? TriggerGiftMgr::Instance()->GetGiftData(*shop) : nullptr;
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
    CEventManager::UnregEventHandler(this);
}

void UIPopTriggerGift::UpdateTriggerGift() {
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
