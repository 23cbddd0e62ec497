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
#include "ui/common/widgets/UILink.h"
#include "ui/framework/DialogRegistry.h"

namespace wendle {

void UISixPayDialog::RegisterClass() {
    DialogRegistry::Register<UISixPayDialog, CGameUI>(
        kResKey, true,
        eng::WidgetTable({"imgLight", "txtPurchase", "txtTitle", "btnPurchase", "btnReward", "btnClose", "btnReturn"}));
}

void UISixPayDialog::Awake() {
    CGameUI::Awake();
    if (UILink* link = GameObject().GetComponent<UILink>()) {
        _imgLight = link->Get("imgLight");
        _txtPrice = link->Get<eng::Text>("txtPurchase");
        _txtTitle = link->Get<eng::Text>("txtTitle");
        _btnPurchase = link->Get("btnPurchase");
        _btnReward = link->Get("btnReward");
        link->AddClickEvent("btnPurchase", [this] { OnPurchase(); });
        link->AddClickEvent("btnReward", [this] { OnReward(); });
        link->AddClickEvent("btnClose", [this] { OnClickClose(); });
        link->AddClickEvent("btnReturn", [this] { OnClickReturn(); });
    }
    if (eng::Text* title = _txtTitle.get()) {
        title->SetText(Localization::GetText("act_title41"));
        title->GameObject().SetActive(true);
    }
}

void UISixPayDialog::Dispose(bool disposing) {
    (void)disposing;
    if (Scheduler::HasInstance()) {
        Scheduler::Instance()->StopCoroutine(lightRoutine_);
    }
}

void UISixPayDialog::OnUIEnable() {
    RegEventHandler<CEvent::TaskUpdate>([this](const EventSender&, const CEvent::TaskUpdate&) { OnTaskUpdate(); });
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
    for (;;) {
        if (eng::SceneObject* light = _imgLight.get()) {
            eng::Transform& t = light->transform();
            const auto step = static_cast<float>(kLightDegreesPerSecond * eng::Time::deltaTime());
            t.SetLocalRotation(t.LocalRotation() * eng::Quaternion::AngleAxis(step, eng::Vector3{0, 0, 1}));
        }
        co_await eng::NextFrame{};
    }
}

void UISixPayDialog::RefreshContent() {
    const bool ready = kOffer.RewardReady();
    if (eng::SceneObject* buy = _btnPurchase.get()) {
        buy->SetActive(!ready);
    }
    if (eng::SceneObject* reward = _btnReward.get()) {
        reward->SetActive(ready);
    }
    if (eng::Text* price = _txtPrice.get(); price && !ready) {
        price->SetText(kOffer.PriceLabel());
    }
}

void UISixPayDialog::OnPurchase() { (void)kOffer.Buy(); }

void UISixPayDialog::OnReward() { (void)kOffer.Claim(); }

void UISixPayDialog::OnTaskUpdate() {
    RefreshContent();
    if (kOffer.RewardTaken()) {
        CloseAbsolute();
    }
}

}  // namespace wendle
