// The trophy fly effect's dialog: its instance, the play requests, the flight and the hall's lock and unlock.
#include "hall/UITrophyEffect.h"

#include "app/CCoroutineEngine.h"
#include "app/Global.h"
#include "app/ports/DialogsPort.h"
#include "engine/core/GlobalState.h"
#include "engine/core/Life.h"
#include "engine/core/Log.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Image.h"
#include "hall/UIHallMain.h"
#include "ui/framework/CUIManager.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/WidgetBinding.h"

namespace wendle {
namespace {

struct TrophyEffectState {
    eng::Ref<UITrophyEffect> instance;               ///< the effect dialog made last
    int32_t loadingType = UITrophyEffect::kNothing;  ///< `LoadingType`
};

TrophyEffectState& State() { return eng::Global<TrophyEffectState>(); }

[[maybe_unused]] const bool kRegistered = [] {
    UITrophyEffect::RegisterClass();
    return true;
}();

}  // namespace

// The effect's widgets, each named once: the flying trophy and where it flies to.
const BindTable<UITrophyEffect>& UITrophyEffect::Bindings() {
    static const BindTable<UITrophyEffect> table = [] {
        using U = UITrophyEffect;
        return BindTable<U>{Bind::Image("imgTrophy", &U::_imgEffect), Bind::Object("goTarget", &U::_goTarget)};
    }();
    return table;
}

void UITrophyEffect::RegisterClass() {
    DialogRegistry::RegisterBound<UITrophyEffect, CGameUI>(kResKey, true, Bindings());
}

UITrophyEffect* UITrophyEffect::instance() {
    UITrophyEffect* effect = State().instance.get();
    return effect && !effect->disposed() ? effect : nullptr;
}

int32_t UITrophyEffect::LoadingType() { return State().loadingType; }

void UITrophyEffect::Awake() {
    CGameUI::Awake();
    if (_imgEffect) {
        startScale_ = _imgEffect->transform().localScale();
    }
    State().instance = this;
}

void UITrophyEffect::OnDestroy() {
    CGameUI::OnDestroy();
    TrophyEffectState& s = State();
    s.loadingType = kNothing;
    if (s.instance.get() == this) {
        s.instance = nullptr;
    }
}

void UITrophyEffect::OnUIEnable() {
    if (_imgEffect) {
        _imgEffect->GameObject().SetActive(false);
    }
    if (UITrophyEffect* effect = instance()) {
        effect->playing_ = false;
    }
}

// Closing mid-sequence also ends its tweens: left running, the pulse would go on on the hidden
// trophy and the next flight would start from its scale of that moment.
void UITrophyEffect::OnUIDisable() { StopShownSequence(); }

void UITrophyEffect::ShowEffect() {
    TrophyEffectState& s = State();
    if (UITrophyEffect* effect = instance()) {
        if (effect->GameObject().ActiveInHierarchy()) {
            effect->DoPlay();
        }
        return;
    }
    if (s.loadingType != kNothing) {
        return;
    }
    const std::shared_ptr<CCoroutineEngine>& routines = Global::coroutine();
    if (!routines) {
        eng::Logger::Write(eng::LogType::Error, "trophy effect: no routine engine, the flight is dropped");
        return;
    }
    s.loadingType = kLoading;
    routines->Execute(WaitingInstanceLoad());
}

eng::Routine UITrophyEffect::WaitingInstanceLoad() {
    if (CUIManager* mgr = CUIManager::Current()) {
        mgr->OpenUI<UITrophyEffect>(nullptr, false);
    }
    for (;;) {
        if (UITrophyEffect* effect = instance()) {
            State().loadingType = kLoadedAndPlayed;
            effect->DoPlay();
            co_return;
        }
        co_await eng::NextFrame{};
    }
}

void UITrophyEffect::DoPlay() {
    // A request while a sequence is on screen restarts it: left set, `_Playing` would make the new
    // sequence end at once and every later request with it, until the dialog is shown again.
    if (playing_) {
        StopShownSequence();
    }
    StopAllRoutines();
    StartRoutine(DoDelayShow());
}

void UITrophyEffect::StopShownSequence() {
    if (_imgEffect) {
        eng::Transform& t = _imgEffect->transform();
        eng::DOKill(&t);
        t.SetLocalScale(startScale_);
    }
    OnTimeClose();
}

eng::Routine UITrophyEffect::DoDelayShow() {
    co_await eng::WaitSeconds{kDelaySeconds};
    if (!GameObject().ActiveInHierarchy() || playing_ || !_imgEffect) {
        co_await eng::NextFrame{};
        co_return;
    }
    playing_ = true;
    eng::Transform& t = _imgEffect->transform();
    _imgEffect->GameObject().SetActive(true);
    t.SetLocalPosition(eng::Vector3(0, 0, 0));
    UIHallMain* hall = UIHallMain::Instance();
    eng::RectTransform* target = hall ? hall->GetAchievementBtnPos() : _goTarget;
    if (target) {
        eng::DOMove(t, target->position(), kFlySeconds).SetEase(eng::Ease::Linear);
    }
    co_await eng::WaitSeconds{kFlySeconds};
    startScale_ = t.localScale();
    eng::DOScale(t, kPulseScale, kPulseSeconds).SetLoops(kPulseLoops, eng::LoopType::Yoyo).SetEase(eng::Ease::Linear);
    co_await eng::WaitSeconds{kPulseSeconds * kPulseLoops};
    OnTimeClose();
    co_await eng::NextFrame{};
}

void UITrophyEffect::OnTimeClose() {
    if (UITrophyEffect* effect = instance()) {
        effect->playing_ = false;
    }
    if (_imgEffect) {
        _imgEffect->GameObject().SetActive(false);
    }
}

void UITrophyEffect::EffectLocked() { Close(); }

void UITrophyEffect::EffectUnlock() { DialogsPort::Current()->OpenUI("UITrophyEffect", nullptr, false); }

}  // namespace wendle
