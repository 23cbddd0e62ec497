// The first-purchase offer: its widgets, refresh, buttons, quest updates and port.
#include "activities/ui/offers/UIFirstPayDialog.h"

#include <exception>
#include <string>
#include <vector>

#include "activities/ChargeMgr.h"
#include "app/Global.h"
#include "app/platform/PlatformBridge.h"
#include "app/ports/FirstPayDialogPort.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "events/catalog/ActivityEvents.gen.h"
#include "ui/common/localization/Localization.h"
#include "ui/common/widgets/UILink.h"
#include "ui/framework/CUIManager.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/shared/ItemDetailViews.h"

namespace wendle {
namespace {

class FirstPayDialogShow final : public FirstPayDialogPort {
public:
    void ShowFirstPay() override { UIFirstPayDialog::ShowFirstPay(); }
};

}  // namespace

void UIFirstPayDialog::RegisterClass() {
    DialogRegistry::Register<UIFirstPayDialog, CGameUI>(
        kResKey, true, eng::WidgetTable({"txtPurchase1", "btnPurchase1", "btnPurchase2", "btnDesc", "btnClose"}));
}

void UIFirstPayDialog::InstallPort() { FirstPayDialogPort::Install(std::make_shared<FirstPayDialogShow>()); }

void UIFirstPayDialog::Awake() {
    SingleInstanceUI::Awake();
    if (UILink* link = GameObject().GetComponent<UILink>()) {
        _txtPrice = link->Get<eng::Text>("txtPurchase1");
        _btnPurchase2 = link->Get("btnPurchase2");
        link->AddClickEvent("btnPurchase1", [this] { OnPurchase1(); });
        link->AddClickEvent("btnPurchase2", [this] { OnPurchase2(); });
        link->AddClickEvent("btnDesc", [this] { OnDesc(); });
        link->AddClickEvent("btnClose", [this] { OnClickClose(); });
    }
    try {
        PlatformBridge::Instance()->SetEventWithIdentity("openFirst", {});
    } catch (const std::exception& e) {
        // Analytics only: a host that does not take the event must not keep the offer closed.
        eng::Logger::Write(eng::LogType::Warning, std::string("UIFirstPayDialog: openFirst not reported: ") + e.what());
    }
}

void UIFirstPayDialog::OnDestroy() {
    SingleInstanceUI::OnDestroy();
    if (ChargeMgr::HasInstance()) {
        ChargeMgr::Instance()->SetIsPaying(false);
    }
}

void UIFirstPayDialog::OnUIEnable() {
    RegEventHandler<CEvent::TaskUpdate>([this](const EventSender&, const CEvent::TaskUpdate&) { OnTaskUpdate(); });
    RefreshContent();
}

void UIFirstPayDialog::OnUIDisable() { CEventManager::UnregEventHandler(this); }

void UIFirstPayDialog::ShowFirstPay() {
    if (UIFirstPayDialog* ui = Instance()) {
        ui->RefreshContent();
        return;
    }
    if (CUIManager* mgr = CUIManager::Current()) {
        mgr->OpenUI("UIFirstPayDialog", nullptr, false);
    }
}

void UIFirstPayDialog::RefreshContent() {
    eng::Text* price = _txtPrice.get();
    eng::SceneObject* second = _btnPurchase2.get();
    if (kOffer.RewardReady()) {
        if (price) {
            price->SetText(Localization::GetText("btn_getres"));
        }
        if (second) {
            second->SetActive(false);
        }
        return;
    }
    if (second) {
        second->SetActive(true);
    }
    if (price) {
        price->SetText(kOffer.PriceLabel());
    }
}

void UIFirstPayDialog::OnPurchase1() {
    if (kOffer.Claim() || kOffer.Buy()) {
        return;
    }
    LeaveForCharge();
}

void UIFirstPayDialog::OnPurchase2() { LeaveForCharge(); }

void UIFirstPayDialog::LeaveForCharge() {
    FireEvent(CEvent::StopHallFace{});
    Global::ShowPay(false, false);
    Dispose();
}

void UIFirstPayDialog::OnDesc() { ItemDetailViews::Current()->ShowHeroPreview(kHeroId, true); }

void UIFirstPayDialog::OnTaskUpdate() {
    RefreshContent();
    if (kOffer.RewardTaken()) {
        Dispose();
    }
}

}  // namespace wendle
