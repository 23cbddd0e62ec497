// The choose map's screen: countdown, the scrolling map part, hit points, hold-to-move buttons, pause and the end
// panel, won when the boss is shot down.
#include "battle/ui/minigame/UIMiniGameChoose.h"

#include "battle/minigame/MiniBattleChooseMgr.h"
#include "battle/minigame/MiniGameSound.h"
#include "engine/core/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "events/CEventManager.h"

namespace wendle {

UIMiniGameChoose::~UIMiniGameChoose() = default;

void UIMiniGameChoose::OnEnable() {
    MiniGameScreen::OnEnable();
    // The handler captures a bare `this`, so its registration, held under this screen as owner,
    // must not outlive the screen.
    CEventManager::RegEventHandler<EnemyAddBuff>(this,
                                                 [this](const EventSender&, const EnemyAddBuff& e) { OnBossDie(e); });
}

void UIMiniGameChoose::OnDisable() {
    MiniGameScreen::OnDisable();
    // A countdown cut short by disabling would otherwise leave its panel showing when the map is
    // enabled again.
    Show(_goTimeNode, false);
}

void UIMiniGameChoose::PlayingFrame(MiniBattleChooseMgr& mgr) {
    if (eng::SceneObject* part = mgr.mapRigidbody2d.get()) {
        eng::Transform& t = part->transform();
        // Scaling by the frame time makes the speed independent of the frame rate: at speed 2 a
        // frame of 0.02 seconds moves the part by 0.04.
        const float step = emenySpeed * static_cast<float>(eng::Time::deltaTime());
        // The step goes down the part's own axis, not the world's: a part turned by half a circle
        // would move up.
        t.SetPosition(t.position() + t.rotation() * eng::Vector3(0, -step, 0));
    }
}

void UIMiniGameChoose::OnBossDie(const EnemyAddBuff& e) {
    // The event also arrives with the flag unset, which must not end the mini battle.
    if (e.isBossDown) {
        GameOver(2);
    }
}

void UIMiniGameChoose::GameOver(int32_t type) {
    Show(_goTimeNode, false);
    // This takes the countdown routine with it, so giving up early cannot start play behind the
    // end panel.
    StopAllRoutines();
    MiniBattleChooseMgr* mgr = MiniBattleChooseMgr::Instance();
    mgr->IsPlay = false;
    MiniGameSound::Play(EVoiceType::UnitOrder, type == 2 ? "victory" : "failure", 0.5f);
    mgr->ClearAll();
    Show(End_, true);
    isMoveMap = false;
    ShowOutcome(type);
}

void UIMiniGameChoose::OnClickPlay() {
    hp = maxHp;
    // Here `curTime` is the countdown's counter, not a play clock as in `UIMiniGame`; it has to be
    // full again before `StartTimer`.
    curTime = timeDis;
    Show(End_, false);
    MiniBattleChooseMgr* mgr = MiniBattleChooseMgr::Instance();
    // The map is reset before the hero is spawned, so the reset is over by the time the new hero
    // exists.
    mgr->RestMap();
    mgr->SpawnHero(1);
    isMoveMap = true;
    StartTimer();
}

}  // namespace wendle
