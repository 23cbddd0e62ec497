// The home-base road: from the hall a player works the base on the screens that send each request (a building's
// upgrade from its information dialog, a unit batch from the factory's cell, a research from the lab's list, which the
// server finishes later with timed pushes; then a buff card from the backpack, a hero's level-up and a piece of
// equipment from its details, a medal's activation from the medal screen), and each request, its reply, the events
// that followed and what the base holds afterwards are printed.
#pragma once

#include <string>

#include "engine/core/fwd.h"
#include "events/catalog/CEvent.h"

namespace wendle::app {

/// Presses each action on its screen in turn, waits for its reply and its pushes, and prints them.
class HomeBaseRoad {
public:
    /// How long one step (a dialog showing, an action's reply and pushes) may take.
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
