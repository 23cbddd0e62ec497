// The choose map's screen: countdown, the scrolling map part, hit points, hold-to-move buttons, pause and the end
// panel, won when the boss is shot down.
#pragma once

#include <cstdint>

#include "engine/core/Life.h"
#include "engine/core/Subscription.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "events/catalog/BattleEvents.gen.h"
#include "events/CEventOwner.h"

namespace eng {
class Button;
class Text;
}  // namespace eng

namespace wendle {

class KQButton;

/// `UIMiniGameChoose`: a component of the choose map template (its widgets are set in the template). It counts
/// down, scrolls the map part at `emenySpeed` while playing, loses when the hit points fall below 1, wins on the
/// boss's buff and drives the hero through `MiniBattleChooseMgr`; nothing below calls it.
class UIMiniGameChoose final : public eng::Component, public CEventOwner {
public:
    eng::Ref<KQButton> _leftBtn;             ///< hold to move left
    eng::Ref<KQButton> _rightBtn;            ///< hold to move right
    eng::Ref<eng::Button> _btnClose;         ///< give up
    eng::Ref<eng::Button> _btnPlay;          ///< pause and resume
    eng::Ref<eng::Button> _btnCloseW;        ///< leave from the win panel
    eng::Ref<eng::Button> _btnCloseF;        ///< leave from the fail panel
    eng::Ref<eng::Button> _btnRest;          ///< play again
    eng::Ref<eng::SceneObject> End_;         ///< `_End`: the end panel, with its parts "win" and "fail"
    eng::Ref<eng::SceneObject> _goTimeNode;  ///< the countdown panel
    eng::Ref<eng::Text> _timeText;           ///< its number

    int32_t maxHp = 0;       ///< hit points at the start of a mini battle
    int32_t hp = 0;          ///< the current hit points
    int32_t timeDis = 3;     ///< countdown seconds
    int32_t curTime = 0;     ///< countdown counter
    float emenySpeed = 0;    ///< scroll speed of the map part, units per second (sic)
    bool isMoveMap = false;  ///< movement input and scrolling are allowed

    ~UIMiniGameChoose() override;

    /// Shows the countdown panel and starts the countdown.
    void StartTimer();
    /// `OnTimer`: the countdown routine; at its end the mini battle plays.
    eng::Routine OnTimer();
    /// 1 moves the hero left, 2 right, while movement is allowed.
    void Move(int32_t type);
    /// Loses `damage` hit points; below 1 the mini battle is lost.
    void TakeDamage(int32_t damage);
    /// Wins when the buff says the boss is down.
    void OnBossDie(const EnemyAddBuff& e);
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

    eng::Subscription onPlay_;  ///< `StartTimer` in the manager's `OnPlayAction`
};

}  // namespace wendle
