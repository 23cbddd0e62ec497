// The home-base road: once the hall stands, the base's managers send what a player would ask of
// them (a building upgrade, a unit batch and a research, which the server finishes later with
// timed pushes; then a buff card, a hero's level-up, a piece of equipment worn, a medal's
// activation), and each request, its reply and the events that followed are printed.
#pragma once

#include <string>

#include "engine/core/fwd.h"
#include "events/catalog/CEvent.h"

namespace wendle::app {

/// Sends each action through its manager in turn, waits for its reply and its pushes, and prints them.
class HomeBaseRoad {
public:
    /// How long one action's reply and pushes may take.
    static constexpr double kReplySeconds = 5;
    /// How long the base's timed work may take to finish once started (the server's pushes
    /// come 20, 30 and 40 s after the starts).
    static constexpr double kFinishSeconds = 45;

    /// The transcript's line of each event the road watches.
    [[nodiscard]] static std::string EventLine(const CEvent::HeroLevelUp& e);
    [[nodiscard]] static std::string EventLine(const CEvent::HeroEquipWear& e);
    [[nodiscard]] static std::string EventLine(const CEvent::MedalActive& e);
    [[nodiscard]] static std::string EventLine(const CEvent::UpdateMapBuffEnd& e);
    [[nodiscard]] static std::string EventLine(const CEvent::UnitAdd& e);

    /// Runs the road, printing each line; the exit status (0 when every action got its reply and
    /// its events).
    [[nodiscard]] static int Run(eng::Engine& engine);
};

}  // namespace wendle::app
