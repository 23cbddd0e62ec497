// The screen over a base-defence battle.
#include "battle/ui/hud/UIBattleDefense.h"

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "app/ports/DialogsPort.h"
#include "battle/pve/BattlePlayerMgr.h"
#include "battle/session/BattleMgr.h"
#include "battle/world/BattleLogicHandler.h"
#include "battle/world/BattleWorld.h"
#include "engine/math/Color.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "engine/ui/Text.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "ui/common/localization/Localization.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/ImageRefHelperExt.h"
#include "ui/framework/WidgetBinding.h"
#include "ui/shared/WidgetShow.h"
#include "util/time/UtilityCountdown.h"

namespace wendle {
namespace {

// Runs the screen of a base-defence battle as one timed routine beside one event handler. Opening
// the dialog resets the widgets and starts DoPlay, which shows the digits 3, 2 and 1, then the
// title and the arrows, and then polls the remaining fight time once a second until it runs out.
// Destroyed buildings refresh the percentage independently of that routine. Awake has to run
// first, since it records the title position from which the sequence starts.
constexpr const char* kNumberFolder = "Assets/ArtResources/Textures/Icons/Common/";
constexpr const char* kNumberName = "ccbpng_number_";
constexpr float kTitleFadeIn = 0.25f;
// Counted from the creation of the tweens, not from the end of the fade-in: the title is in full
// view from 0.25 s to 2.0 s and gone at 2.5 s.
constexpr float kTitleHold = 2.0f;
constexpr float kTitleFadeOut = 0.5f;
constexpr float kArrowBlink = 0.1f;

// Registers the dialog during static initialisation. Bindings keeps its table in a function-local
// static built on first use, so it is ready however early this runs.
[[maybe_unused]] const bool kRegistered = [] {
    UIBattleDefense::RegisterClass();
    return true;
}();

using widget_show::SetShown;

/// The whole seconds of a countdown value, as the countdown texts show them.
int32_t WholeSeconds(float seconds) { return static_cast<int32_t>(std::floor(seconds)); }

}  // namespace

// The dialog's widgets, each named once: the damage, the delay and the title, the time picture, the two arrow
// groups, the exit button and the defence banner (a lower-case letter after its prefix, so its kind by hand).
const BindTable<UIBattleDefense>& UIBattleDefense::Bindings() {
    static const BindTable<UIBattleDefense> table = [] {
        using U = UIBattleDefense;
        return BindTable<U>{
            Bind::Text("txtBreak", &U::txtBreak_),     Bind::Text("txtDelay", &U::txtDelay_),
            Bind::Text("txtTitle", &U::txtTitle_),     Bind::Image("imgTime", &U::imgTime_),
            Bind::Object("goArriws", &U::goArriws_),   Bind::Object("goArriws2", &U::goArriws2_),
            Bind::OnClick("btnExit", &U::OnClickExit), Bind::Image("imgdefense", &U::imgdefense_),
        };
    }();
    return table;
}

void UIBattleDefense::RegisterClass() {
    DialogRegistry::RegisterBound<UIBattleDefense, CGameUI>(kResKey, true, Bindings());
}

void UIBattleDefense::Awake() {
    SingleInstanceUI<UIBattleDefense>::Awake();
    // BlinkArrows fades a whole arrow group through its CanvasGroup, so a group laid out without
    // one gets it here.
    for (eng::SceneObject* arrows : {goArriws_.get(), goArriws2_.get()}) {
        if (arrows && !arrows->GetComponent<eng::CanvasGroup>()) {
            arrows->AddComponent<eng::CanvasGroup>();
        }
    }
    if (txtTitle_) {
        // Taken before PlayTitle can leave the title kTitleRise higher. DoPlay puts the title back
        // here; without that, a second run would begin at the raised spot with no rise left to
        // play.
        titlePos_ = txtTitle_->transform().position();
    }
}

void UIBattleDefense::OnUIEnable() {
    RegEventHandler<CEvent::BattleEvt::OnBuildingDestroyEvent>(
        [this](const EventSender&, const CEvent::BattleEvt::OnBuildingDestroyEvent&) { UpdateBreakPer(); });
    InitView();
    play_ = StartRoutine(DoPlay());
}

void UIBattleDefense::OnUIDisable() {
    CEventManager::UnregEventHandler(this);
    // The handle is empty once DoPlay has reached its end, so this stops a sequence still in
    // progress, which would otherwise go on writing to a closed dialog.
    if (play_) {
        StopRoutine(play_);
        play_ = {};
    }
}

void UIBattleDefense::InitView() {
    UpdateBreakPer();
    // Hides the label even if UpdateBreakPer has just shown it, so it first appears with the next
    // destroyed building that leaves the share above zero.
    SetShown(txtBreak_.get(), false);
    SetShown(txtDelay_.get(), false);
    SetShown(txtTitle_.get(), false);
    SetShown(imgTime_.get(), false);
    SetShown(imgdefense_.get(), false);
    SetShown(goArriws_.get(), false);
    SetShown(goArriws2_.get(), false);
}

void UIBattleDefense::UpdateBreakPer() {
    if (!txtBreak_) {
        return;
    }
    const int32_t percent = BattleMgr::Instance()->BuildInJureProgress().BreakPercent();
    SetShown(txtBreak_.get(), percent > 0);
    txtBreak_->SetText(percent > 0 ? Localization::GetText("defense_percent", percent) : std::string());
}

eng::Routine UIBattleDefense::DoPlay() {
    SetShown(imgdefense_.get(), true);
    if (txtTitle_) {
        txtTitle_->transform().SetPosition(titlePos_);
    }
    for (int d = 3; d >= 1; --d) {
        ImageRefHelperExt::SetSpriteDynamic(imgdefense_.get(), kNumberName + std::to_string(d), kNumberFolder);
        co_await eng::WaitSeconds{1};
    }
    SetShown(imgdefense_.get(), false);
    SetShown(imgTime_.get(), true);
    SetShown(txtDelay_.get(), true);
    SetShown(txtTitle_.get(), true);
    PlayTitle();
    BlinkArrows();
    for (;;) {
        // Looked up afresh on each pass, because the world may be gone after a second's wait. A
        // missing world or handler ends the countdown just as a time of zero does.
        const BattleWorld* world = BattleWorld::Instance();
        const BattleLogicHandler* logic = world ? world->LogicHandler() : nullptr;
        if (!logic || logic->FightCD() <= 0) {
            break;
        }
        if (txtDelay_) {
            // Rounded down: 59.9 s counts as 59, and the last fraction of a second counts as 0
            // while the loop still runs.
            txtDelay_->SetText(Utility::ToDHM(WholeSeconds(logic->FightCD())));
        }
        co_await eng::WaitSeconds{1};
    }
    play_ = {};
}

void UIBattleDefense::PlayTitle() {
    if (!txtTitle_) {
        return;
    }
    // Tweens left from an earlier run would pull against the new ones on the same colour and
    // position.
    eng::DOKill(txtTitle_.get());
    eng::DOKill(&txtTitle_->transform());
    txtTitle_->SetColor(eng::Color(1, 1, 1, 0));
    eng::DOFade(*txtTitle_, 1, kTitleFadeIn).SetEase(eng::Ease::Linear);
    eng::DOFade(*txtTitle_, 0, kTitleFadeOut).SetDelay(kTitleHold).SetEase(eng::Ease::Linear);
    eng::DOMoveY(txtTitle_->transform(), titlePos_.y + kTitleRise, kTitleFadeOut)
        .SetDelay(kTitleHold)
        .SetEase(eng::Ease::Linear);
}

void UIBattleDefense::BlinkArrows() {
    const int32_t stage = BattlePlayerMgr::Instance()->GetPVELevelNow(kDefenseMode);
    // Stage 3 leaves a remainder of 1 and picks goArriws2_; stage 4 leaves 0 and picks goArriws_.
    // The other group stays hidden, as InitView left it.
    eng::SceneObject* arrows = (stage % 2 != 0) ? goArriws2_.get() : goArriws_.get();
    if (!arrows) {
        return;
    }
    auto* group = arrows->GetComponent<eng::CanvasGroup>();
    if (group) {
        eng::DOKill(group);
        // A blink cut short can leave the group half faded, and the new fade starts from the
        // current alpha.
        group->SetAlpha(1);
    }
    arrows->SetActive(true);
    if (group) {
        // The engine has no flash curve; a linear fade run back and forth gives the same on-off blink.
        eng::DOFade(*group, 0, kArrowBlink).SetEase(eng::Ease::Linear).SetLoops(kArrowBlinks, eng::LoopType::Yoyo);
    }
}

void UIBattleDefense::FireExitToCity() {
    CEvent::BattleEvt::CommonOperationEvent e;
    e.type = CEvent::BattleEvt::CommonOperationEvent::eType::ExitToCity;
    e.vectorValue = {0, 0};
    e.intValue = 0;
    e.boolValue = false;
    CEventManager::FireEvent(nullptr, e);
}

// The order depends on the phase: in a fight ExitToCity goes first and both events fire at once;
// otherwise ExitBattleFromSelf goes first and ExitToCity waits for the clouds callback.
void UIBattleDefense::OnClickExit() {
    if (BattleMgr::Instance()->CurrentPhase() == BattlePhase::Fighting) {
        FireExitToCity();
        FireEvent(CEvent::ExitBattleFromSelf{});
        return;
    }
    FireEvent(CEvent::ExitBattleFromSelf{});
    DialogsPort::Current()->CloudsCLose([] {
        // The phase is read again because the fight may have begun in the meantime; the clouds are
        // then opened before the exit event. The lambda captures nothing, so it does not depend on
        // this dialog still existing.
        if (BattleMgr::Instance()->CurrentPhase() == BattlePhase::Fighting) {
            DialogsPort::Current()->CloudsOpen(nullptr);
        }
        FireExitToCity();
    });
}

}  // namespace wendle
