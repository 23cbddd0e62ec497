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
#include "ui/framework/CUIManager.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/WidgetBinding.h"
#include "ui/shared/ItemDetailViews.h"

namespace wendle {
namespace {

// A stateless forwarder: `ShowFirstPay` is static, so the installed object holds no dialog and can
// outlive any number of them.
class FirstPayDialogShow final : public FirstPayDialogPort {
public:
    void ShowFirstPay() override { UIFirstPayDialog::ShowFirstPay(); }
};

}  // namespace

// The offer's widgets, each named once: the first button's label, the two buy buttons, the hero preview and the
// close button.
const BindTable<UIFirstPayDialog>& UIFirstPayDialog::Bindings() {
    // Built on the first call and then shared. It holds pointers to members, not to a dialog, so
    // one table serves each instance and the returned reference stays valid.
    static const BindTable<UIFirstPayDialog> table = [] {
        using U = UIFirstPayDialog;
        return BindTable<U>{
            Bind::Text("txtPurchase1", &U::_txtPrice),
            Bind::OnClick("btnPurchase1", &U::OnPurchase1),
            Bind::Button("btnPurchase2", &U::_btnPurchase2, &U::OnPurchase2),
            Bind::OnClick("btnDesc", &U::OnDesc),
            Bind::OnClick("btnClose", &U::OnClickClose),
        };
    }();
    return table;
}

void UIFirstPayDialog::RegisterClass() {
    DialogRegistry::RegisterBound<UIFirstPayDialog, CGameUI>(kResKey, true, Bindings());
}

void UIFirstPayDialog::InstallPort() { FirstPayDialogPort::Install(std::make_shared<FirstPayDialogShow>()); }

void UIFirstPayDialog::Awake() {
    SingleInstanceUI::Awake();
    try {
        PlatformBridge::Instance()->SetEventWithIdentity("openFirst", {});
    } catch (const std::exception& e) {
        // Analytics only: a host that does not take the event must not keep the offer closed.
        eng::Logger::Write(eng::LogType::Warning, std::string("UIFirstPayDialog: openFirst not reported: ") + e.what());
    }
}

void UIFirstPayDialog::OnDestroy() {
    SingleInstanceUI::OnDestroy();
    // The check avoids asking for a manager that does not exist, as can happen when the dialog is
    // destroyed during a shutdown.
    if (ChargeMgr::HasInstance()) {
        ChargeMgr::Instance()->SetIsPaying(false);
    }
}

void UIFirstPayDialog::OnUIEnable() {
    // The handler captures `this`, so it must be dropped in OnUIDisable; otherwise a later quest
    // update would reach a hidden or destroyed dialog.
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
    // The reward state comes first and returns early. The other path must switch the second button
    // on again, because an earlier refresh of the same dialog may have hidden it.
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
    // The order matters through short-circuiting: when Claim returns true, Buy is not called, so a
    // waiting reward is not answered with a new order. Only when both return false does the player
    // leave for the charge dialog.
    if (kOffer.Claim() || kOffer.Buy()) {
        return;
    }
    LeaveForCharge();
}

void UIFirstPayDialog::OnPurchase2() { LeaveForCharge(); }

void UIFirstPayDialog::LeaveForCharge() {
    FireEvent(CEvent::StopHallFace{});
    Global::ShowPay(false, false);
    // Dispose comes last, after the event and the charge dialog, so the dialog still exists while
    // both calls run.
    Dispose();
}

void UIFirstPayDialog::OnDesc() { ItemDetailViews::Current()->ShowHeroPreview(kHeroId, true); }

void UIFirstPayDialog::OnTaskUpdate() {
    // The refresh has to precede the check, since Dispose destroys the dialog whose label and
    // button the refresh writes.
    RefreshContent();
    if (kOffer.RewardTaken()) {
        Dispose();
    }
}

}  // namespace wendle
