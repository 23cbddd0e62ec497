// The hall's trigger-gift queue: triggered gift offers shown one at a time in their pop-up, after the hall's own
// start-up pop-ups.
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

/// Driven by the hall screen: each enable refills the queue from the trigger gift manager and starts one show
/// routine on the scheduler; change events while showing only add new ids, while idle they start afresh. The
/// start-up pop-up wait holds back only the first gift of a run.
class UIHallMainTriggerGift : public eng::Component, public UIHallMainComBase, public CEventOwner {
public:
    /// The pop-up each gift opens in.
    static constexpr const char* kPopup = "UIPopTriggerGift";
    static constexpr float kPollSeconds = 0.5f;  ///< the step of every wait
    static constexpr float kShowSeconds = 1;     ///< from opening a gift to taking it off the queue

    eng::RoutineHandle coroutine;        ///< the running show routine
    std::vector<int32_t> _triggerGifts;  ///< gifts still to show; the head is shown next
    bool _isShowing = false;             ///< a show routine has been started and has not finished

    ~UIHallMainTriggerGift() override;

    void OnUIEnable() override;   ///< subscribes, then `InitUnShowGift(false)`
    void OnUIDisable() override;  ///< stops the routine, unsubscribes and empties the queue
    void Dispose() override;      ///< as `OnUIDisable`

    /// Refills the queue with the unshown gifts of the new-hero kind `isHero`, by id, and restarts the routine.
    void InitUnShowGift(bool isHero);
    /// The gift change: new unshown gifts join a running queue, else the queue starts afresh.
    void UpdateTriggerGift();
    /// The hero-gift event: the same with the new-hero gifts.
    void HeroTriggerGift();

    /// The show routine: the start-up wait, then each gift in turn.
    eng::Routine ShowTriggerGift();
    /// Waits while the pop-up is shown, then one frame.
    eng::Routine WaitPop();

private:
    void Stop();                   ///< the steps disable and dispose share
    void AddUnShown(bool isHero);  ///< appends the unshown gifts not queued yet, in the manager's order
};

}  // namespace wendle
