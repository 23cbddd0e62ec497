// The game state "NewPlayerGuideState".
#pragma once

#include <memory>
#include <string>

#include "app/GameStateKinds.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"
#include "events/CEventOwner.h"
#include "foundation/design/AnyRef.h"

namespace wendle {

struct CJsonPlayer;

/// The online state of the new-player tutorial: the base gives way to the scripted tutorial battle, and the player's
/// choice in the tutorial's choice dialog either builds that battle afresh or skips the tutorial. The tutorial
/// manager ends the state by entering the hall when the guide is complete.
class NewPlayerGuideState : public OnlineStateSingleton<NewPlayerGuideState>, public CEventOwner {
public:
    /// The tutorial battle's mode (`EBattleGroupType.Guide`) and random seed.
    static constexpr int32_t kGuideMode = 9999;
    static constexpr uint32_t kGuideSeed = 1;
    /// `CloneInfo`'s battle type of the two battle copies (`EBattleGroupType.None`).
    static constexpr int32_t kCloneBattleType = 0;
    /// The tutorial phase (`ETeachPhase.NewBattle`) at which the new-battle variant fights the scripted base.
    static constexpr int32_t kPhaseNewBattle = 3;
    /// The skip options of the choice dialog.
    static constexpr int kOptSkip = 1;
    static constexpr int kOptGoOn = 2;

    NewPlayerGuideState();
    ~NewPlayerGuideState() override;

    /// Subscribes the choice handler, reports the entry and starts the entry routine; `arg` is ignored.
    void OnEnterState(const AnyRef& arg) override;
    /// Once per visit: drops the subscriptions, gives the hidden buildings back, destroys the tutorial battle, clears
    /// the battle manager and stops the unit voices. The guest's way to the login runs it before the logout's own
    /// state change runs it again, which then does nothing.
    void OnLeaveState() override;

    /// Behind the clouds: the map gone, the normal background, the tutorial battle; then the clouds open.
    [[nodiscard]] static eng::Routine _DoEnterNewPlayerGuide();
    /// Builds and launches the tutorial battle and shows the tutorial's main screen.
    [[nodiscard]] static eng::Routine _DoEnterGuideBattle();
    /// A fresh tutorial battle, then the clouds open.
    [[nodiscard]] static eng::Routine _DoGoOn();
    /// Completes the guide with "skipGuide", then the clouds open.
    [[nodiscard]] static eng::Routine _DoSkip();
    /// The choice dialog's option: reported, stored for the user and acted on (1 skip, 2 go on, else nothing).
    void _OnEventGuideSkipOpt(int opt);

    /// The tutorial battle of the entry or of a go-on is still being built (or the clouds are still opening).
    [[nodiscard]] bool Building() const { return building_; }
    /// Set by the state's own routines as they end.
    void SetBuilding(bool building) { building_ = building; }
    /// `_guideSkipSelectKey`: the prefix of the local setting of the choice.
    [[nodiscard]] const std::string& GuideSkipSelectKey() const { return _guideSkipSelectKey; }

private:
    void StoreChoice(int opt);

    std::string _guideSkipSelectKey;
    bool left_ = true;          ///< the leave of this visit has run
    bool building_ = false;     ///< see Building
    eng::RoutineHandle enter_;  ///< the entry routine
    eng::RoutineHandle goOn_;   ///< the go-on routine
    eng::RoutineHandle skip_;   ///< the skip routine
};

}  // namespace wendle
