// What both mini-game screens share: the hold-to-move and end-panel buttons, the countdown, hit points and moving
// the hero through their map's manager.
#pragma once

#include <cstdint>

#include "engine/core/Life.h"
#include "engine/core/Subscription.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"
#include "engine/scene/Component.h"
#include "events/CEventOwner.h"

namespace eng {
class Button;
class Text;
}  // namespace eng

namespace wendle {

class KQButton;

/// The base of `UIMiniGame` and `UIMiniGameChoose`, components of their map templates (the widgets are set in
/// the template); `M` is the map's manager (`MiniGameMgr` or `MiniBattleChooseMgr`). The screens give the steps
/// that differ: the end of a mini battle, playing again and what a playing frame and the countdown's end add.
template <class M>
class MiniGameScreen : public eng::Component, public CEventOwner {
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
    bool isMoveMap = false;  ///< movement input is allowed

    ~MiniGameScreen() override;

    [[nodiscard]] eng::SceneObject* End() const { return End_.get(); }
    [[nodiscard]] eng::Text* TimeText() const { return _timeText.get(); }

    /// Shows the countdown panel and starts the countdown.
    void StartTimer();
    /// `OnTimer`: the countdown routine; at its end the mini battle plays.
    eng::Routine OnTimer();
    /// 1 moves the hero left, 2 right, while movement is allowed.
    void Move(int32_t type);
    /// Loses `damage` hit points; below 1 the mini battle is lost.
    void TakeDamage(int32_t damage);
    /// Ends the mini battle: 1 defeat, 2 victory.
    virtual void GameOver(int32_t type) = 0;
    /// `Onpouns` (sic): pauses or resumes.
    virtual void Onpouns();
    /// Gives up.
    void OnClickDown();
    /// Plays again.
    virtual void OnClickPlay() = 0;
    /// Leaves the map from the end panel.
    void OnClickClose();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    /// Shows or hides `o` when it is set.
    static void Show(const eng::Ref<eng::SceneObject>& o, bool on);
    /// The end panel's "win" part shown on a victory (2), its "fail" part on a defeat (1).
    void ShowOutcome(int32_t type);

    eng::RoutineHandle countdown_;  ///< the running countdown

private:
    void Update() override;
    void HoldLeft() { Move(1); }
    void HoldRight() { Move(2); }

    /// The countdown's counter, set to `timeDis` on enabling.
    virtual int32_t& CountdownCounter() = 0;
    /// What the end of the countdown adds once the mini battle plays.
    virtual void CountdownEnded() {}
    /// What a frame adds while the mini battle plays and movement is allowed, after the arrow keys.
    virtual void PlayingFrame(M& mgr) = 0;

    eng::Subscription onPlay_;  ///< `StartTimer` in the manager's `OnPlayAction`
};

}  // namespace wendle
