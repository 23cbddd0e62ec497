// The home-base road: once the hall stands, the base's managers send what a player would ask of
// them (a buff card, a hero's level-up, a piece of equipment worn, a medal's
// activation), and each request, its reply and the
// events that followed are printed.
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

    /// The transcript's line of each event the road watches.
    [[nodiscard]] static std::string EventLine(const CEvent::HeroLevelUp& e);
    [[nodiscard]] static std::string EventLine(const CEvent::HeroEquipWear& e);
    [[nodiscard]] static std::string EventLine(const CEvent::MedalActive& e);
    [[nodiscard]] static std::string EventLine(const CEvent::UpdateMapBuffEnd& e);

    /// Runs the road, printing each line; the exit status (0 when every action got its reply and
    /// its events).
    [[nodiscard]] static int Run(eng::Engine& engine);
};

}  // namespace wendle::app
