// The gift-pay offer: its widgets, refresh, buttons, quest updates and light.
#include "activities/ui/offers/UISixPayDialog.h"

#include "engine/core/Engine.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/routine/Routine.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Text.h"
#include "events/catalog/ActivityEvents.gen.h"
#include "foundation/schedule/Scheduler.h"
#include "ui/common/localization/Localization.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/WidgetBinding.h"

namespace wendle {

// The dialog's widgets, each named once: the turning light, the price, the title, the buy and claim buttons and the
// two ways out.
const BindTable<UISixPayDialog>& UISixPayDialog::Bindings() {
    static const BindTable<UISixPayDialog> table = [] {
        using U = UISixPayDialog;
        // `Bind::Button` both keeps the widget in a field and wires its click; `Bind::OnClick`
        // wires the click alone. The buy and claim buttons need the field because RefreshContent
        // toggles them.
        return BindTable<U>{
            Bind::Image("imgLight", &U::_imgLight),
            Bind::Text("txtPurchase", &U::_txtPrice),
            Bind::Text("txtTitle", &U::_txtTitle),
            Bind::Button("btnPurchase", &U::_btnPurchase, &U::OnPurchase),
            Bind::Button("btnReward", &U::_btnReward, &U::OnReward),
            Bind::OnClick("btnClose", &U::OnClickClose),
            Bind::OnClick("btnReturn", &U::OnClickReturn),
        };
    }();
    return table;
}

void UISixPayDialog::RegisterClass() {
    DialogRegistry::RegisterBound<UISixPayDialog, CGameUI>(kResKey, true, Bindings());
}

void UISixPayDialog::Awake() {
    CGameUI::Awake();
    if (eng::Text* title = _txtTitle.get()) {
        // The title does not depend on the offer's state, so it is set once here and
        // RefreshContent leaves it alone.
        title->SetText(Localization::GetText("act_title41"));
        title->GameObject().SetActive(true);
    }
}

void UISixPayDialog::Dispose(bool disposing) {
    (void)disposing;
    // The light's routine is run by the scheduler and reads `_imgLight` through `this`, so it must
    // be stopped before the object goes, whatever the value of `disposing`.
    if (Scheduler::HasInstance()) {
        Scheduler::Instance()->StopCoroutine(lightRoutine_);
    }
}

void UISixPayDialog::OnUIEnable() {
    RegEventHandler<CEvent::TaskUpdate>([this](const EventSender&, const CEvent::TaskUpdate&) { OnTaskUpdate(); });
    // The handle passed here is the one OnUIDisable and Dispose use to stop the routine; without
    // it the endless loop could not be ended from this class.
    Scheduler::Instance()->StartCoroutine(RotateLight(), lightRoutine_);
    RefreshContent();
}

void UISixPayDialog::OnUIDisable() {
    if (Scheduler::HasInstance()) {
        Scheduler::Instance()->StopCoroutine(lightRoutine_);
    }
    CEventManager::UnregEventHandler(this);
}

eng::Routine UISixPayDialog::RotateLight() {
    // The loop has no exit of its own and runs until the scheduler stops it.
    for (;;) {
        if (eng::SceneObject* light = _imgLight.get()) {
            eng::Transform& t = light->transform();
            // Scaling by the frame time keeps the speed the same at any frame rate: at -120
            // degrees a second, a frame of 1/60 s turns the light by -2 degrees and one of 1/30 s
            // by -4.
            const auto step = static_cast<float>(kLightDegreesPerSecond * eng::Time::deltaTime());
            t.SetLocalRotation(t.LocalRotation() * eng::Quaternion::AngleAxis(step, eng::Vector3{0, 0, 1}));
        }
        // The wait stands outside the `if`, so a missing light also gives up the frame; inside it,
        // the loop would spin without end.
        co_await eng::NextFrame{};
    }
}

void UISixPayDialog::RefreshContent() {
    const bool ready = kOffer.RewardReady();
    if (eng::SceneObject* buy = _btnPurchase.get()) {
        // The two buttons are opposites of one flag read once, so they cannot both be shown. The
        // price is written only while the buy button is visible.
        buy->SetActive(!ready);
    }
    if (eng::SceneObject* reward = _btnReward.get()) {
        reward->SetActive(ready);
    }
    if (eng::Text* price = _txtPrice.get(); price && !ready) {
        price->SetText(kOffer.PriceLabel());
    }
}

// The result is dropped: unlike the first button of UIFirstPayDialog, a failed order does not lead
// on to the charge dialog.
void UISixPayDialog::OnPurchase() { (void)kOffer.Buy(); }

void UISixPayDialog::OnReward() { (void)kOffer.Claim(); }

// Claiming does not change the dialog by itself; this handler does, when the quest update arrives.
// It refreshes first and then closes if the reward is gone.
void UISixPayDialog::OnTaskUpdate() {
    RefreshContent();
    if (kOffer.RewardTaken()) {
        CloseAbsolute();
    }
}

}  // namespace wendle
