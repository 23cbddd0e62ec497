// The free VIP pop-up: collecting moves the tutorial on, and the first-purchase offer may follow its end.
#include "guide/ui/UIPopupFreeVIP.h"

#include "app/ports/ChargeMgrPort.h"
#include "app/ports/FirstPayDialogPort.h"
#include "guide/tutorial/ETeachPhase.h"
#include "guide/tutorial/GuideMgr.h"
#include "ui/common/localization/Localization.h"
#include "ui/common/widgets/UILink.h"
#include "ui/framework/CUIManager.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/EMessageTipsStyle.h"
#include "ui/framework/UIPopupMessage.h"

namespace wendle {
namespace {

[[maybe_unused]] const bool kRegistered = [] {
    UIPopupFreeVIP::RegisterClass();
    return true;
}();

}  // namespace

void UIPopupFreeVIP::RegisterClass() {
    DialogRegistry::Register<UIPopupFreeVIP, CGameUI>(kResKey, true, {{"btnGet", eng::WidgetKind::Btn, {}}});
}

eng::Routine UIPopupFreeVIP::ShowFreeVip() {
    CUIManager* mgr = CUIManager::Current();
    if (!mgr) {
        co_return;  // nothing could ever open
    }
    mgr->OpenUI<UIPopupFreeVIP>(nullptr, true);
    // The overlay of a running guide may hold the pop-up back: wait for as long as it takes.
    while (!Instance()) {
        co_await eng::NextFrame{};
    }
    co_await eng::NextFrame{};
}

void UIPopupFreeVIP::Awake() {
    SingleInstanceUI::Awake();
    if (UILink* link = GameObject().GetComponent<UILink>()) {
        link->AddClickEvent("btnGet", eng::Delegate<void()>(this, &UIPopupFreeVIP::_OnClickGet));
    }
}

void UIPopupFreeVIP::_OnClickGet() {
    Dispose();
    GuideMgr* guide = GuideMgr::Instance();
    guide->NewPlayerGuideFlag = ETeachPhase::FreeTrigger;
    guide->ReqSetGuidePhase(ETeachPhase::FreeTrigger);
    UIPopupMessage::Show(Localization::GetText(kSucceedKey), EMessageTipsStyle::WARING);
}

void UIPopupFreeVIP::OnDestroy() {
    SingleInstanceUI::OnDestroy();
    // Without loaded offers the check requests them, and the first-purchase dialog waits for another time.
    if (ChargeMgrPort::Current()->CanShowPay(true)) {
        FirstPayDialogPort::Current()->ShowFirstPay();
    }
}

}  // namespace wendle
