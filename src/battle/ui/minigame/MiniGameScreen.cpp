// What both mini-game screens share: the hold-to-move and end-panel buttons, the countdown, hit points and moving
// the hero through their map's manager.
#include "battle/ui/minigame/MiniGameScreen.h"

#include <string>

#include "battle/minigame/HeroController.h"
#include "battle/minigame/MiniBattleChooseMgr.h"
#include "battle/minigame/MiniGameMgr.h"
#include "battle/minigame/MiniGameSound.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "events/catalog/BattleEvents.gen.h"
#include "events/CEventManager.h"
#include "ui/framework/widgets/KQButton.h"

namespace wendle {
namespace {

// Runs the flow both mini-game screens share, as a template over their map's manager M. Enabling
// the screen resets hit points and countdown, and the manager's OnPlayAction starts the clock.
// When the clock runs out it sets IsPlay and isMoveMap, and from then on Update moves the hero and
// calls PlayingFrame. AttackDamage events lower the hit points until GameOver(1) is called.
constexpr float kLongPressSeconds = 0.1f;

}  // namespace

template <class M>
MiniGameScreen<M>::~MiniGameScreen() = default;

template <class M>
void MiniGameScreen<M>::Awake() {
    for (KQButton* b : {_leftBtn.get(), _rightBtn.get()}) {
        if (b) {
            b->Setmy_longPressTime(kLongPressSeconds);
        }
    }
    if (_leftBtn) {
        _leftBtn->onLongPress().AddListener(eng::Delegate<void()>(this, &MiniGameScreen::HoldLeft));
    }
    if (_rightBtn) {
        _rightBtn->onLongPress().AddListener(eng::Delegate<void()>(this, &MiniGameScreen::HoldRight));
    }
    // A button the layout leaves out is skipped, so a screen may lack some of them.
    auto bind = [this](const eng::Ref<eng::Button>& b, void (MiniGameScreen::*m)()) {
        if (b) {
            b->onClick.AddListener(eng::Delegate<void()>(this, m));
        }
    };
    // This close button ends the round through GameOver(1); the two bound to OnClickClose hide the
    // end panel and leave the map.
    bind(_btnClose, &MiniGameScreen::OnClickDown);
    bind(_btnPlay, &MiniGameScreen::Onpouns);
    bind(_btnCloseW, &MiniGameScreen::OnClickClose);
    bind(_btnCloseF, &MiniGameScreen::OnClickClose);
    bind(_btnRest, &MiniGameScreen::OnClickPlay);
    // The callback holds a Ref instead of `this`, so a play signal that arrives after the screen
    // is gone does nothing.
    const eng::Ref<MiniGameScreen> self(this);
    onPlay_ = M::Instance()->OnPlayAction.Add([self] {
        if (MiniGameScreen* screen = self.get()) {
            screen->StartTimer();
        }
    });
}

template <class M>
void MiniGameScreen<M>::OnEnable() {
    // Registered under `this`, the key OnDisable uses to drop it, so a disabled screen takes no
    // damage.
    CEventManager::RegEventHandler<AttackDamage>(
        this, [this](const EventSender&, const AttackDamage& e) { TakeDamage(e.damage); });
    hp = maxHp;
    CountdownCounter() = timeDis;
}

template <class M>
void MiniGameScreen<M>::OnDisable() {
    CEventManager::UnregEventHandler(this);
}

template <class M>
void MiniGameScreen<M>::StartTimer() {
    Show(_goTimeNode, true);
    countdown_ = StartRoutine(OnTimer());
}

template <class M>
eng::Routine MiniGameScreen<M>::OnTimer() {
    // Held by reference across the waits, so a reset of the counter in the meantime shows in the
    // next step. What it refers to must outlive the routine.
    int32_t& counter = CountdownCounter();
    // A start below 1 would never reach the end of the countdown; it counts as 1.
    if (counter < 1) {
        counter = 1;
    }
    while (true) {
        if (_timeText) {
            _timeText->SetText(std::to_string(counter));
        }
        co_await eng::WaitSeconds{1.0};
        // Tested before the decrement, so 0 is never shown: a start of 3 shows 3, 2 and 1 for a
        // second each, then play begins.
        const bool last = counter == 1;
        --counter;
        if (last) {
            MiniGameSound::Play(EVoiceType::UnitOrder, "humvee_1", 0.5f);
            Show(_goTimeNode, false);
            // Both flags are set before CountdownEnded, which therefore already sees the game
            // running.
            M::Instance()->IsPlay = true;
            isMoveMap = true;
            CountdownEnded();
            co_return;
        }
    }
}

template <class M>
void MiniGameScreen<M>::Update() {
    M* mgr = M::Instance();
    if (!mgr || !mgr->IsPlay || !isMoveMap) {
        return;
    }
    const eng::Input& input = eng::Input::Get();
    // The keys are tested separately: with both held, the hero gets a left and then a right move
    // in the same frame.
    if (input.GetKey(eng::KeyCode::LeftArrow)) {
        Move(1);
    }
    if (input.GetKey(eng::KeyCode::RightArrow)) {
        Move(2);
    }
    PlayingFrame(*mgr);
}

// 1 moves left and 2 moves right; other values do nothing. The hold buttons do not pass through
// Update, so isMoveMap is checked here as well.
template <class M>
void MiniGameScreen<M>::Move(int32_t type) {
    HeroController* hero = M::Instance()->heroController();
    if (!isMoveMap || !hero) {
        return;
    }
    if (type == 2) {
        hero->MoveRight();
    } else if (type == 1) {
        hero->MoveLeft();
    }
}

template <class M>
void MiniGameScreen<M>::TakeDamage(int32_t damage) {
    hp -= damage;
    // Hit points never stay negative: 3 less a hit of 5 gives -2, which is set to 0 before
    // GameOver.
    if (hp < 1) {
        hp = 0;
        GameOver(1);
    }
}

template <class M>
void MiniGameScreen<M>::Show(const eng::Ref<eng::SceneObject>& o, bool on) {
    if (o) {
        o->SetActive(on);
    }
}

// 2 shows "win", 1 shows "fail", and another value hides both. The panel itself is not switched on
// here.
template <class M>
void MiniGameScreen<M>::ShowOutcome(int32_t type) {
    if (End_) {
        if (eng::SceneObject* win = End_->FindChild("win")) {
            win->SetActive(type == 2);
        }
        if (eng::SceneObject* fail = End_->FindChild("fail")) {
            fail->SetActive(type == 1);
        }
    }
}

template <class M>
void MiniGameScreen<M>::Onpouns() {
    Show(_goTimeNode, false);
    M* mgr = M::Instance();
    // A toggle: one press halts Update's work, the next resumes it.
    mgr->IsPlay = !mgr->IsPlay;
    isMoveMap = true;
}

template <class M>
void MiniGameScreen<M>::OnClickDown() {
    GameOver(1);
}

template <class M>
void MiniGameScreen<M>::OnClickClose() {
    Show(End_, false);
    M::Instance()->EnterMap(false);
}

// The member bodies live in this source file, so other sources can link only against the instances
// named here; a screen for another manager needs its own line.
template class MiniGameScreen<MiniGameMgr>;
template class MiniGameScreen<MiniBattleChooseMgr>;

}  // namespace wendle
