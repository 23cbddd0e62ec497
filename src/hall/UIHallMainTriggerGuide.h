// The hall's trigger-guide queue: feature guides whose trigger holds, shown one at a time in the guide overlay
// and reported to the server, after the hall's own start-up pop-ups.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Life.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"
#include "engine/scene/Component.h"
#include "events/CEventOwner.h"
#include "hall/UIHallMain.h"

namespace wendle {

/// Driven by the hall screen: each enable refills the queue from the guide manager and starts one show routine on
/// the scheduler; a triggered guide joins a running queue once, or starts a new run. The waits (start-up pop-ups,
/// a hall tutorial, a payment, the first-purchase dialog) hold back only the first guide of a run.
///
/// The queue holds guide ids and looks each guide up when it is used: the guide manager rebuilds its guides at
/// every login, so a guide held across a log-out would be gone; a guide no longer known is dropped.
class UIHallMainTriggerGuide : public eng::Component, public UIHallMainComBase, public CEventOwner {
public:
    /// The overlay each guide opens in.
    static constexpr const char* kOverlay = "UIGuide";
    /// The first-purchase dialog, while it exists no run begins.
    static constexpr const char* kFirstPay = "UIFirstPayDialog";
    static constexpr float kPollSeconds = 0.5f;  ///< the step of every wait, and the pause before each guide
    static constexpr float kShowSeconds = 1;     ///< from opening a guide to reporting it
    static constexpr int32_t kFunctionGuide =
        1;  ///< `EGuideType.GuideFunctionData`: its first parameter is the function

    eng::RoutineHandle coroutine;        ///< the running show routine
    std::vector<int32_t> _triggerGuide;  ///< ids (`ID`) of the guides still to show; the head is shown next
    bool _isShowing = false;             ///< a show routine has been started and has not finished

    ~UIHallMainTriggerGuide() override;

    void OnUIEnable() override;   ///< subscribes, then `InitUnShowGuide()`
    void OnUIDisable() override;  ///< stops the routine, unsubscribes and empties the queue
    void Dispose() override;      ///< as `OnUIDisable`

    /// Refills the queue with the guides whose trigger holds and restarts the routine.
    void InitUnShowGuide();
    /// Queues guide `guideID` (an unknown id is dropped): a new run when none shows, else once in the queue.
    void TriggerGuide(int32_t guideID);

    /// The show routine: the start-up waits, then each guide in turn, then the held dialog again.
    eng::Routine ShowGuide();
    /// Waits while the overlay is shown, then one frame.
    eng::Routine WaitPop();

private:
    void Stop();  ///< the steps disable and dispose share
};

}  // namespace wendle
