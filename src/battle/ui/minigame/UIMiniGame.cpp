// The lane-shooter map's screen: countdown, clock, hit points, hold-to-move buttons, pause, give up and the end panel.
#include "battle/ui/minigame/UIMiniGame.h"

#include <string>

#include "battle/minigame/EnemySpawner.h"
#include "battle/minigame/MiniGameMgr.h"
#include "battle/minigame/MiniGameSound.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace wendle {
namespace {

// Both labels read "current/maximum": 30 of 120 hit points come out as "30/120". A label that is
// not set in the template is skipped.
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

// The casts keep this from being an integer division, which would turn 30/120 into 0 instead of
// 0.25. A maximum of 0 gives an empty bar rather than a division by zero.
float Ratio(int32_t a, int32_t b) { return b != 0 ? static_cast<float>(a) / static_cast<float>(b) : 0.0f; }

}  // namespace

UIMiniGame::~UIMiniGame() = default;

void UIMiniGame::OnEnable() {
    MiniGameScreen::OnEnable();
    curTime = 0;
}

void UIMiniGame::CountdownEnded() {
    StartSpawners();
    SetTime(0);
}

// The two bars run against each other: hit points drain from 1 towards 0 while the clock fills
// from 0 towards 1.
void UIMiniGame::PlayingFrame(MiniGameMgr&) {
    Fill(_goStageProcess, Ratio(hp, maxHp));
    Fill(_goStageProcess1, Ratio(curTime, maxTime));
    Write(_goStageText, hp, maxHp);
    Write(_goStageText1, curTime, maxTime);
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
    // A start at or past `maxTime` leaves the current clock as it is, including one that is
    // already running.
    if (maxTime - time <= 0) {
        return;
    }
    curTime = time;
    // The first tick comes at once, so with `maxTime` 100 and a start at 0 the clock shows 1
    // immediately and reaches 100 after 99 further ticks.
    UpdateTime();
    // Dropping the earlier repeat first keeps a restarted clock from ticking twice a second.
    CancelInvoke(&UIMiniGame::UpdateTime);
    InvokeRepeating(&UIMiniGame::UpdateTime, 1, 1);
}

void UIMiniGame::UpdateTime() {
    // The repeat goes on during a pause, but its ticks do not count, so the clock resumes where it
    // stood.
    if (!MiniGameMgr::Instance()->IsPlay) {
        return;
    }
    ++curTime;
    if (curTime >= maxTime) {
        GameOver(2);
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
    // The bars are then written directly to their starting look; `hp` and `curTime` keep their
    // values until `OnClickPlay` resets them.
    ShowOutcome(type);
    Fill(_goStageProcess, 1);
    Fill(_goStageProcess1, 0);
    Write(_goStageText, maxHp, maxHp);
    Write(_goStageText1, 0, maxTime);
}

void UIMiniGame::Onpouns() {
    MiniGameScreen::Onpouns();
    // Read after the base has switched the state, so this is true when the call has just resumed
    // the game.
    if (MiniGameMgr::Instance()->IsPlay) {
        StartSpawners();
    }
}

void UIMiniGame::OnClickPlay() {
    Show(End_, false);
    curTime = 0;
    hp = maxHp;
    // The countdown counter is otherwise set only on enabling, and a replay does not pass through
    // that, so it must be refilled before `StartTimer`.
    curStartTime = timeDis;
    MiniGameMgr::Instance()->SpawnHero(1);
    isMoveMap = true;
    StartTimer();
}

}  // namespace wendle
