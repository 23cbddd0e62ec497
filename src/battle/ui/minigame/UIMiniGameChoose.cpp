// The choose map's screen: countdown, the scrolling map part, hit points, hold-to-move buttons, pause and the end
// panel, won when the boss is shot down.
#include "battle/ui/minigame/UIMiniGameChoose.h"

#include <string>

#include "battle/minigame/HeroController.h"
#include "battle/minigame/MiniBattleChooseMgr.h"
#include "battle/minigame/MiniGameSound.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "events/CEventManager.h"
#include "ui/framework/widgets/KQButton.h"

namespace wendle {
namespace {

constexpr float kLongPressSeconds = 0.1f;

void Show(const eng::Ref<eng::SceneObject>& o, bool on) {
    if (o) {
        o->SetActive(on);
    }
}

}  // namespace

UIMiniGameChoose::~UIMiniGameChoose() = default;

void UIMiniGameChoose::Awake() {
    for (KQButton* b : {_leftBtn.get(), _rightBtn.get()}) {
        if (b) {
            b->Setmy_longPressTime(kLongPressSeconds);
        }
    }
    if (_leftBtn) {
        _leftBtn->onLongPress().AddListener(eng::Delegate<void()>(this, &UIMiniGameChoose::HoldLeft));
    }
    if (_rightBtn) {
        _rightBtn->onLongPress().AddListener(eng::Delegate<void()>(this, &UIMiniGameChoose::HoldRight));
    }
    auto bind = [this](const eng::Ref<eng::Button>& b, void (UIMiniGameChoose::*m)()) {
        if (b) {
            b->onClick.AddListener(eng::Delegate<void()>(this, m));
        }
    };
    bind(_btnClose, &UIMiniGameChoose::OnClickDown);
    bind(_btnPlay, &UIMiniGameChoose::Onpouns);
    bind(_btnCloseW, &UIMiniGameChoose::OnClickClose);
    bind(_btnCloseF, &UIMiniGameChoose::OnClickClose);
    bind(_btnRest, &UIMiniGameChoose::OnClickPlay);
    const eng::Ref<UIMiniGameChoose> self(this);
    onPlay_ = MiniBattleChooseMgr::Instance()->OnPlayAction.Add([self] {
        if (UIMiniGameChoose* screen = self.get()) {
            screen->StartTimer();
        }
    });
}

void UIMiniGameChoose::OnEnable() {
    CEventManager::RegEventHandler<AttackDamage>(
        this, [this](const EventSender&, const AttackDamage& e) { TakeDamage(e.damage); });
    CEventManager::RegEventHandler<EnemyAddBuff>(this,
                                                 [this](const EventSender&, const EnemyAddBuff& e) { OnBossDie(e); });
    hp = maxHp;
    curTime = timeDis;
}

void UIMiniGameChoose::OnDisable() {
    CEventManager::UnregEventHandler(this);
    Show(_goTimeNode, false);
}

void UIMiniGameChoose::StartTimer() {
    Show(_goTimeNode, true);
    StartRoutine(OnTimer());
}

eng::Routine UIMiniGameChoose::OnTimer() {
    // A start below 1 would never reach the end of the countdown; it counts as 1.
    if (curTime < 1) {
        curTime = 1;
    }
    while (true) {
        if (_timeText) {
            _timeText->SetText(std::to_string(curTime));
        }
        co_await eng::WaitSeconds{1.0};
        const bool last = curTime == 1;
        --curTime;
        if (last) {
            MiniGameSound::Play(EVoiceType::UnitOrder, "humvee_1", 0.5f);
            Show(_goTimeNode, false);
            MiniBattleChooseMgr::Instance()->IsPlay = true;
            isMoveMap = true;
            co_return;
        }
    }
}

void UIMiniGameChoose::Update() {
    MiniBattleChooseMgr* mgr = MiniBattleChooseMgr::Instance();
    if (!mgr || !mgr->IsPlay || !isMoveMap) {
        return;
    }
    const eng::Input& input = eng::Input::Get();
    if (input.GetKey(eng::KeyCode::LeftArrow)) {
        Move(1);
    }
    if (input.GetKey(eng::KeyCode::RightArrow)) {
        Move(2);
    }
    if (eng::SceneObject* part = mgr->mapRigidbody2d.get()) {
        eng::Transform& t = part->transform();
        const float step = emenySpeed * static_cast<float>(eng::Time::deltaTime());
        t.SetPosition(t.position() + t.rotation() * eng::Vector3(0, -step, 0));
    }
}

void UIMiniGameChoose::Move(int32_t type) {
    HeroController* hero = MiniBattleChooseMgr::Instance()->heroController();
    if (!isMoveMap || !hero) {
        return;
    }
    if (type == 2) {
        hero->MoveRight();
    } else if (type == 1) {
        hero->MoveLeft();
    }
}

void UIMiniGameChoose::TakeDamage(int32_t damage) {
    hp -= damage;
    if (hp < 1) {
        hp = 0;
        GameOver(1);
    }
}

void UIMiniGameChoose::OnBossDie(const EnemyAddBuff& e) {
    if (e.isBossDown) {
        GameOver(2);
    }
}

void UIMiniGameChoose::GameOver(int32_t type) {
    Show(_goTimeNode, false);
    StopAllRoutines();
    MiniBattleChooseMgr* mgr = MiniBattleChooseMgr::Instance();
    mgr->IsPlay = false;
    MiniGameSound::Play(EVoiceType::UnitOrder, type == 2 ? "victory" : "failure", 0.5f);
    mgr->ClearAll();
    Show(End_, true);
    isMoveMap = false;
    if (End_) {
        if (eng::SceneObject* win = End_->FindChild("win")) {
            win->SetActive(type == 2);
        }
        if (eng::SceneObject* fail = End_->FindChild("fail")) {
            fail->SetActive(type == 1);
        }
    }
}

void UIMiniGameChoose::Onpouns() {
    Show(_goTimeNode, false);
    MiniBattleChooseMgr* mgr = MiniBattleChooseMgr::Instance();
    mgr->IsPlay = !mgr->IsPlay;
    isMoveMap = true;
}

void UIMiniGameChoose::OnClickDown() { GameOver(1); }

void UIMiniGameChoose::OnClickPlay() {
    hp = maxHp;
    curTime = timeDis;
    Show(End_, false);
    MiniBattleChooseMgr* mgr = MiniBattleChooseMgr::Instance();
    mgr->RestMap();
    mgr->SpawnHero(1);
    isMoveMap = true;
    StartTimer();
}

void UIMiniGameChoose::OnClickClose() {
    Show(End_, false);
    MiniBattleChooseMgr::Instance()->EnterMap(false);
}

}  // namespace wendle
