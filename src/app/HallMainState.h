// The game state "HallMainState".
#pragma once

#include <string>

#include "app/GameStateKinds.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"
#include "events/CEventOwner.h"
#include "foundation/design/AnyRef.h"

namespace wendle {

struct DialogContext;

/// The hall's main view: on entry it opens the hall main screen (`UIHallMain`), which the dialogs above the game flow
/// provide, refreshes the managers the hall shows and greets the player with the arrival pop-ups, one after another;
/// it closes that screen when left.
class HallMainState : public THallState<HallMainState>, public CEventOwner {
public:
    /// The name the hall main screen is registered under.
    static constexpr const char* kHallMainUI = "UIHallMain";
    /// `EDayOnceTimesType` values the arrival pop-ups mark.
    static constexpr int32_t kFirstCharge = 2;
    static constexpr int32_t kDailySign = 4;

    /// How the arrival pop-ups wait for what they test.
    struct Settings {
        double activityConfigWait = 5.0;  ///< seconds the daily sign-in step waits for the first activity configs

        /// The settings in force (global state: a reset brings back the defaults).
        [[nodiscard]] static Settings& Current();
    };

    ~HallMainState() override;

    /// Refreshes the managers, sets `havePopupShow`, opens the hall main screen and starts the arrival pop-ups.
    void OnEnterState(const AnyRef& arg) override;
    /// Stops the pop-ups, clears `havePopupShow` and disposes the hall main screen when it is open.
    void OnLeaveState() override;

    /// True while the hall's arrival pop-ups may still show; the hall's own widgets hold back theirs meanwhile.
    /// Global state: a reset brings back the initial true.
    [[nodiscard]] static bool& havePopupShow();
    /// The arrival pop-ups, each waiting for the previous one to close.
    [[nodiscard]] eng::Routine ShowHallMainTips();
    /// The once-per-run block of the arrival pop-ups has not run yet.
    [[nodiscard]] bool IsCanShowPop() const { return isCanShowPop; }

private:
    void _OnStopHallFace();
    static void _UpdatePlayerExp();
    /// Opens the dialog `name` and waits until it has appeared and gone again; an open that ends without an instance
    /// (it failed, or the dialog went at once) ends the step. `needwait` opens it behind the waiting screen.
    [[nodiscard]] static eng::Routine ShowFace(std::string name, const DialogContext* context, bool needwait = false);
    /// The first-pay or six-pay offer, when one may show; `count` also counts a chance on the "ZR" channel.
    [[nodiscard]] static eng::Routine ShowPayFace(bool count);

    eng::RoutineHandle coroutine;  ///< the running arrival pop-ups
    bool isCanShowPop = true;      ///< see IsCanShowPop
};

}  // namespace wendle
