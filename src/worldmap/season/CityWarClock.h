// The war-state clock of the season's cities: which phase a system city or the king's city is in, the key of its
// countdown text, and when the phase ends.
#pragma once

#include <cstdint>
#include <string>

#include "foundation/design/Action.h"
#include "foundation/schedule/Scheduler.h"

namespace wendle {

/// A system city goes through declaring, preparing, battle and giving up; the king's city through preparing and
/// battle; between them both lie in truce, which ends when the next phase starts (no end when none is planned).
/// A reading keeps the phase's text key and its end; the countdown line counts down to that end.
class CityWarClock {
public:
    enum class City { System, King };

    /// Reads the phase `city` is in now.
    void Read(City city);

    /// The key of the phase's format text ("{0}" takes the time left).
    [[nodiscard]] const std::string& StateKey() const { return stateKey_; }
    /// Unix seconds at which the phase ends; 0 in a truce with no next phase.
    [[nodiscard]] int64_t EndTime() const { return endTime_; }
    /// Seconds to the end, held to the 32 bits the texts take.
    [[nodiscard]] int32_t SecondsLeft() const;
    /// The countdown line: the phase's text with the time left, or with none once it is up.
    [[nodiscard]] std::string Line() const;

    // The countdown of a war screen on the scheduler: its `OnTimeUpdate` ticks every second from a reading, and
    // at the end of the phase its `RefreshTimeState` reads again `recheck` seconds later.

    /// Reads the phase of `city` and ticks `screen` anew.
    template <class Screen>
    void Restart(Screen* screen, City city) {
        Scheduler* scheduler = Scheduler::Instance();
        scheduler->RemoveTask(Action(screen, &Screen::OnTimeUpdate));
        Read(city);
        scheduler->AddLoopTask(Action(screen, &Screen::OnTimeUpdate), -1, 1, 0);
    }
    /// One tick of `screen`: the line to show; at the end the ticking stops and the re-reading is due.
    template <class Screen>
    [[nodiscard]] std::string Tick(Screen* screen, float recheck) {
        std::string line = Line();
        if (SecondsLeft() < 1) {
            Scheduler* scheduler = Scheduler::Instance();
            scheduler->RemoveTask(Action(screen, &Screen::OnTimeUpdate));
            scheduler->AddSingleTask(Action(screen, &Screen::RefreshTimeState), recheck);
        }
        return line;
    }
    /// Stops the ticking and a due re-reading of `screen` (it hides or goes).
    template <class Screen>
    static void Stop(Screen* screen) {
        Scheduler* scheduler = Scheduler::Instance();
        scheduler->RemoveTask(Action(screen, &Screen::OnTimeUpdate));
        scheduler->RemoveTask(Action(screen, &Screen::RefreshTimeState));
    }

private:
    std::string stateKey_;
    int64_t endTime_ = 0;
};

}  // namespace wendle
