// The lane-shooter map's screen: countdown, clock, hit points, hold-to-move buttons, pause, give up and the end panel.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Life.h"
#include "engine/core/Subscription.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"
#include "engine/scene/Component.h"
#include "events/CEventOwner.h"

namespace eng {
class Button;
class Image;
class Text;
}  // namespace eng

namespace wendle {

class EnemySpawner;
class KQButton;

/// `UIMiniGame`: a component of the lane-shooter map template (its widgets are set in the template). It
/// counts down, starts the spawners, runs the clock to `maxTime`, loses when the hit points fall below 1 and
/// drives the hero through `MiniGameMgr`; nothing below calls it.
class UIMiniGame final : public eng::Component, public CEventOwner {
public:
    eng::Ref<KQButton> _leftBtn;                        ///< hold to move left
    eng::Ref<KQButton> _rightBtn;                       ///< hold to move right
    eng::Ref<eng::Button> _btnClose;                    ///< give up
    eng::Ref<eng::Button> _btnPlay;                     ///< pause and resume
    eng::Ref<eng::Button> _btnCloseW;                   ///< leave from the win panel
    eng::Ref<eng::Button> _btnCloseF;                   ///< leave from the fail panel
    eng::Ref<eng::Button> _btnRest;                     ///< play again
    eng::Ref<eng::SceneObject> End_;                    ///< `_End`: the end panel, with its parts "win" and "fail"
    eng::Ref<eng::Image> _goStageProcess;               ///< the hit-point bar
    eng::Ref<eng::Text> _goStageText;                   ///< its "{0}/{1}"
    eng::Ref<eng::Image> _goStageProcess1;              ///< the clock bar
    eng::Ref<eng::Text> _goStageText1;                  ///< its "{0}/{1}"
    eng::Ref<eng::SceneObject> _goTimeNode;             ///< the countdown panel
    eng::Ref<eng::Text> _timeText;                      ///< its number
    std::vector<eng::Ref<EnemySpawner>> enemySpawners;  ///< the map's spawners

    int32_t maxHp = 0;         ///< hit points at the start of a mini battle
    int32_t hp = 0;            ///< the current hit points
    int32_t maxTime = 100;     ///< clock ticks to win
    int32_t curTime = 0;       ///< clock ticks so far
    int32_t timeDis = 3;       ///< countdown seconds
    int32_t curStartTime = 0;  ///< countdown counter
    bool isMoveMap = false;    ///< movement input is allowed

    ~UIMiniGame() override;

    /// Shows the countdown panel and starts the countdown.
    void StartTimer();
    /// `OnTimer`: the countdown routine; at its end the mini battle plays, the spawners start and the clock runs.
    eng::Routine OnTimer();
    /// 1 moves the hero left, 2 right, while movement is allowed.
    void Move(int32_t type);
    /// Shows and starts every spawner in list order.
    void StartSpawners();
    /// Starts the clock at `time` ticks (one tick at once, then one a second), when it is below `maxTime`.
    void SetTime(int32_t time);
    /// One clock tick while playing; the `maxTime`-th wins.
    void UpdateTime();
    /// Loses `damage` hit points; below 1 the mini battle is lost.
    void TakeDamage(int32_t damage);
    /// Ends the mini battle: 1 defeat, 2 victory.
    void GameOver(int32_t type);
    /// `Onpouns` (sic): pauses or resumes.
    void Onpouns();
    /// Gives up.
    void OnClickDown();
    /// Plays again.
    void OnClickPlay();
    /// Leaves the map from the end panel.
    void OnClickClose();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Update() override;
    void HoldLeft() { Move(1); }
    void HoldRight() { Move(2); }
    void ShowBars();

    eng::Subscription onPlay_;      ///< `StartTimer` in the manager's `OnPlayAction`
    eng::RoutineHandle countdown_;  ///< the running countdown
};

}  // namespace wendle
