// The lane-shooter map's screen: countdown, clock, hit points, hold-to-move buttons, pause, give up and the end panel.
#include "battle/ui/minigame/UIMiniGame.h"

#include <string>

#include "battle/minigame/EnemySpawner.h"
#include "battle/minigame/HeroController.h"
#include "battle/minigame/MiniGameMgr.h"
#include "battle/minigame/MiniGameSound.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "events/catalog/BattleEvents.gen.h"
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

void Write(const eng::Ref<eng::Text>& t, int32_t a, int32_t b) {
    if (t) {
        t->SetText(std::to_string(a) + "/" + std::to_string(b));
    }
}

void Fill(const eng::Ref<eng::Image>& i, float v) {
    if (i) {
        i->SetFillAmount(v);
    }
}

float Ratio(int32_t a, int32_t b) { return b != 0 ? static_cast<float>(a) / static_cast<float>(b) : 0.0f; }

}  // namespace

UIMiniGame::~UIMiniGame() = default;

void UIMiniGame::Awake() {
    for (KQButton* b : {_leftBtn.get(), _rightBtn.get()}) {
        if (b) {
            b->Setmy_longPressTime(kLongPressSeconds);
        }
    }
    if (_leftBtn) {
        _leftBtn->onLongPress().AddListener(eng::Delegate<void()>(this, &UIMiniGame::HoldLeft));
    }
    if (_rightBtn) {
        _rightBtn->onLongPress().AddListener(eng::Delegate<void()>(this, &UIMiniGame::HoldRight));
    }
    auto bind = [this](const eng::Ref<eng::Button>& b, void (UIMiniGame::*m)()) {
        if (b) {
            b->onClick.AddListener(eng::Delegate<void()>(this, m));
        }
    };
    bind(_btnClose, &UIMiniGame::OnClickDown);
    bind(_btnPlay, &UIMiniGame::Onpouns);
    bind(_btnCloseW, &UIMiniGame::OnClickClose);
    bind(_btnCloseF, &UIMiniGame::OnClickClose);
    bind(_btnRest, &UIMiniGame::OnClickPlay);
    const eng::Ref<UIMiniGame> self(this);
    onPlay_ = MiniGameMgr::Instance()->OnPlayAction.Add([self] {
        if (UIMiniGame* screen = self.get()) {
            screen->StartTimer();
        }
    });
}

void UIMiniGame::OnEnable() {
    CEventManager::RegEventHandler<AttackDamage>(
        this, [this](const EventSender&, const AttackDamage& e) { TakeDamage(e.damage); });
    curTime = 0;
    hp = maxHp;
    curStartTime = timeDis;
}

void UIMiniGame::OnDisable() { CEventManager::UnregEventHandler(this); }

void UIMiniGame::StartTimer() {
    Show(_goTimeNode, true);
    countdown_ = StartRoutine(OnTimer());
}

eng::Routine UIMiniGame::OnTimer() {
    // A start below 1 would never reach the end of the countdown; it counts as 1.
    if (curStartTime < 1) {
        curStartTime = 1;
    }
    while (true) {
        if (_timeText) {
            _timeText->SetText(std::to_string(curStartTime));
        }
        co_await eng::WaitSeconds{1.0};
        const bool last = curStartTime == 1;
        --curStartTime;
        if (last) {
            MiniGameSound::Play(EVoiceType::UnitOrder, "humvee_1", 0.5f);
            Show(_goTimeNode, false);
            MiniGameMgr::Instance()->IsPlay = true;
            isMoveMap = true;
            StartSpawners();
            SetTime(0);
            co_return;
        }
    }
}

void UIMiniGame::Update() {
    MiniGameMgr* mgr = MiniGameMgr::Instance();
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
    ShowBars();
}

void UIMiniGame::ShowBars() {
    Fill(_goStageProcess, Ratio(hp, maxHp));
    Fill(_goStageProcess1, Ratio(curTime, maxTime));
    Write(_goStageText, hp, maxHp);
    Write(_goStageText1, curTime, maxTime);
}

void UIMiniGame::Move(int32_t type) {
    HeroController* hero = MiniGameMgr::Instance()->heroController();
    if (!isMoveMap || !hero) {
        return;
    }
    if (type == 2) {
        hero->MoveRight();
    } else if (type == 1) {
        hero->MoveLeft();
    }
}

void UIMiniGame::StartSpawners() {
    for (const eng::Ref<EnemySpawner>& s : enemySpawners) {
        if (s) {
            s->GameObject().SetActive(true);
            s->StartSpawnEnemy();
        }
    }
}

void UIMiniGame::SetTime(int32_t time) {
    if (maxTime - time <= 0) {
        return;
    }
    curTime = time;
    UpdateTime();
    CancelInvoke(&UIMiniGame::UpdateTime);
    InvokeRepeating(&UIMiniGame::UpdateTime, 1, 1);
}

void UIMiniGame::UpdateTime() {
    if (!MiniGameMgr::Instance()->IsPlay) {
        return;
    }
    ++curTime;
    if (curTime >= maxTime) {
        GameOver(2);
    }
}

void UIMiniGame::TakeDamage(int32_t damage) {
    hp -= damage;
    if (hp < 1) {
        hp = 0;
        GameOver(1);
    }
}

void UIMiniGame::GameOver(int32_t type) {
    // Giving up during the countdown would otherwise let it run on and start the mini battle behind the end panel.
    StopRoutine(countdown_);
    Show(_goTimeNode, false);
    MiniGameSound::Play(EVoiceType::UnitOrder, type == 2 ? "victory" : "failure", 0.5f);
    CancelInvoke(&UIMiniGame::UpdateTime);
    Show(End_, true);
    MiniGameMgr::Instance()->ClearAll();
    for (const eng::Ref<EnemySpawner>& s : enemySpawners) {
        if (s) {
            s->GameObject().SetActive(false);
        }
    }
    if (End_) {
        if (eng::SceneObject* win = End_->FindChild("win")) {
            win->SetActive(type == 2);
        }
        if (eng::SceneObject* fail = End_->FindChild("fail")) {
            fail->SetActive(type == 1);
        }
    }
    Fill(_goStageProcess, 1);
    Fill(_goStageProcess1, 0);
    Write(_goStageText, maxHp, maxHp);
    Write(_goStageText1, 0, maxTime);
}

void UIMiniGame::Onpouns() {
    Show(_goTimeNode, false);
    MiniGameMgr* mgr = MiniGameMgr::Instance();
    mgr->IsPlay = !mgr->IsPlay;
    isMoveMap = true;
    if (mgr->IsPlay) {
        StartSpawners();
    }
}

void UIMiniGame::OnClickDown() { GameOver(1); }

void UIMiniGame::OnClickPlay() {
    Show(End_, false);
    curTime = 0;
    hp = maxHp;
    curStartTime = timeDis;
    MiniGameMgr::Instance()->SpawnHero(1);
    isMoveMap = true;
    StartTimer();
}

void UIMiniGame::OnClickClose() {
    Show(End_, false);
    MiniGameMgr::Instance()->EnterMap(false);
}

}  // namespace wendle
