// The once-a-second countdown of the activity screens.
#include "activities/ui/common/ActCountdown.h"

#include <utility>

#include "foundation/schedule/Scheduler.h"

namespace wendle {
namespace {

constexpr float kTickSeconds = 1;  ///< countdowns show whole seconds

}  // namespace

ActCountdown::~ActCountdown() { Stop(); }

void ActCountdown::Start(std::function<void()> tick) {
    Stop();
    Scheduler* scheduler = Scheduler::Instance();
    if (!scheduler) {
        return;
    }
    tick_ = std::move(tick);
    running_ = true;
    scheduler->AddLoopTask(Action(this, &ActCountdown::Tick), 0, kTickSeconds, 0);
}

void ActCountdown::Stop() {
    if (!running_) {
        return;
    }
    running_ = false;
    if (Scheduler::HasInstance()) {
        Scheduler::Instance()->RemoveTask(Action(this, &ActCountdown::Tick));
    }
}

void ActCountdown::Tick() {
    if (running_ && tick_) {
        // The tick may stop or restart this countdown; a copy keeps the running function alive meanwhile.
        std::function<void()> tick = tick_;
        tick();
    }
}

}  // namespace wendle
